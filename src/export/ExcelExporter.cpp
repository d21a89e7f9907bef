#include "export/ExcelExporter.h"

#include "data/ColumnText.h"
#include "data/CurrentFile.h"
#include "data/MythfolioSupport.h"
#include "export/ExcelWorkbook.h"
#include "export/ExportRefused.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>

#include <string>

namespace {

// libxlsxwriter packs the workbook from temporary files that it makes beside
// the target; without a writable folder there it cannot pack anything.
bool IsZipWorkAreaAvailable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

struct ExcelExporter::RecordSection {
    QString sheetName;
    std::string query;
    // The header captions and widths; column k holds the reader's k-th cell.
    std::vector<SheetColumn> columns;
    RowReader readRow;
};

ExcelExporter::ExcelExporter(SQLite::Database& db) : mDB(db) {}

void ExcelExporter::Write(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!IsZipWorkAreaAvailable(folder))
        throw ExportRefused("Unable to access the Zip engine required for Excel exports.");

    ExcelWorkbook workbook(path, folder);
    WriteWorkbook(workbook);
    workbook.Close();
}

void ExcelExporter::WriteWorkbook(ExcelWorkbook& workbook)
{
    ExportStoryProfileToExcel(workbook);
    ExportWorldsToExcel(workbook);
    ExportLocationsToExcel(workbook);
    ExportCharactersToExcel(workbook);
    ExportTimelineToExcel(workbook);
    ExportPlotPointsToExcel(workbook);
    ExportWorldRulesToExcel(workbook);
    ExportInteractionsToExcel(workbook);
    ExportInventoryToExcel(workbook);
    for (qint64 section = MythfolioSupport::kFirstStructuredSection;
         section <= MythfolioSupport::kLastStructuredSection; ++section)
        ExportStructuredSectionToExcel(workbook, section);
    ExportOtherFilesToExcel(workbook);
    ExportEntryLinksToExcel(workbook);
}

void ExcelExporter::ExportStoryProfileToExcel(ExcelWorkbook& workbook)
{
    lxw_worksheet* sheet =
        AddSheetWithHeader(workbook, QStringLiteral("Story Profile"),
                           {{QStringLiteral("Field"), 18}, {QStringLiteral("Value"), 90}});
    workbook.CellText(sheet, 1, 0, QStringLiteral("Genre"));
    workbook.CellText(sheet, 1, 1, CurrentFile::StoryMetadataValue(&mDB, QStringLiteral("Genre")));
    workbook.CellText(sheet, 2, 0, QStringLiteral("Tone/Voice"));
    workbook.CellText(sheet, 2, 1,
                      CurrentFile::StoryMetadataValue(&mDB, QStringLiteral("Tone_Voice")));
}

void ExcelExporter::ExportWorldsToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(workbook,
                         {"Worlds",
                          "SELECT Name, System_Or_Galaxy, Lore_Summary FROM Worlds ORDER BY Name",
                          {{"Name", 30}, {"System/Galaxy", 25}, {"Lore Summary", 60}},
                          ReadTextCells});
}

void ExcelExporter::ExportLocationsToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(
        workbook,
        {"Locations",
         "SELECT Locations.Name, COALESCE(Worlds.Name, '') AS WorldName, Locations.Geography, "
         "Locations.Climate, Locations.Culture_Notes FROM Locations LEFT JOIN Worlds ON "
         "Locations.World_ID = Worlds.ID ORDER BY Locations.Name",
         {{"Name", 25}, {"World", 20}, {"Geography", 30}, {"Climate", 20}, {"Culture Notes", 40}},
         ReadTextCells});
}

void ExcelExporter::ExportCharactersToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(
        workbook,
        {"Characters",
         "SELECT Characters.Name, Characters.Role, Characters.Faction, COALESCE(Worlds.Name, '') "
         "AS HomeWorld, Characters.Physical_Desc, Characters.Core_Wound FROM Characters LEFT JOIN "
         "Worlds ON Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name",
         {{"Name", 25},
          {"Role", 20},
          {"Faction", 20},
          {"Home World", 20},
          {"Physical Description", 40},
          {"Profile", 40}},
         ReadTextCells});
}

void ExcelExporter::ExportTimelineToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(workbook,
                         {"Timeline",
                          "SELECT Event_Title, Event_Date, Order_Index, Description FROM Timeline "
                          "ORDER BY Order_Index",
                          {{"Event Title", 30}, {"Date", 20}, {"Order", 10}, {"Description", 60}},
                          ReadTimelineCells});
}

void ExcelExporter::ExportPlotPointsToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(workbook,
                         {"Plot Points",
                          "SELECT Title, Act, POV, Summary FROM Plot_Points ORDER BY Act, Title",
                          {{"Title", 30}, {"Act", 15}, {"POV", 20}, {"Summary", 60}},
                          ReadTextCells});
}

void ExcelExporter::ExportWorldRulesToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(
        workbook, {"World Rules",
                   "SELECT Category, Rule_Name, Effect, Limitations FROM World_Rules "
                   "ORDER BY Category, Rule_Name",
                   {{"Category", 25}, {"Rule Name", 30}, {"Effect", 40}, {"Limitations", 40}},
                   ReadTextCells});
}

