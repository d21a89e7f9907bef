/*
 * Builds and runs the character editor: the constructor lays out the form, EditCharacter opens it
 * through OpenEditor, and Save writes the row through SaveCharacter. The home world's ID passes
 * from the load to the choice list in a local of EditCharacter that both lambdas capture by
 * reference. This works because OpenEditor runs the load before the choice lists are filled. On
 * save, mWorlds turns the popup's selection back into an ID, and 0 is written as NULL.
 */
#include "ui/editors/winCharacterEditor.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winCharacterEditor::winCharacterEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Character"), 640, 566);
    CreateControls();
}

void winCharacterEditor::CreateControls()
{
    AddLabel("lblCharacterName", QStringLiteral("Character Name"), QRect(20, 20, 200, 20));
    AddTextField("txtCharacterName", QRect(20, 42, 600, 24));
    AddLabel("lblRole", QStringLiteral("Role"), QRect(20, 80, 120, 20));
    AddTextField("txtRole", QRect(20, 102, 600, 24));
    AddLabel("lblFaction", QStringLiteral("Faction"), QRect(20, 140, 120, 20));
    AddTextField("txtFaction", QRect(20, 162, 600, 24));
    AddLabel("lblHomeWorld", QStringLiteral("Home World"), QRect(20, 200, 200, 20));
    // RecordChoiceList::Fill clears the popup, so "Unspecified" does not survive the fill.
    AddPopup("popupHomeWorld", QStringLiteral("Unspecified"), QRect(20, 222, 600, 24));
    AddLabel("lblPhysical", QStringLiteral("Physical Description"), QRect(20, 260, 200, 20));
    AddTextArea("txtPhysical", QRect(20, 282, 600, 100), true);
    AddLabel("lblCoreWound", QStringLiteral("Profile"), QRect(20, 392, 200, 20));
    AddTextArea("txtCoreWound", QRect(20, 414, 600, 80), true);
    AddSaveAndCancel({430, 516, 100, 30}, {540, 516, 80, 30}, &winCharacterEditor::btnSave_Pressed,
                     &winCharacterEditor::btnCancel_Pressed);
}

bool winCharacterEditor::EditCharacter(SQLite::Database* db, qint64 recordID)
{
    // Stays 0 for a new character, which selects "Unassigned".
    qint64 worldID = 0;
    return OpenEditor(
        db, recordID, QStringLiteral("Character"), [&] { return LoadCharacter(worldID); },
        [&] { PopulateWorlds(worldID); });
}

// A failed save, including a missing name, leaves the window open for correction.
void winCharacterEditor::btnSave_Pressed() { CloseIfSaved(SaveCharacter()); }

void winCharacterEditor::btnCancel_Pressed() { CancelWindow(); }

bool winCharacterEditor::LoadCharacter(qint64& worldID)
{
    return LoadRecord(
        "SELECT Name, Role, Faction, Physical_Desc, Core_Wound, "
        "Home_World_ID FROM Characters WHERE ID = ?",
        [this, &worldID](SQLite::Statement& row) {
            txtCharacterName()->setText(ColumnText(row.getColumn("Name")));
            txtRole()->setText(ColumnText(row.getColumn("Role")));
            txtFaction()->setText(ColumnText(row.getColumn("Faction")));
            SetAreaText(txtPhysical(), ColumnText(row.getColumn("Physical_Desc")));
            SetAreaText(txtCoreWound(), ColumnText(row.getColumn("Core_Wound")));
            // A NULL Home_World_ID reads as 0, matching the 0 that ReferenceValue turns back into
            // NULL on save.
            worldID = row.getColumn("Home_World_ID").getInt64();
        },
        QStringLiteral("Unable to load character: "));
}

void winCharacterEditor::PopulateWorlds(qint64 worldID)
{
    FillChoiceList(mWorlds, popupHomeWorld(), worldID);
}

bool winCharacterEditor::SaveCharacter()
{
    // With no connection the save fails and CloseIfSaved keeps the window open.
    if (!mDB)
        return false;
    const QString name = Trimmed(txtCharacterName());
    if (!RequireText(name, txtCharacterName(), QStringLiteral("Character name is required.")))
        return false;
    const qint64 worldID = mWorlds.ChosenRecord(popupHomeWorld());
    // Six values for the insert; the update binds mRecordID as its seventh "?".
    return WriteRecord("UPDATE Characters SET Name = ?, Role = ?, "
                       "Faction = ?, Physical_Desc = ?, Core_Wound = ?, "
                       "Home_World_ID = ? WHERE ID = ?",
                       "INSERT INTO Characters (Name, Role, Faction, Physical_Desc, "
                       "Core_Wound, Home_World_ID) VALUES (?, ?, ?, ?, ?, ?)",
                       {name, Trimmed(txtRole()), Trimmed(txtFaction()), Trimmed(txtPhysical()),
                        Trimmed(txtCoreWound()), ReferenceValue(worldID)},
                       QStringLiteral("Unable to save character: "));
}
