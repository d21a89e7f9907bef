#pragma once

#include "ui/editors/EditorWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The modal window that adds or edits one reference to a file outside the
// mythfolio: its name, its location on disk and a description.
class winOtherFileEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winOtherFileEditor(QWidget* parent = nullptr);

    // Shows the window for the entry recordID (0 for a new one); true when it
    // was saved. False without showing the window when the entry cannot be read.
    bool EditOtherFile(SQLite::Database* db, qint64 recordID);

private slots:
    void btnBrowse_Pressed();
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    void CreateControls();
    bool LoadOtherFile();
    bool SaveOtherFile();

    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lblFilePath = nullptr;
    QLineEdit* txtFilePath = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
};
