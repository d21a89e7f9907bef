/*
 * Builds and runs the interaction editor, which links two characters with a relationship and a
 * status. The load writes both character IDs into locals of EditInteraction, which the second
 * lambda then uses to fill the two popups. Each popup is filled from its own RecordChoiceList, so
 * each keeps its own stored ID and read state. CharactersOf picks that list by comparing the popup
 * pointer, and the save reads both choices back through it, storing 0 as NULL.
 */
#include "ui/editors/winInteractionEditor.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

winInteractionEditor::winInteractionEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Interaction"), 520, 360);
    CreateControls();
}

void winInteractionEditor::CreateControls()
{
    const QString placeholder = QStringLiteral("Select a character");
    AddLabel("lblCharacterA", QStringLiteral("Character A"), {20, 20, 200, 20});
    AddPopup("popupCharacterA", placeholder, {20, 42, 480, 24});
    AddLabel("lblCharacterB", QStringLiteral("Character B"), {20, 80, 200, 20});
    AddPopup("popupCharacterB", placeholder, {20, 102, 480, 24});
    AddLabel("lblRelationship", QStringLiteral("Relationship"), {20, 140, 200, 20});
    AddTextField("txtRelationship", {20, 162, 480, 24});
    AddLabel("lblStatus", QStringLiteral("Status"), {20, 200, 200, 20});
    AddTextField("txtStatus", {20, 222, 480, 24});
    AddSaveAndCancel({320, 300, 90, 30}, {420, 300, 80, 30}, &winInteractionEditor::btnSave_Pressed,
                     &winInteractionEditor::btnCancel_Pressed);
}

bool winInteractionEditor::EditInteraction(SQLite::Database* db, qint64 recordID)
{
    qint64 characterA = 0;
    qint64 characterB = 0;
    return OpenEditor(
        db, recordID, QStringLiteral("Interaction"),
        [&] { return LoadInteraction(characterA, characterB); },
        [&] {
            // Each fill reads Characters separately, so a failing database can show its message
            // twice, once per list.
            PopulateCharacters(popupCharacterA(), characterA);
            PopulateCharacters(popupCharacterB(), characterB);
        });
}

bool winInteractionEditor::LoadInteraction(qint64& characterA, qint64& characterB)
{
    return LoadRecord(
        "SELECT Char1_ID, Char2_ID, Relationship_Type, Status FROM Interactions WHERE ID = ?",
        [&](SQLite::Statement& row) {
            txtRelationship()->setText(ColumnText(row.getColumn("Relationship_Type")));
            txtStatus()->setText(ColumnText(row.getColumn("Status")));
            // NULL character columns read as 0 and select "Unassigned".
            characterA = row.getColumn("Char1_ID").getInt64();
            characterB = row.getColumn("Char2_ID").getInt64();
        },
        QStringLiteral("Unable to load interaction: "));
}

void winInteractionEditor::PopulateCharacters(QComboBox* popup, qint64 characterID)
{
    FillChoiceList(CharactersOf(popup), popup, characterID);
}

// Goes through CharactersOf so that each popup is read with the list that filled it, whose stored
// ID survives a failed read.
qint64 winInteractionEditor::ChosenCharacter(const QComboBox* popup)
{
    return CharactersOf(popup).ChosenRecord(popup);
}

RecordChoiceList& winInteractionEditor::CharactersOf(const QComboBox* popup)
{
    // Any popup other than A's maps to B's list.
    return popup == popupCharacterA() ? mCharactersA : mCharactersB;
}

bool winInteractionEditor::SaveInteraction()
{
    if (!mDB)
        return false;
    const QString relationship = Trimmed(txtRelationship());
    // Only the relationship is required; both characters may stay "Unassigned" and the status may
    // be empty.
    if (!RequireText(relationship, txtRelationship(),
                     QStringLiteral("Relationship description is required.")))
        return false;
    const QString status = Trimmed(txtStatus());
    // Four values for the insert; the update binds mRecordID as its fifth "?".
    return WriteRecord("UPDATE Interactions SET Char1_ID = ?, Char2_ID = ?, "
                       "Relationship_Type = ?, Status = ? WHERE ID = ?",
                       "INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, Status) "
                       "VALUES (?, ?, ?, ?)",
                       {ReferenceValue(ChosenCharacter(popupCharacterA())),
                        ReferenceValue(ChosenCharacter(popupCharacterB())), relationship, status},
                       QStringLiteral("Unable to save interaction: "));
}

// CloseIfSaved closes the window only after a successful write.
void winInteractionEditor::btnSave_Pressed() { CloseIfSaved(SaveInteraction()); }

void winInteractionEditor::btnCancel_Pressed() { CancelWindow(); }
