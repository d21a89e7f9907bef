#pragma once

#include <QString>
#include <QVariant>

#include <xlsxwriter.h>

#include <string>
#include <vector>

class ExcelWorkbook;
struct ExportSection;

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

// Writes the open mythfolio as one .xlsx workbook: a story profile sheet, one
// sheet per section and an entry links sheet, each with a bold grey header.
class ExcelExporter {
public:
    explicit ExcelExporter(SQLite::Database& db);

    // Returns how many cells hold a text cut to the most a cell can hold.
    // Throws ExportRefused for the failures shown as they are, and any other
    // exception for "Export failed: ".
    int Write(const QString& path);

    // The statement whose rows a section's sheet shows.
    static std::string SheetStatement(const ExportSection& section);

private:
    struct SheetColumn {
        QString caption;
        double width;
    };
    // What a section's sheet adds to the section: its header, one column per
    // cell of a row, and its own statement where its cells stand in another
    // order than the section's statement selects them.
    struct SheetForm {
        std::vector<SheetColumn> columns;
        std::string statement; // empty: the section's
    };

    // Everything but opening and closing the file: the eighteen sheets.
    void WriteWorkbook(ExcelWorkbook& workbook);

    void ExportStoryProfileToExcel(ExcelWorkbook& workbook);
    // A sheet of the section's statement, one row per result row. A database
    // failure is written on the sheet's first free row and the export goes on.
    void ExportRecordsToExcel(ExcelWorkbook& workbook, const ExportSection& section);
    static SheetForm SheetFormFor(const ExportSection& section);
    static QString SheetName(const ExportSection& section);
    // The cells of the current result row, in column order: QString for a
    // text cell, double for a number cell.
    QVariantList ReadCells(SQLite::Statement& row, const ExportSection& section);

    lxw_worksheet* AddSheetWithHeader(ExcelWorkbook& workbook, const QString& name,
                                      const std::vector<SheetColumn>& columns);

    SQLite::Database& mDB;
};
