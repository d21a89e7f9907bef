#pragma once

#include "ui/editors/EditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The modal window that adds or edits one reference to a file outside the
// mythfolio: its name, its location on disk and a description.
class winOtherFileEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winOtherFileEditor(QWidget* parent = nullptr);

    QLabel* lblFileName() const { return Control<QLabel>("lblFileName"); }
    QLineEdit* txtFileName() const { return Control<QLineEdit>("txtFileName"); }
    QLabel* lblFilePath() const { return Control<QLabel>("lblFilePath"); }
    QLineEdit* txtFilePath() const { return Control<QLineEdit>("txtFilePath"); }
    QPushButton* btnBrowse() const { return Control<QPushButton>("btnBrowse"); }
    QLabel* lblDescription() const { return Control<QLabel>("lblDescription"); }
    QPlainTextEdit* txtDescription() const { return Control<QPlainTextEdit>("txtDescription"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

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
};
