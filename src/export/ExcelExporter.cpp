/*
 * Turns the open database into one .xlsx workbook through ExcelWorkbook. Write checks the target's
 * folder, opens the workbook there, fills it and closes it, then returns how many cells were cut.
 * WriteWorkbook writes the story profile sheet first, then one sheet per ExportSection in the
 * order All() gives. Each section's sheet takes its header captions and column widths from
 * SheetFormFor, its tab name from SheetName and its rows from SheetStatement. ReadCells turns each
 * result row into number or text cells by the section's column sources. Row 0 of every sheet is
 * the header, so data always starts at row 1.
 */
#include "export/ExcelExporter.h"

#include "data/ColumnText.h"
#include "data/MythfolioSupport.h"
#include "export/ExcelWorkbook.h"
#include "export/ExportRefused.h"
#include "export/ExportSection.h"
#include "export/SectionRecord.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>

namespace {

// libxlsxwriter packs the workbook from temporary files that it makes beside
// the target; without a writable folder there it cannot pack anything.
bool IsZipWorkAreaAvailable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

// Only a reference is kept, so the database must outlive the exporter.
ExcelExporter::ExcelExporter(SQLite::Database& db) : mDB(db) {}

int ExcelExporter::Write(const QString& path)
{
    // A bare name such as out.xlsx resolves to the current directory, which is then both the
    // folder checked and the one given to the library for its temporary files.
    const QString folder = QFileInfo(path).absolutePath();
    if (!IsZipWorkAreaAvailable(folder))
        throw ExportRefused("Unable to access the Zip engine required for Excel exports.");

    ExcelWorkbook workbook(path, folder);
    WriteWorkbook(workbook);
    // Close writes the file, reads it back and throws where it is not whole, so a count of cut
    // cells is returned only for a workbook that was stored.
    workbook.Close();
    return workbook.CutCells();
}

void ExcelExporter::WriteWorkbook(ExcelWorkbook& workbook)
{
    ExportStoryProfileToExcel(workbook);
    for (const ExportSection& section : ExportSection::All())
        ExportRecordsToExcel(workbook, section);
}

void ExcelExporter::ExportStoryProfileToExcel(ExcelWorkbook& workbook)
{
    const SectionRecord profile = SectionRecord::ReadStoryProfile(mDB);
    lxw_worksheet* sheet = AddSheetWithHeader(
        workbook, profile.title, {{QStringLiteral("Field"), 18}, {QStringLiteral("Value"), 90}});
    // Row 0 holds the Field and Value captions; each profile field then takes one row, its label
    // in column 0 and its value in column 1.
    lxw_row_t row = 1;
    for (const auto& [label, value] : profile.fields) {
        workbook.CellText(sheet, row, 0, label);
        workbook.CellText(sheet, row++, 1, value);
    }
}

void ExcelExporter::ExportRecordsToExcel(ExcelWorkbook& workbook, const ExportSection& section)
{
    // The form gives the header captions and widths; SheetStatement looks the form up again to
    // choose the statement.
    const SheetForm form = SheetFormFor(section);
    lxw_worksheet* sheet = AddSheetWithHeader(workbook, SheetName(section), form.columns);
    lxw_row_t row = 1;
    try {
        // The statement is prepared inside the try, so a failure to prepare it is also written on
        // row 1 rather than ending the export.
        SQLite::Statement query(mDB, SheetStatement(section));
        for (; query.executeStep(); ++row) {
            const QVariantList cells = ReadCells(query, section);
            for (int column = 0; column < cells.size(); ++column) {
                const QVariant& cell = cells.at(column);
                // Only the doubles that ReadCells makes for Number columns become number cells;
                // every other cell is written as text.
                if (cell.typeId() == QMetaType::Double)
                    workbook.CellNumber(sheet, row, static_cast<lxw_col_t>(column),
                                        cell.toDouble());
                else
                    workbook.CellText(sheet, row, static_cast<lxw_col_t>(column), cell.toString());
            }
        }
    } catch (const SQLite::Exception& e) {
        // A row's cells are read before any is written, so `row` is still free.
        workbook.CellText(sheet, row, 0, QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
    }
}

// Only the Characters form carries its own statement: the section selects the home world last, at
// column 5, while the sheet shows it fourth.
std::string ExcelExporter::SheetStatement(const ExportSection& section)
{
    const SheetForm form = SheetFormFor(section);
    return form.statement.empty() ? section.statement : form.statement;
}

ExcelExporter::SheetForm ExcelExporter::SheetFormFor(const ExportSection& section)
{
    switch (section.section) {
    case 0:
        // The captions must match, one for one, the cells that ReadCells makes from the
        // statement's columns, since the header and the rows are written independently.
        return {{{"Name", 30}, {"System/Galaxy", 25}, {"Lore Summary", 60}}, {}};
    case 1:
        return {{{"Name", 25},
                 {"World", 20},
                 {"Geography", 30},
                 {"Climate", 20},
                 {"Culture Notes", 40}},
                {}};
    case 2:
        // The sheet shows the home world beside the faction, before the long
        // texts, so it selects it there; every column is text.
        return {{{"Name", 25},
                 {"Role", 20},
                 {"Faction", 20},
                 {"Home World", 20},
                 {"Physical Description", 40},
                 {"Profile", 40}},
                "SELECT Characters.Name, Characters.Role, Characters.Faction, "
                "COALESCE(Worlds.Name, '') AS HomeWorld, Characters.Physical_Desc, "
                "Characters.Core_Wound FROM Characters LEFT JOIN Worlds ON "
                "Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name"};
    case 3:
        return {{{"Event Title", 30}, {"Date", 20}, {"Order", 10}, {"Description", 60}}, {}};
    case 4:
        return {{{"Title", 30}, {"Act", 15}, {"POV", 20}, {"Summary", 60}}, {}};
    case 5:
        return {{{"Category", 25}, {"Rule Name", 30}, {"Effect", 40}, {"Limitations", 40}}, {}};
    case 6:
        return {
            {{"Character 1", 25}, {"Character 2", 25}, {"Relationship Type", 25}, {"Status", 20}},
            {}};
    case 7:
        return {{{"Item Name", 30}, {"Owner", 25}, {"Location", 25}, {"Notes", 50}}, {}};
    // The captions follow the statement's column order, File_Name, Description, File_Path, not the
    // order of the section's fields.
    case MythfolioSupport::kOtherFilesSection:
        return {{{"File Name", 30}, {"Description", 40}, {"File Path", 50}}, {}};
    // Six captions for six result columns: each link end is two columns, section number and record
    // ID, and ReadCells turns them into two cells, section name and record name.
    case ExportSection::kEntryLinks:
        return {{{"Source Section", 22},
                 {"Source Entry", 28},
                 {"Target Section", 22},
                 {"Target Entry", 28},
                 {"Relationship", 20},
                 {"Notes", 40}},
                {}};
    // Structured sections select Title, Subcategory, Focus, Summary and Details; the third caption
    // is the section's own label for Focus.
    default: // the structured sections
        return {{{"Title", 28},
                 {"Subcategory", 22},
                 {MythfolioSupport::StructuredFieldThreeLabel(section.section), 22},
                 {"Summary", 45},
                 {"Details", 55}},
                {}};
    }
}

QString ExcelExporter::SheetName(const ExportSection& section)
{
    // The links sheet takes the section's heading as its name.
    if (section.section == ExportSection::kEntryLinks)
        return section.heading;
    // A sheet bears its section's name, the ampersand spelled out on the tab.
    return MythfolioSupport::SectionPluralName(section.section)
        .replace(QLatin1Char('&'), QStringLiteral("and"));
}

// Each column is read by the source the section gives it; unlisted columns are read as text.
QVariantList ExcelExporter::ReadCells(SQLite::Statement& row, const ExportSection& section)
{
    // A cell per result column, the empty ones included.
    QVariantList cells;
    for (int column = 0; column < row.getColumnCount(); ++column) {
        switch (section.SourceOf(column)) {
        case ExportSource::Number:
            // A number cell, so that a spreadsheet sorts and sums it.
            cells.append(static_cast<double>(row.getColumn(column).getInt64()));
            break;
        case ExportSource::LinkEnd: {
            // Its section number and record ID columns become the section's
            // and the record's name.
            const LinkEnd end = ExportSection::ReadLinkEnd(mDB, row, column);
            cells.append(end.sectionName);
            cells.append(end.recordName);
            // Skips the record ID column already read with the section number, so columns 0 and 1
            // of a link row give two cells and the loop goes on at column 2.
            ++column;
            break;
        }
        default:
            // Text and character pair columns land here, one cell per column, so the sheet shows
            // the two characters in separate cells.
            cells.append(ColumnText(row, column));
        }
    }
    return cells;
}

lxw_worksheet* ExcelExporter::AddSheetWithHeader(ExcelWorkbook& workbook, const QString& name,
                                                 const std::vector<SheetColumn>& columns)
{
    // A new header format is added for each sheet; row 0 takes the captions in it, then each
    // column gets its width.
    lxw_worksheet* sheet = workbook.AddWorksheet(name);
    lxw_format* header = workbook.AddHeaderFormat();
    for (size_t column = 0; column < columns.size(); ++column)
        workbook.CellText(sheet, 0, static_cast<lxw_col_t>(column), columns[column].caption,
                          header);
    for (size_t column = 0; column < columns.size(); ++column)
        workbook.ColumnWidth(sheet, static_cast<lxw_col_t>(column), columns[column].width);
    return sheet;
}
