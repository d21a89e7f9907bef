/*
 * Edits one Timeline row: a title, a date, an integer order index and a description. The loader
 * shows the stored order as plain digits. On save, ParseOrder turns the typed order into a number,
 * with blank meaning 0. Text that is not a whole number stops the save with a message and puts
 * focus on that field.
 */
#include "ui/editors/winTimelineEditor.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winTimelineEditor::winTimelineEditor(QWidget* parent) : EditorWindow(parent)
{
    // 442 high: the buttons end at 422 and keep a 20-point margin below.
    ConfigureFrame(QStringLiteral("Timeline"), 560, 442);
    CreateControls();
}

void winTimelineEditor::CreateControls()
{
    AddLabel("lblTitle", QStringLiteral("Event Title"), {20, 20, 200, 20});
    AddTextField("txtTitle", {20, 42, 520, 24});
    AddLabel("lblDate", QStringLiteral("Event Date"), {20, 80, 200, 20});
    AddTextField("txtDate", {20, 102, 520, 24});
    AddLabel("lblOrder", QStringLiteral("Order Index"), {20, 140, 200, 20});
    AddTextField("txtOrder", {20, 162, 150, 24});
    AddLabel("lblDescription", QStringLiteral("Description"), {20, 200, 200, 20});
    AddTextArea("txtDescription", {20, 222, 520, 150}, true);
    AddSaveAndCancel({360, 392, 90, 30}, {460, 392, 80, 30}, &winTimelineEditor::btnSave_Pressed,
                     &winTimelineEditor::btnCancel_Pressed);
}

bool winTimelineEditor::EditTimelineEvent(SQLite::Database* db, qint64 recordID)
{
    return OpenEditor(db, recordID, QStringLiteral("Timeline Event"),
                      [this] { return LoadTimelineEvent(); });
}

bool winTimelineEditor::LoadTimelineEvent()
{
    return LoadRecord(
        "SELECT Event_Title, Event_Date, Order_Index, Description FROM Timeline WHERE ID = ?",
        [this](SQLite::Statement& row) {
            txtTitle()->setText(ColumnText(row.getColumn("Event_Title")));
            txtDate()->setText(ColumnText(row.getColumn("Event_Date")));
            // Plain decimal digits, never grouped by the locale; NULL reads as 0.
            txtOrder()->setText(QString::number(row.getColumn("Order_Index").getInt64()));
            SetAreaText(txtDescription(), ColumnText(row.getColumn("Description")));
        },
        QStringLiteral("Unable to load timeline event: "));
}

// Takes text already trimmed by the caller. Blank gives 0, "42" gives 42 and "-3" gives -3. "4.5",
// "1,200" or a number beyond 64 bits gives no value.
std::optional<qint64> winTimelineEditor::ParseOrder(const QString& trimmedText)
{
    if (trimmedText.isEmpty())
        return 0;
    bool ok = false;
    // Base 10 is fixed, so a leading 0 is not read as octal ("010" gives 10) and "0x10" is
    // rejected rather than read as hex.
    const qint64 order = trimmedText.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return order;
}

bool winTimelineEditor::SaveTimelineEvent()
{
    if (!mDB)
        return false;
    const QString title = Trimmed(txtTitle());
    if (!RequireText(title, txtTitle(), QStringLiteral("Event title is required.")))
        return false;
    const QString date = Trimmed(txtDate());
    const QString description = Trimmed(txtDescription());
    // The order is parsed after the title check, so a missing title is reported first even when
    // the order is also invalid.
    const std::optional<qint64> order = ParseOrder(Trimmed(txtOrder()));
    if (!order) {
        ShowMessage(QStringLiteral("Order must be a number."));
        txtOrder()->setFocus();
        return false;
    }
    // Both statements list Order_Index after Description, matching the value list. The UPDATE's
    // WHERE ID placeholder is not in the list.
    return WriteRecord("UPDATE Timeline SET Event_Title = ?, Event_Date = ?, Description = ?, "
                       "Order_Index = ? WHERE ID = ?",
                       "INSERT INTO Timeline (Event_Title, Event_Date, Description, Order_Index) "
                       "VALUES (?, ?, ?, ?)",
                       {title, date, description, *order},
                       QStringLiteral("Unable to save timeline event: "));
}

void winTimelineEditor::btnSave_Pressed() { CloseIfSaved(SaveTimelineEvent()); }

void winTimelineEditor::btnCancel_Pressed() { CancelWindow(); }
