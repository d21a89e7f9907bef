#pragma once

#include <QString>

#include <vector>

// Reads a finished .xlsx back, as a spreadsheet program would, to tell
// whether the file holds the whole workbook: the library that writes it
// copies its parts through temporary files without looking at whether the
// copies worked, so a workbook it calls written can come out cut short.
namespace WorkbookReadBack {

// What a worksheet must hold: its name on the tab and its rows.
struct ExpectedSheet {
    QString name;
    unsigned long long rows = 0;
};

// Empty where the package at `path` opens, every part inflates whole and is
// well-formed XML, and it holds the worksheets of `sheets`, in order, with
// as many rows each; otherwise what is wrong, in a writer's words.
QString FindFault(const QString& path, const std::vector<ExpectedSheet>& sheets);

} // namespace WorkbookReadBack
