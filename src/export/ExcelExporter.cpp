#include "export/ExcelExporter.h"

#include "data/ColumnText.h"
#include "data/CurrentFile.h"
#include "data/MythfolioSupport.h"
#include "export/ExcelWorkbook.h"
#include "export/ExportCommand.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>

namespace {

// Every cell of the row is the text of the result column at its place.
QVariantList ReadTextCells(SQLite::Statement& row)
{
    QVariantList cells;
    for (int index = 0; index < row.getColumnCount(); ++index)
        cells.append(ColumnText(row, index));
    return cells;
}

// libxlsxwriter packs the workbook from temporary files that it makes beside
// the target; without a writable folder there it cannot pack anything.
bool IsZipWorkAreaAvailable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

ExcelExporter::ExcelExporter(SQLite::Database& db) : mDB(db) {}

void ExcelExporter::Write(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!IsZipWorkAreaAvailable(folder))
        throw ExportRefused("Unable to access the Zip engine required for Excel exports.");

    ExcelWorkbook workbook(path, folder);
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
    workbook.Close();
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
    WriteTextSheet(workbook, QStringLiteral("Worlds"),
                   {{QStringLiteral("Name"), 30},
                    {QStringLiteral("System/Galaxy"), 25},
                    {QStringLiteral("Lore Summary"), 60}},
                   "SELECT Name, System_Or_Galaxy, Lore_Summary FROM Worlds ORDER BY Name");
}

void ExcelExporter::ExportLocationsToExcel(ExcelWorkbook& workbook)
{
    WriteTextSheet(workbook, QStringLiteral("Locations"),
                   {{QStringLiteral("Name"), 25},
                    {QStringLiteral("World"), 20},
                    {QStringLiteral("Geography"), 30},
                    {QStringLiteral("Climate"), 20},
                    {QStringLiteral("Culture Notes"), 40}},
                   "SELECT Locations.Name, COALESCE(Worlds.Name, '') AS WorldName, "
                   "Locations.Geography, Locations.Climate, Locations.Culture_Notes FROM Locations "
                   "LEFT JOIN Worlds ON Locations.World_ID = Worlds.ID ORDER BY Locations.Name");
}

void ExcelExporter::ExportCharactersToExcel(ExcelWorkbook& workbook)
{
    WriteTextSheet(workbook, QStringLiteral("Characters"),
                   {{QStringLiteral("Name"), 25},
                    {QStringLiteral("Role"), 20},
                    {QStringLiteral("Faction"), 20},
                    {QStringLiteral("Home World"), 20},
                    {QStringLiteral("Physical Description"), 40},
                    {QStringLiteral("Profile"), 40}},
                   "SELECT Characters.Name, Characters.Role, Characters.Faction, "
                   "COALESCE(Worlds.Name, '') AS HomeWorld, Characters.Physical_Desc, "
                   "Characters.Core_Wound FROM Characters LEFT JOIN Worlds ON "
                   "Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name");
}

void ExcelExporter::ExportTimelineToExcel(ExcelWorkbook& workbook)
{
    // The order is a number cell, so that a spreadsheet sorts and sums it.
    const RowReader readRow = [](SQLite::Statement& row) {
        return QVariantList{ColumnText(row, 0), ColumnText(row, 1),
                            static_cast<double>(row.getColumn(2).getInt64()), ColumnText(row, 3)};
    };
    WriteQuerySheet(workbook, QStringLiteral("Timeline"),
                    {{QStringLiteral("Event Title"), 30},
                     {QStringLiteral("Date"), 20},
                     {QStringLiteral("Order"), 10},
                     {QStringLiteral("Description"), 60}},
                    "SELECT Event_Title, Event_Date, Order_Index, Description FROM Timeline "
                    "ORDER BY Order_Index",
                    readRow);
}

void ExcelExporter::ExportPlotPointsToExcel(ExcelWorkbook& workbook)
{
    WriteTextSheet(workbook, QStringLiteral("Plot Points"),
                   {{QStringLiteral("Title"), 30},
                    {QStringLiteral("Act"), 15},
                    {QStringLiteral("POV"), 20},
                    {QStringLiteral("Summary"), 60}},
                   "SELECT Title, Act, POV, Summary FROM Plot_Points ORDER BY Act, Title");
}

