/*
 * Edits one Plot_Points row of title, act, POV and summary in a modal form. EditPlotPoint gives
 * OpenEditor the loader that fills the four fields from the row. Save requires a trimmed title and
 * writes all four values through WriteRecord.
 */
#include "ui/editors/winPlotPointEditor.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winPlotPointEditor::winPlotPointEditor(QWidget* parent) : EditorWindow(parent)
{
    // The 560 by 460 frame leaves 20 points right of the fields, which end at x=540, and below the
    // buttons, which end at y=440.
    ConfigureFrame(QStringLiteral("Plot Point"), 560, 460);
    CreateControls();
}

void winPlotPointEditor::CreateControls()
{
    AddLabel("lblTitle", QStringLiteral("Title"), {20, 20, 200, 20});
    AddTextField("txtTitle", {20, 42, 520, 24});
    // Act and POV share one row.
    AddLabel("lblAct", QStringLiteral("Act"), {20, 80, 200, 20});
    AddTextField("txtAct", {20, 102, 200, 24});
    AddLabel("lblPOV", QStringLiteral("POV"), {240, 80, 140, 20});
    AddTextField("txtPOV", {240, 102, 300, 24});
    AddLabel("lblSummary", QStringLiteral("Summary"), {20, 140, 200, 20});
    AddTextArea("txtSummary", {20, 162, 520, 220}, true);
    AddSaveAndCancel({360, 410, 90, 30}, {460, 410, 80, 30}, &winPlotPointEditor::btnSave_Pressed,
                     &winPlotPointEditor::btnCancel_Pressed);
}

bool winPlotPointEditor::EditPlotPoint(SQLite::Database* db, qint64 recordID)
{
    return OpenEditor(db, recordID, QStringLiteral("Plot Point"),
                      [this] { return LoadPlotPoint(); });
}

bool winPlotPointEditor::LoadPlotPoint()
{
    return LoadRecord(
        "SELECT Title, Act, POV, Summary FROM Plot_Points WHERE ID = ?",
        [this](SQLite::Statement& row) {
            // Each column passes through ColumnText before reaching its field. The summary goes
            // into a multi-line area through SetAreaText instead of setText.
            txtTitle()->setText(ColumnText(row.getColumn("Title")));
            txtAct()->setText(ColumnText(row.getColumn("Act")));
            txtPOV()->setText(ColumnText(row.getColumn("POV")));
            SetAreaText(txtSummary(), ColumnText(row.getColumn("Summary")));
        },
        QStringLiteral("Unable to load plot point: "));
}

bool winPlotPointEditor::SavePlotPoint()
{
    if (!mDB)
        return false;
    // Only the title is required; act, POV and summary may be saved blank.
    const QString title = Trimmed(txtTitle());
    if (!RequireText(title, txtTitle(), QStringLiteral("Title is required.")))
        return false;
    // The value list follows the INSERT's column order and the UPDATE's SET order. The UPDATE's
    // WHERE ID placeholder is not in the list.
    return WriteRecord(
        "UPDATE Plot_Points SET Title = ?, Act = ?, POV = ?, Summary = ? WHERE ID = ?",
        "INSERT INTO Plot_Points (Title, Act, POV, Summary) VALUES (?, ?, ?, ?)",
        {title, Trimmed(txtAct()), Trimmed(txtPOV()), Trimmed(txtSummary())},
        QStringLiteral("Unable to save plot point: "));
}

void winPlotPointEditor::btnSave_Pressed() { CloseIfSaved(SavePlotPoint()); }

void winPlotPointEditor::btnCancel_Pressed() { CancelWindow(); }
