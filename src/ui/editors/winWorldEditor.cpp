/*
 * Edits one Worlds row of name, system or galaxy, and lore summary in a modal form. EditWorld
 * gives OpenEditor the loader that fills the three fields. Save requires a trimmed name and writes
 * the three values through WriteRecord.
 */
#include "ui/editors/winWorldEditor.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winWorldEditor::winWorldEditor(QWidget* parent) : EditorWindow(parent)
{
    // The 520 by 360 frame leaves 20 points right of the fields and Cancel, which end at x=500,
    // and 20 below the buttons, which end at y=340.
    ConfigureFrame(QStringLiteral("World"), 520, 360);
    CreateControls();
}

void winWorldEditor::CreateControls()
{
    AddLabel("lblName", QStringLiteral("Name"), QRect(20, 20, 120, 20));
    AddTextField("txtName", QRect(20, 42, 480, 24));
    AddLabel("lblSystem", QStringLiteral("System / Galaxy"), QRect(20, 80, 200, 20));
    AddTextField("txtSystem", QRect(20, 102, 480, 24));
    AddLabel("lblSummary", QStringLiteral("Lore Summary"), QRect(20, 140, 200, 20));
    AddTextArea("txtSummary", QRect(20, 162, 480, 140), true);
    AddSaveAndCancel({320, 310, 80, 30}, {420, 310, 80, 30}, &winWorldEditor::btnSave_Pressed,
                     &winWorldEditor::btnCancel_Pressed);
}

bool winWorldEditor::EditWorld(SQLite::Database* db, qint64 recordID)
{
    return OpenEditor(db, recordID, QStringLiteral("World"), [this] { return LoadWorld(); });
}

void winWorldEditor::btnSave_Pressed() { CloseIfSaved(SaveWorld()); }

void winWorldEditor::btnCancel_Pressed() { CancelWindow(); }

bool winWorldEditor::LoadWorld()
{
    return LoadRecord(
        "SELECT Name, System_Or_Galaxy, Lore_Summary FROM Worlds WHERE ID = ?",
        [this](SQLite::Statement& row) {
            txtName()->setText(ColumnText(row.getColumn("Name")));
            txtSystem()->setText(ColumnText(row.getColumn("System_Or_Galaxy")));
            // The lore summary goes into a multi-line area through SetAreaText; the two
            // single-line fields take setText.
            SetAreaText(txtSummary(), ColumnText(row.getColumn("Lore_Summary")));
        },
        QStringLiteral("Unable to load world: "));
}

bool winWorldEditor::SaveWorld()
{
    if (!mDB)
        return false;
    const QString name = Trimmed(txtName());
    // Only the name is required; the system and the summary may be saved blank.
    if (!RequireText(name, txtName(), QStringLiteral("World name is required.")))
        return false;
    // The three values follow the INSERT's column order and the UPDATE's SET order. The UPDATE's
    // WHERE ID placeholder is not in the list.
    return WriteRecord("UPDATE Worlds SET Name = ?, System_Or_Galaxy = ?, "
                       "Lore_Summary = ? WHERE ID = ?",
                       "INSERT INTO Worlds (Name, System_Or_Galaxy, Lore_Summary) VALUES (?, ?, ?)",
                       {name, Trimmed(txtSystem()), Trimmed(txtSummary())},
                       QStringLiteral("Unable to save world: "));
}
