#pragma once

#include <QString>

namespace SQLite {
class Database;
}

// The three exports' writers, as the program reaches them: they live in a
// library of their own (with libqpdf, libzip, libxlsxwriter and what these
// pull in), which the program loads on its first export instead of at start.
// Each writes the whole mythfolio as one file at `path`; `displayName` is the
// data file's name as the file manager shows it. A failure is thrown as by
// the exporters themselves.
struct ExportWriters {
    using Writer = void (*)(SQLite::Database& db, const QString& displayName, const QString& path);
    Writer word;
    Writer excel;
    Writer pdf;
};

// The library's one entry point, found by this name.
extern "C" const ExportWriters* MythfolioExportWriters();
