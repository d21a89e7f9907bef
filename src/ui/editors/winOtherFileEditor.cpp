/*
 * Edits one Other_Files row: a name, a path on disk and a description. The Browse button fills in
 * the path from a chosen file that exists, and fills in the name too when it is blank. Save
 * requires both name and path before WriteRecord stores the three trimmed values.
 */
#include "ui/editors/winOtherFileEditor.h"

#include "ui/common/FileDialog.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winOtherFileEditor::winOtherFileEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Other File"), 600, 360);
    CreateControls();
}

void winOtherFileEditor::CreateControls()
{
    AddLabel("lblFileName", QStringLiteral("File Name"), {20, 20, 120, 20});
    AddTextField("txtFileName", {20, 42, 560, 24});
    AddLabel("lblFilePath", QStringLiteral("File Location"), {20, 80, 200, 20});
    // The path field stops at x=490, so the 80-wide Browse button fits from 500 to 580 on the same
    // row.
    AddTextField("txtFilePath", {20, 102, 470, 24});
    QPushButton* browse = AddButton("btnBrowse", QStringLiteral("Browse..."), {500, 102, 80, 24});
    connect(browse, &QPushButton::clicked, this, &winOtherFileEditor::btnBrowse_Pressed);
    AddLabel("lblDescription", QStringLiteral("Description"), {20, 140, 200, 20});
    AddTextArea("txtDescription", {20, 162, 560, 130}, true);
    AddSaveAndCancel({400, 310, 80, 30}, {500, 310, 80, 30}, &winOtherFileEditor::btnSave_Pressed,
                     &winOtherFileEditor::btnCancel_Pressed);
}

bool winOtherFileEditor::EditOtherFile(SQLite::Database* db, qint64 recordID)
{
    return OpenEditor(db, recordID, QStringLiteral("Other File"),
                      [this] { return LoadOtherFile(); });
}

bool winOtherFileEditor::LoadOtherFile()
{
    return LoadRecord(
        "SELECT File_Name, File_Path, Description FROM Other_Files WHERE ID = ?",
        [this](SQLite::Statement& row) {
            txtFileName()->setText(ColumnText(row.getColumn("File_Name")));
            txtFilePath()->setText(ColumnText(row.getColumn("File_Path")));
            SetAreaText(txtDescription(), ColumnText(row.getColumn("Description")));
        },
        QStringLiteral("Unable to load file entry: "));
}

bool winOtherFileEditor::SaveOtherFile()
{
    if (!mDB)
        return false;
    const QString fileName = Trimmed(txtFileName());
    if (!RequireText(fileName, txtFileName(), QStringLiteral("File name is required.")))
        return false;
    const QString filePath = Trimmed(txtFilePath());
    // The fields are checked in form order and each failure returns at once, so with both blank
    // only the name's message is shown.
    if (!RequireText(filePath, txtFilePath(), QStringLiteral("File location is required.")))
        return false;
    // The three values follow the INSERT's column order and the UPDATE's SET order. The UPDATE's
    // WHERE ID placeholder is not in the list.
    return WriteRecord(
        "UPDATE Other_Files SET File_Name = ?, File_Path = ?, Description = ? WHERE ID = ?",
        "INSERT INTO Other_Files (File_Name, File_Path, Description) VALUES (?, ?, ?)",
        {fileName, filePath, Trimmed(txtDescription())},
        QStringLiteral("Unable to save file entry: "));
}

void winOtherFileEditor::btnBrowse_Pressed()
{
    const QString chosen = FileDialog::GetOpenFileName(QStringLiteral("Select a File"), QString());
    // An empty result leaves both fields untouched.
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    // A path that does not exist when checked is dropped, and the field keeps its earlier text.
    if (!file.exists())
        return;
    // The location is the path the Open command will hand to the system.
    txtFilePath()->setText(QDir::toNativeSeparators(file.absoluteFilePath()));
    // A name already typed is kept. Only a blank one takes the file's name; for example, choosing
    // a file called coast.png fills in coast.png.
    if (Trimmed(txtFileName()).isEmpty())
        txtFileName()->setText(file.fileName());
}

void winOtherFileEditor::btnSave_Pressed() { CloseIfSaved(SaveOtherFile()); }

void winOtherFileEditor::btnCancel_Pressed() { CancelWindow(); }
