/*
 * Edits one entry of whichever structured section it is opened for, since those tables share the
 * Title, Subcategory, Focus, Summary and Details columns. EditEntry records the section and its
 * table name, relabels the form through ConfigureForSection, then calls OpenEditor with LoadEntry.
 * Save checks the title and writes into that same table. The labels, the query and the write all
 * follow the values set by the last EditEntry call.
 */
#include "ui/editors/winStructuredEntryEditor.h"

#include "data/MythfolioSupport.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

using namespace MythfolioSupport;

namespace {

// The 600-wide fields at x=20 end at 620, as does the Cancel button, leaving 20 points inside the
// 640 width. The buttons end at y=530 in the 560 height.
constexpr int kWidth = 640;
constexpr int kHeight = 560;

} // namespace

winStructuredEntryEditor::winStructuredEntryEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Structured Entry"), kWidth, kHeight);
    CreateControls();
}

// --- controls ----------------------------------------------------------------

void winStructuredEntryEditor::CreateControls()
{
    AddLabel("lblCategory", QStringLiteral("Subcategory"), QRect(20, 20, 200, 20));
    AddTextField("txtCategory", QRect(20, 42, 600, 24));
    AddLabel("lblTitle", QStringLiteral("Title"), QRect(20, 80, 200, 20));
    AddTextField("txtTitle", QRect(20, 102, 600, 24));
    AddLabel("lblFocus", QStringLiteral("Focus"), QRect(20, 140, 200, 20));
    AddTextField("txtFocus", QRect(20, 162, 600, 24));
    AddLabel("lblSummary", QStringLiteral("Summary"), QRect(20, 200, 200, 20));
    AddTextArea("txtSummary", QRect(20, 222, 600, 100), true);
    AddLabel("lblDetails", QStringLiteral("Details"), QRect(20, 334, 200, 20));
    AddTextArea("txtDetails", QRect(20, 356, 600, 130), true);
    AddSaveAndCancel({440, 500, 90, 30}, {540, 500, 80, 30},
                     &winStructuredEntryEditor::btnSave_Pressed,
                     &winStructuredEntryEditor::btnCancel_Pressed);
}

// --- handlers ----------------------------------------------------------------

void winStructuredEntryEditor::btnSave_Pressed() { CloseIfSaved(SaveEntry()); }

void winStructuredEntryEditor::btnCancel_Pressed() { CancelWindow(); }

// --- entry -------------------------------------------------------------------

bool winStructuredEntryEditor::EditEntry(SQLite::Database* db, qint64 section, qint64 recordID)
{
    mSectionID = section;
    // Only the structured tables have these five columns: any other section
    // gets no table, so the window can never write into a foreign one.
    mTableName = IsStructuredSection(section) ? TableNameForSection(section) : QString();

    // Relabelling runs before OpenEditor, so the form already carries the section's wording when
    // it is handed over.
    ConfigureForSection();
    return OpenEditor(db, recordID, SectionSingularName(mSectionID),
                      [this] { return LoadEntry(); });
}

// The subcategory label, the third field's label and the subcategory placeholder come from the
// section. Title, Summary and Details get fixed text, and the title placeholder is the section's
// singular name.
void winStructuredEntryEditor::ConfigureForSection()
{
    lblCategory()->setText(StructuredSubcategoryLabel(mSectionID));
    lblTitle()->setText(QStringLiteral("Title"));
    lblFocus()->setText(StructuredFieldThreeLabel(mSectionID));
    lblSummary()->setText(QStringLiteral("Summary"));
    lblDetails()->setText(QStringLiteral("Details"));
    txtCategory()->setPlaceholderText(StructuredExampleText(mSectionID));
    txtTitle()->setPlaceholderText(SectionSingularName(mSectionID));
}

// A stored entry that cannot be read is not shown as an empty form, which a
// save would then write over the real one.
bool winStructuredEntryEditor::LoadEntry()
{
    // With no table name there is no query to build, so the loader reports success without reading
    // anything. SaveEntry refuses the same case.
    if (mTableName.isEmpty())
        return true;
    return LoadRecord(
        "SELECT Title, Subcategory, Focus, Summary, Details FROM " + StatementText(mTableName) +
            " WHERE ID = ?",
        [this](SQLite::Statement& row) {
            // Columns are read by position in SELECT order: 0 is Title, 1 is Subcategory (into
            // txtCategory), 2 is Focus, 3 is Summary and 4 is Details.
            txtTitle()->setText(ColumnText(row.getColumn(0)));
            txtCategory()->setText(ColumnText(row.getColumn(1)));
            txtFocus()->setText(ColumnText(row.getColumn(2)));
            SetAreaText(txtSummary(), ColumnText(row.getColumn(3)));
            SetAreaText(txtDetails(), ColumnText(row.getColumn(4)));
        },
        QStringLiteral("Unable to load entry: "));
}

bool winStructuredEntryEditor::SaveEntry()
{
    if (!mDB || mTableName.isEmpty())
        return false;
    const QString title = Trimmed(txtTitle());
    if (!RequireText(title, txtTitle(), QStringLiteral("A title is required.")))
        return false;
    // The table name is spliced into the SQL text because SQLite cannot bind a table name as a
    // parameter. It is only ever a name TableNameForSection gave for a structured section.
    const std::string table = StatementText(mTableName);
    // The five values follow both column lists in order. The UPDATE's WHERE ID placeholder is not
    // in this list.
    return WriteRecord("UPDATE " + table +
                           " SET Title = ?, Subcategory = ?, Focus = ?, Summary = ?, Details = ? "
                           "WHERE ID = ?",
                       "INSERT INTO " + table +
                           " (Title, Subcategory, Focus, Summary, Details) VALUES (?, ?, ?, ?, ?)",
                       {title, Trimmed(txtCategory()), Trimmed(txtFocus()), Trimmed(txtSummary()),
                        Trimmed(txtDetails())},
                       QStringLiteral("Unable to save entry: "));
}
