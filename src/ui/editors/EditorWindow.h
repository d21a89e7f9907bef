#pragma once

#include <QDialog>
#include <QtGlobal>

class QPushButton;

namespace SQLite {
class Database;
}

// What every record editor window shares: the connection it writes through,
// the record it edits (0 for a new one), whether it saved, and a fixed-size,
// movable modal frame without title-bar buttons whose Escape key and
// window-manager close run the Cancel button's handler.
class EditorWindow : public QDialog {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);

    SQLite::Database* mDB = nullptr;
    qint64 mRecordID = 0;
    bool mSaved = false;

protected:
    // Sets the title and the fixed content size.
    void ConfigureFrame(const QString& title, int width, int height);
    // Save answers Return; Cancel answers Escape and a window-manager close.
    void SetDialogButtons(QPushButton* saveButton, QPushButton* cancelButton);
    // Shows the window modally, centred on the screen, until it closes.
    void ShowModal();
    // Closes the window; what the Save and Cancel handlers call.
    void CloseWindow();

    void reject() override;

private:
    QPushButton* mCancelButton = nullptr;
};
