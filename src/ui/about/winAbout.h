#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About window: one instance, shown without a parent and never modal, so
// the main window stays usable. OK only hides it; the next Help > About shows
// the same window again.
class winAbout : public QDialog {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static winAbout* instance();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    winAbout();
    void AddControls();
    QLabel* AddLabel(const char* name, const QString& text, const QFont& font);
    void AddLinks();
    void AddButtons();
    void Button1_Pressed();
    void btnLicense_Pressed();
    void lblWebsite_LinkActivated(const QString& link);
    void imgDonate_Pressed();

    QLabel* imgDonate = nullptr;
};
