#include "ui/editors/winInteractionEditor.h"

#include "ui/editors/ChoiceRows.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

winInteractionEditor::winInteractionEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Interaction"), 520, 360);
    CreateControls();
}

void winInteractionEditor::CreateControls()
{
    const QString placeholder = QStringLiteral("Select a character");
    lblCharacterA = AddLabel("lblCharacterA", QStringLiteral("Character A"), {20, 20, 200, 20});
    popupCharacterA = AddPopup("popupCharacterA", placeholder, {20, 42, 480, 24});
    lblCharacterB = AddLabel("lblCharacterB", QStringLiteral("Character B"), {20, 80, 200, 20});
    popupCharacterB = AddPopup("popupCharacterB", placeholder, {20, 102, 480, 24});
    lblRelationship =
        AddLabel("lblRelationship", QStringLiteral("Relationship"), {20, 140, 200, 20});
    txtRelationship = AddTextField("txtRelationship", {20, 162, 480, 24});
    lblStatus = AddLabel("lblStatus", QStringLiteral("Status"), {20, 200, 200, 20});
    txtStatus = AddTextField("txtStatus", {20, 222, 480, 24});
    btnSave = AddButton("btnSave", QStringLiteral("Save"), {320, 300, 90, 30});
    connect(btnSave, &QPushButton::clicked, this, &winInteractionEditor::btnSave_Pressed);
    btnCancel = AddButton("btnCancel", QStringLiteral("Cancel"), {420, 300, 80, 30});
    connect(btnCancel, &QPushButton::clicked, this, &winInteractionEditor::btnCancel_Pressed);
    SetDialogButtons(btnSave, btnCancel);
}

bool winInteractionEditor::EditInteraction(SQLite::Database* db, qint64 recordID)
{
    qint64 characterA = 0;
    qint64 characterB = 0;
    if (!EditRecord(db, recordID, QStringLiteral("Interaction"),
                    [&] { return LoadInteraction(characterA, characterB); }))
        return false;
    mChoiceA = ShowCharacters(popupCharacterA, characterA);
    mChoiceB = ShowCharacters(popupCharacterB, characterB);
    ShowModal();
    return mSaved;
}

bool winInteractionEditor::LoadInteraction(qint64& characterA, qint64& characterB)
{
    return LoadRecord(
        "SELECT Char1_ID, Char2_ID, Relationship_Type, Status FROM Interactions WHERE ID = ?",
        [&](SQLite::Statement& row) {
            txtRelationship->setText(ColumnText(row.getColumn("Relationship_Type")));
            txtStatus->setText(ColumnText(row.getColumn("Status")));
            characterA = row.getColumn("Char1_ID").getInt64();
            characterB = row.getColumn("Char2_ID").getInt64();
        },
        QStringLiteral("Unable to load interaction: "));
}

winInteractionEditor::CharacterChoice winInteractionEditor::ShowCharacters(QComboBox* popup,
                                                                           qint64 characterID)
{
    CharacterChoice choice;
    choice.storedID = characterID;
    choice.listComplete = PopulateCharacters(popup, characterID);
    choice.shownIndex = popup->currentIndex();
    return choice;
}

bool winInteractionEditor::PopulateCharacters(QComboBox* popup, qint64 characterID)
{
    popup->clear();
    popup->addItem(QStringLiteral("Unassigned"), qint64(0));
    popup->setCurrentIndex(0);
    if (!mDB)
        return true;
    try {
        SQLite::Statement query(*mDB, "SELECT ID, Name FROM Characters ORDER BY Name");
        ChoiceRows rows(popup);
        while (query.executeStep()) {
            const qint64 id = query.getColumn("ID").getInt64();
            rows.Add(ColumnText(query.getColumn("Name")), id,
                     characterID != 0 && id == characterID);
        }
        return true;
    } catch (const std::exception& failure) {
        ShowMessage(QStringLiteral("Unable to load characters: ") +
                    QString::fromUtf8(failure.what()));
        return false;
    }
}

qint64 winInteractionEditor::ChosenCharacter(const QComboBox* popup, const CharacterChoice& choice)
{
    if (!choice.listComplete && popup->currentIndex() == choice.shownIndex)
        return choice.storedID;
    if (popup->currentIndex() < 0)
        return 0;
    return popup->currentData().toLongLong();
}

bool winInteractionEditor::SaveInteraction()
{
    if (!mDB)
        return false;
    const QString relationship = Trimmed(txtRelationship);
    if (!RequireText(relationship, txtRelationship,
                     QStringLiteral("Relationship description is required.")))
        return false;
    const QString status = Trimmed(txtStatus);
    return WriteRecord("UPDATE Interactions SET Char1_ID = ?, Char2_ID = ?, "
                       "Relationship_Type = ?, Status = ? WHERE ID = ?",
                       "INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, Status) "
                       "VALUES (?, ?, ?, ?)",
                       {ReferenceValue(ChosenCharacter(popupCharacterA, mChoiceA)),
                        ReferenceValue(ChosenCharacter(popupCharacterB, mChoiceB)), relationship,
                        status},
                       QStringLiteral("Unable to save interaction: "));
}

void winInteractionEditor::btnSave_Pressed() { CloseIfSaved(SaveInteraction()); }

void winInteractionEditor::btnCancel_Pressed() { CancelWindow(); }
