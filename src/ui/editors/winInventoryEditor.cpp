/*
 * Builds and runs the inventory item editor: four free-text inputs and no linked records.
 * EditInventoryItem passes OpenEditor only a load, so there are no choice lists to fill. Save
 * writes the row through SaveInventoryItem and closes the window only when the write succeeded.
 * Owner and location are stored as trimmed text, not as record IDs.
 */
#include "ui/editors/winInventoryEditor.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winInventoryEditor::winInventoryEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Inventory Item"), 560, 420);
    CreateControls();
}

void winInventoryEditor::CreateControls()
{
    AddLabel("lblItem", QStringLiteral("Item Name"), {20, 20, 200, 20});
    AddTextField("txtItem", {20, 42, 520, 24});
    AddLabel("lblOwner", QStringLiteral("Owner"), {20, 80, 200, 20});
    AddTextField("txtOwner", {20, 102, 520, 24});
    AddLabel("lblLocation", QStringLiteral("Location"), {20, 140, 200, 20});
    AddTextField("txtLocation", {20, 162, 520, 24});
    AddLabel("lblNotes", QStringLiteral("Notes"), {20, 200, 200, 20});
    // Spell checking is on for the notes area, the only multi-line input here.
    AddTextArea("txtNotes", {20, 222, 520, 140}, true);
    AddSaveAndCancel({360, 370, 90, 30}, {460, 370, 80, 30}, &winInventoryEditor::btnSave_Pressed,
                     &winInventoryEditor::btnCancel_Pressed);
}

bool winInventoryEditor::EditInventoryItem(SQLite::Database* db, qint64 recordID)
{
    return OpenEditor(db, recordID, QStringLiteral("Inventory Item"),
                      [this] { return LoadInventoryItem(); });
}

bool winInventoryEditor::LoadInventoryItem()
{
    return LoadRecord(
        "SELECT Item_Name, Owner, Location, Notes FROM Inventory WHERE ID = ?",
        [this](SQLite::Statement& row) {
            txtItem()->setText(ColumnText(row.getColumn("Item_Name")));
            txtOwner()->setText(ColumnText(row.getColumn("Owner")));
            txtLocation()->setText(ColumnText(row.getColumn("Location")));
            // SetAreaText is the loading counterpart of AreaText, keeping stored line breaks
            // single whatever their style.
            SetAreaText(txtNotes(), ColumnText(row.getColumn("Notes")));
        },
        QStringLiteral("Unable to load inventory item: "));
}

bool winInventoryEditor::SaveInventoryItem()
{
    // With no connection the save fails and the window stays open.
    if (!mDB)
        return false;
    const QString itemName = Trimmed(txtItem());
    // Only the item name is required; owner, location and notes may be left empty.
    if (!RequireText(itemName, txtItem(), QStringLiteral("Item name is required.")))
        return false;
    // Four values for the insert; the update binds mRecordID as its fifth "?".
    return WriteRecord(
        "UPDATE Inventory SET Item_Name = ?, Owner = ?, Location = ?, Notes = ? WHERE ID = ?",
        "INSERT INTO Inventory (Item_Name, Owner, Location, Notes) VALUES (?, ?, ?, ?)",
        {itemName, Trimmed(txtOwner()), Trimmed(txtLocation()), Trimmed(txtNotes())},
        QStringLiteral("Unable to save inventory item: "));
}

void winInventoryEditor::btnSave_Pressed() { CloseIfSaved(SaveInventoryItem()); }

void winInventoryEditor::btnCancel_Pressed() { CancelWindow(); }