void ExcelExporter::ExportWorldRulesToExcel(ExcelWorkbook& workbook)
{
    WriteTextSheet(workbook, QStringLiteral("World Rules"),
                   {{QStringLiteral("Category"), 25},
                    {QStringLiteral("Rule Name"), 30},
                    {QStringLiteral("Effect"), 40},
                    {QStringLiteral("Limitations"), 40}},
                   "SELECT Category, Rule_Name, Effect, Limitations FROM World_Rules "
                   "ORDER BY Category, Rule_Name");
}

void ExcelExporter::ExportInteractionsToExcel(ExcelWorkbook& workbook)
{
    WriteTextSheet(
        workbook, QStringLiteral("Interactions"),
        {{QStringLiteral("Character 1"), 25},
         {QStringLiteral("Character 2"), 25},
         {QStringLiteral("Relationship Type"), 25},
         {QStringLiteral("Status"), 20}},
        "SELECT COALESCE(c1.Name, '') AS Char1, COALESCE(c2.Name, '') AS Char2, "
        "Interactions.Relationship_Type, Interactions.Status FROM Interactions "
        "LEFT JOIN Characters c1 ON Interactions.Char1_ID = c1.ID "
        "LEFT JOIN Characters c2 ON Interactions.Char2_ID = c2.ID ORDER BY Char1, Char2");
}

void ExcelExporter::ExportInventoryToExcel(ExcelWorkbook& workbook)
{
    WriteTextSheet(workbook, QStringLiteral("Inventory"),
                   {{QStringLiteral("Item Name"), 30},
                    {QStringLiteral("Owner"), 25},
                    {QStringLiteral("Location"), 25},
                    {QStringLiteral("Notes"), 50}},
                   "SELECT Item_Name, Owner, Location, Notes FROM Inventory ORDER BY Item_Name");
}

void ExcelExporter::ExportStructuredSectionToExcel(ExcelWorkbook& workbook, qint64 section)
{
    // The sheet tabs spell the ampersand out.
    QString name = MythfolioSupport::SectionPluralName(section);
    name.replace(QLatin1Char('&'), QStringLiteral("and"));
    const std::string query = "SELECT Title, Subcategory, Focus, Summary, Details FROM " +
                              MythfolioSupport::TableNameForSection(section).toStdString() +
                              " ORDER BY Title";
    WriteTextSheet(workbook, name,
                   {{QStringLiteral("Title"), 28},
                    {QStringLiteral("Subcategory"), 22},
                    {MythfolioSupport::StructuredFieldThreeLabel(section), 22},
                    {QStringLiteral("Summary"), 45},
                    {QStringLiteral("Details"), 55}},
                   query);
}

void ExcelExporter::ExportOtherFilesToExcel(ExcelWorkbook& workbook)
{
    WriteTextSheet(workbook, QStringLiteral("Other Files"),
                   {{QStringLiteral("File Name"), 30},
                    {QStringLiteral("Description"), 40},
                    {QStringLiteral("File Path"), 50}},
                   "SELECT File_Name, Description, File_Path FROM Other_Files ORDER BY File_Name");
}

void ExcelExporter::ExportEntryLinksToExcel(ExcelWorkbook& workbook)
{
    WriteQuerySheet(workbook, QStringLiteral("Entry Links"),
                    {{QStringLiteral("Source Section"), 22},
                     {QStringLiteral("Source Entry"), 28},
                     {QStringLiteral("Target Section"), 22},
                     {QStringLiteral("Target Entry"), 28},
                     {QStringLiteral("Relationship"), 20},
                     {QStringLiteral("Notes"), 40}},
                    "SELECT Source_Section, Source_Record_ID, Target_Section, Target_Record_ID, "
                    "Link_Label, Notes FROM Entry_Links ORDER BY Source_Section, "
                    "Source_Record_ID, Target_Section, Target_Record_ID",
                    [this](SQLite::Statement& row) { return ReadEntryLinkCells(row); });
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

void ExcelExporter::WriteQuerySheet(ExcelWorkbook& workbook, const QString& name,
                                    const std::vector<SheetColumn>& columns,
                                    const std::string& query, const RowReader& readRow)
{
    lxw_worksheet* sheet = AddSheetWithHeader(workbook, name, columns);
    lxw_row_t row = 1;
    try {
        SQLite::Statement statement(mDB, query);
        for (; statement.executeStep(); ++row) {
            const QVariantList cells = readRow(statement);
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

void ExcelExporter::WriteTextSheet(ExcelWorkbook& workbook, const QString& name,
                                   const std::vector<SheetColumn>& columns,
                                   const std::string& query)
{
    WriteQuerySheet(workbook, name, columns, query, ReadTextCells);
}