void ExcelExporter::ExportInteractionsToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(
        workbook,
        {"Interactions",
         "SELECT COALESCE(c1.Name, '') AS Char1, COALESCE(c2.Name, '') AS Char2, "
         "Interactions.Relationship_Type, Interactions.Status FROM Interactions LEFT JOIN "
         "Characters c1 ON Interactions.Char1_ID = c1.ID LEFT JOIN Characters c2 ON "
         "Interactions.Char2_ID = c2.ID ORDER BY Char1, Char2",
         {{"Character 1", 25}, {"Character 2", 25}, {"Relationship Type", 25}, {"Status", 20}},
         ReadTextCells});
}

void ExcelExporter::ExportInventoryToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(
        workbook, {"Inventory",
                   "SELECT Item_Name, Owner, Location, Notes FROM Inventory ORDER BY Item_Name",
                   {{"Item Name", 30}, {"Owner", 25}, {"Location", 25}, {"Notes", 50}},
                   ReadTextCells});
}

void ExcelExporter::ExportStructuredSectionToExcel(ExcelWorkbook& workbook, qint64 section)
{
    // The sheet tabs spell the ampersand out.
    QString sheetName = MythfolioSupport::SectionPluralName(section);
    sheetName.replace(QLatin1Char('&'), QStringLiteral("and"));
    ExportRecordsToExcel(workbook,
                         {sheetName,
                          "SELECT Title, Subcategory, Focus, Summary, Details FROM " +
                              MythfolioSupport::TableNameForSection(section).toStdString() +
                              " ORDER BY Title",
                          {{"Title", 28},
                           {"Subcategory", 22},
                           {MythfolioSupport::StructuredFieldThreeLabel(section), 22},
                           {"Summary", 45},
                           {"Details", 55}},
                          ReadTextCells});
}

void ExcelExporter::ExportOtherFilesToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(
        workbook, {"Other Files",
                   "SELECT File_Name, Description, File_Path FROM Other_Files ORDER BY File_Name",
                   {{"File Name", 30}, {"Description", 40}, {"File Path", 50}},
                   ReadTextCells});
}

void ExcelExporter::ExportEntryLinksToExcel(ExcelWorkbook& workbook)
{
    ExportRecordsToExcel(
        workbook,
        {"Entry Links",
         "SELECT Source_Section, Source_Record_ID, Target_Section, Target_Record_ID, Link_Label, "
         "Notes FROM Entry_Links ORDER BY Source_Section, Source_Record_ID, Target_Section, "
         "Target_Record_ID",
         {{"Source Section", 22},
          {"Source Entry", 28},
          {"Target Section", 22},
          {"Target Entry", 28},
          {"Relationship", 20},
          {"Notes", 40}},
         [this](SQLite::Statement& row) { return ReadEntryLinkCells(row); }});
}

void ExcelExporter::ExportRecordsToExcel(ExcelWorkbook& workbook, const RecordSection& section)
{
    lxw_worksheet* sheet = AddSheetWithHeader(workbook, section.sheetName, section.columns);
    lxw_row_t row = 1;
    try {
        SQLite::Statement query(mDB, section.query);
        for (; query.executeStep(); ++row) {
            const QVariantList cells = section.readRow(query);
            for (int column = 0; column < cells.size(); ++column) {
                const QVariant& cell = cells.at(column);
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

QVariantList ExcelExporter::ReadTextCells(SQLite::Statement& row)
{
    // Every cell of the row is the text of the result column at its place.
    QVariantList cells;
    for (int index = 0; index < row.getColumnCount(); ++index)
        cells.append(ColumnText(row, index));
    return cells;
}

QVariantList ExcelExporter::ReadTimelineCells(SQLite::Statement& row)
{
    // The order is a number cell, so that a spreadsheet sorts and sums it.
    return QVariantList{ColumnText(row, 0), ColumnText(row, 1),
                        static_cast<double>(row.getColumn(2).getInt64()), ColumnText(row, 3)};
}

QVariantList ExcelExporter::ReadEntryLinkCells(SQLite::Statement& row)
{
    const qint64 sourceSection = row.getColumn(0).getInt64();
    const qint64 sourceID = row.getColumn(1).getInt64();
    const qint64 targetSection = row.getColumn(2).getInt64();
    const qint64 targetID = row.getColumn(3).getInt64();
    return QVariantList{MythfolioSupport::SectionPluralName(sourceSection),
                        MythfolioSupport::DisplayNameForRecord(&mDB, sourceSection, sourceID),
                        MythfolioSupport::SectionPluralName(targetSection),
                        MythfolioSupport::DisplayNameForRecord(&mDB, targetSection, targetID),
                        ColumnText(row, 4),
                        ColumnText(row, 5)};
}

lxw_worksheet* ExcelExporter::AddSheetWithHeader(ExcelWorkbook& workbook, const QString& name,
                                                 const std::vector<SheetColumn>& columns)
{
    lxw_worksheet* sheet = workbook.AddWorksheet(name);
    lxw_format* header = workbook.AddHeaderFormat();
    for (size_t column = 0; column < columns.size(); ++column)
        workbook.CellText(sheet, 0, static_cast<lxw_col_t>(column), columns[column].caption,
                          header);
    for (size_t column = 0; column < columns.size(); ++column)
        workbook.ColumnWidth(sheet, static_cast<lxw_col_t>(column), columns[column].width);
    return sheet;
}
