#pragma once

#include <QDialog>

class QPlainTextEdit;

// The license agreement window: one instance while it is open, resizable and
// never modal. OK closes and destroys it, so the next request makes a new one.
class winLicense : public QDialog {
    Q_OBJECT
public:
    // The open license window, or a new one when none is open.
    static winLicense* instance();

private:
    winLicense();
    void AddControls();
    void LoadLicenseText(QPlainTextEdit* text);
    void btnOK_Pressed();
};
