/*
 * Edits one Locations row in a modal form whose world popup is filled from the list held in
 * mWorlds. EditLocation gives OpenEditor a loader that fills the fields and reports the row's
 * World_ID, and a step that fills the popup with that ID. Save checks the name, reads the chosen
 * world back through the same list and writes the row with WriteRecord.
 */
#include "ui/editors/winLocationEditor.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winLocationEditor::winLocationEditor(QWidget* parent) : EditorWindow(parent)
{
    // The 600 by 462 frame leaves 20 points right of the 560-wide fields, which start at x=20, and
    // below the buttons, which end at y=442.
    ConfigureFrame(QStringLiteral("Location"), 600, 462);
    CreateControls();
}

void winLocationEditor::CreateControls()
{
    AddLabel("lblLocationName", QStringLiteral("Location Name"), QRect(20, 20, 200, 20));
    AddTextField("txtLocationName", QRect(20, 42, 560, 24));
    AddLabel("lblWorld", QStringLiteral("World"), QRect(20, 80, 120, 20));
    AddPopup("popupWorld", QStringLiteral("Unspecified"), QRect(20, 102, 560, 24));
    AddLabel("lblGeography", QStringLiteral("Geography"), QRect(20, 140, 120, 20));
    AddTextField("txtGeography", QRect(20, 162, 560, 24));
    AddLabel("lblClimate", QStringLiteral("Climate"), QRect(20, 200, 120, 20));
    AddTextField("txtClimate", QRect(20, 222, 560, 24));
    AddLabel("lblCultureNotes", QStringLiteral("Culture Notes"), QRect(20, 260, 200, 20));
    AddTextArea("txtCulture", QRect(20, 282, 560, 110), true);
    AddSaveAndCancel({400, 412, 90, 30}, {500, 412, 90, 30}, &winLocationEditor::btnSave_Pressed,
                     &winLocationEditor::btnCancel_Pressed);
}

bool winLocationEditor::EditLocation(SQLite::Database* db, qint64 recordID)
{
    // Both lambdas share this by reference: LoadLocation writes the stored world into it and
    // PopulateWorlds reads it to pick the popup entry. If nothing sets it, the popup gets 0.
    qint64 worldID = 0;
    return OpenEditor(
        db, recordID, QStringLiteral("Location"), [&] { return LoadLocation(worldID); },
        [&] { PopulateWorlds(worldID); });
}

void winLocationEditor::btnSave_Pressed() { CloseIfSaved(SaveLocation()); }

void winLocationEditor::btnCancel_Pressed() { CancelWindow(); }

bool winLocationEditor::LoadLocation(qint64& worldID)
{
    return LoadRecord(
        "SELECT Name, World_ID, Geography, Climate, Culture_Notes FROM Locations WHERE ID = ?",
        [this, &worldID](SQLite::Statement& row) {
            txtLocationName()->setText(ColumnText(row.getColumn("Name")));
            txtGeography()->setText(ColumnText(row.getColumn("Geography")));
            txtClimate()->setText(ColumnText(row.getColumn("Climate")));
            SetAreaText(txtCulture(), ColumnText(row.getColumn("Culture_Notes")));
            // A NULL World_ID reads as 0, the same value a location without a world passes on.
            worldID = row.getColumn("World_ID").getInt64();
        },
        QStringLiteral("Unable to load location: "));
}

void winLocationEditor::PopulateWorlds(qint64 worldID)
{
    FillChoiceList(mWorlds, popupWorld(), worldID);
}

bool winLocationEditor::SaveLocation()
{
    if (!mDB)
        return false;
    const QString name = Trimmed(txtLocationName());
    if (!RequireText(name, txtLocationName(), QStringLiteral("Location name is required.")))
        return false;
    // The chosen entry is looked up in mWorlds, the same list FillChoiceList used to fill the
    // popup.
    const qint64 worldID = mWorlds.ChosenRecord(popupWorld());
    // The five values follow the INSERT's column order and the UPDATE's SET order, with World_ID
    // first. The UPDATE's sixth placeholder, WHERE ID, is not in this list.
    return WriteRecord("UPDATE Locations SET World_ID = ?, Name = ?, "
                       "Geography = ?, Climate = ?, Culture_Notes = ? "
                       "WHERE ID = ?",
                       "INSERT INTO Locations (World_ID, Name, Geography, "
                       "Climate, Culture_Notes) VALUES (?, ?, ?, ?, ?)",
                       {ReferenceValue(worldID), name, Trimmed(txtGeography()),
                        Trimmed(txtClimate()), Trimmed(txtCulture())},
                       QStringLiteral("Unable to save location: "));
}
