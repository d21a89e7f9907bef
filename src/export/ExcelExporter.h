#pragma once

#include <QString>
#include <QVariant>

#include <xlsxwriter.h>

#include <functional>
#include <vector>

class ExcelWorkbook;

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

// Writes the open mythfolio as one .xlsx workbook: a story profile sheet, one
// sheet per section and an entry links sheet, each with a bold grey header.
class ExcelExporter {
public:
    explicit ExcelExporter(SQLite::Database& db);

    // Throws ExportRefused for the failures shown as they are, and any other
    // exception for "Export failed: ".
    void Write(const QString& path);

private:
    // Everything but opening and closing the file: the eighteen sheets.
    void WriteWorkbook(ExcelWorkbook& workbook);

    void ExportStoryProfileToExcel(ExcelWorkbook& workbook);
    void ExportWorldsToExcel(ExcelWorkbook& workbook);
    void ExportLocationsToExcel(ExcelWorkbook& workbook);
    void ExportCharactersToExcel(ExcelWorkbook& workbook);
    void ExportTimelineToExcel(ExcelWorkbook& workbook);
    void ExportPlotPointsToExcel(ExcelWorkbook& workbook);
    void ExportWorldRulesToExcel(ExcelWorkbook& workbook);
    void ExportInteractionsToExcel(ExcelWorkbook& workbook);
    void ExportInventoryToExcel(ExcelWorkbook& workbook);
    void ExportStructuredSectionToExcel(ExcelWorkbook& workbook, qint64 section);
    void ExportOtherFilesToExcel(ExcelWorkbook& workbook);
    void ExportEntryLinksToExcel(ExcelWorkbook& workbook);

    struct SheetColumn {
        QString caption;
        double width;
    };
    // The cells of the current result row, in column order: QString for a text
    // cell, double for a number cell.
    using RowReader = std::function<QVariantList(SQLite::Statement& row)>;
    // One section of records: what differs between the sheet writers.
    struct RecordSection;

    // A sheet of one query, one row per result row. A database failure is
    // written on the sheet's first free row and the export goes on.
    void ExportRecordsToExcel(ExcelWorkbook& workbook, const RecordSection& section);
    static QVariantList ReadTextCells(SQLite::Statement& row);
    static QVariantList ReadTimelineCells(SQLite::Statement& row);
    QVariantList ReadEntryLinkCells(SQLite::Statement& row);

    lxw_worksheet* AddSheetWithHeader(ExcelWorkbook& workbook, const QString& name,
                                      const std::vector<SheetColumn>& columns);

    SQLite::Database& mDB;
};
