#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Reads a finished .xlsx back, as a spreadsheet program would, to tell
// whether the file holds the whole workbook: the library that writes it
// copies its parts through temporary files without looking at whether the
// copies worked, so a workbook it calls written can come out cut short.
namespace WorkbookReadBack {

// What a worksheet must hold: its name on the tab, its rows, and the bytes
// of its rows as they were written, by their length and checksum (zlib's
// crc32), which its <sheetData> element holds and nothing else.
struct ExpectedSheet {
    QString name;
    unsigned long long rows = 0;
    unsigned long long rowsSize = 0;
    std::uint32_t rowsCrc = 0;
};

// Empty where the package at `path` opens, every part inflates whole and is
// well-formed XML, and it holds the worksheets of `sheets`, in order, each
// with as many rows, written byte for byte as they were; otherwise what is
// wrong, in a writer's words.
QString FindFault(const QString& path, const std::vector<ExpectedSheet>& sheets);

} // namespace WorkbookReadBack
