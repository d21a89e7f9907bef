/*
 * Lays out the world-rule editor and maps its four fields to the Category, Rule_Name, Effect and
 * Limitations columns of World_Rules. EditWorldRule hands the connection and record ID to the base
 * editor, which calls LoadWorldRule to fill the controls. SaveWorldRule checks the input and
 * writes through the base class, and Save passes its result to CloseIfSaved. Controls are found by
 * object name, so each name given to an Add call must match the accessor of that name in the
 * header.
 */
#include "ui/editors/winWorldRuleEditor.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winWorldRuleEditor::winWorldRuleEditor(QWidget* parent) : EditorWindow(parent)
{
    // The window is 560 by 500: the fields end at x 540 and the buttons at y 480, which leaves a
    // 20-pixel margin on the right and at the bottom.
    ConfigureFrame(QStringLiteral("World Rule"), 560, 500);
    CreateControls();
}

void winWorldRuleEditor::CreateControls()
{
    AddLabel("lblCategory", QStringLiteral("Category"), {20, 20, 200, 20});
    AddTextField("txtCategory", {20, 42, 520, 24});
    AddLabel("lblRuleName", QStringLiteral("Rule Name"), {20, 80, 200, 20});
    AddTextField("txtRuleName", {20, 102, 520, 24});
    AddLabel("lblEffect", QStringLiteral("Effect"), {20, 140, 200, 20});
    AddTextArea("txtEffect", {20, 162, 520, 120}, true);
    AddLabel("lblLimitations", QStringLiteral("Limitations"), {20, 300, 200, 20});
    AddTextArea("txtLimitations", {20, 322, 520, 110}, true);
    // Cancel ends at x 540, so both buttons line up with the right edge of the fields above them.
    AddSaveAndCancel({360, 450, 90, 30}, {460, 450, 80, 30}, &winWorldRuleEditor::btnSave_Pressed,
                     &winWorldRuleEditor::btnCancel_Pressed);
}

bool winWorldRuleEditor::EditWorldRule(SQLite::Database* db, qint64 recordID)
{
    return OpenEditor(db, recordID, QStringLiteral("World Rule"),
                      [this] { return LoadWorldRule(); });
}

bool winWorldRuleEditor::LoadWorldRule()
{
    return LoadRecord(
        "SELECT Category, Rule_Name, Effect, Limitations FROM World_Rules WHERE ID = ?",
        [this](SQLite::Statement& row) {
            // Columns are read by name, so each name here must appear in the SELECT list above.
            txtCategory()->setText(ColumnText(row.getColumn("Category")));
            txtRuleName()->setText(ColumnText(row.getColumn("Rule_Name")));
            SetAreaText(txtEffect(), ColumnText(row.getColumn("Effect")));
            SetAreaText(txtLimitations(), ColumnText(row.getColumn("Limitations")));
        },
        QStringLiteral("Unable to load world rule: "));
}

bool winWorldRuleEditor::SaveWorldRule()
{
    // With no connection nothing is written, and CloseIfSaved receives a failed save.
    if (!mDB)
        return false;
    const QString category = Trimmed(txtCategory());
    const QString ruleName = Trimmed(txtRuleName());
    // Only the rule name is required; an empty category, effect or limitations is stored as given.
    if (!RequireText(ruleName, txtRuleName(), QStringLiteral("Rule name is required.")))
        return false;
    // Both statements take the four values in the same column order; the UPDATE also has a fifth
    // placeholder for the ID, which is not part of this list.
    return WriteRecord("UPDATE World_Rules SET Category = ?, Rule_Name = ?, Effect = ?, "
                       "Limitations = ? WHERE ID = ?",
                       "INSERT INTO World_Rules (Category, Rule_Name, Effect, Limitations) "
                       "VALUES (?, ?, ?, ?)",
                       {category, ruleName, Trimmed(txtEffect()), Trimmed(txtLimitations())},
                       QStringLiteral("Unable to save world rule: "));
}

void winWorldRuleEditor::btnSave_Pressed() { CloseIfSaved(SaveWorldRule()); }

void winWorldRuleEditor::btnCancel_Pressed() { CancelWindow(); }
