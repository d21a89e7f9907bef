#pragma once

#include <QString>

namespace SQLite {
class Database;
}

// How one writer's export ended. Nothing a writer throws leaves the library:
// it comes back as one of these.
struct ExportReport {
    enum class Outcome { Written, Refused, Failed };
    Outcome outcome = Outcome::Failed;
    // Refused: the text shown as it stands; Failed: the reason, shown after
    // "Export failed: ".
    QString message;
    // How many cells the workbook holds cut to the most a cell can hold.
    int cutCells = 0;
};

// The three exports' writers, as the program reaches them: they live in a
// library of their own (with libqpdf, libzip, libxlsxwriter and what these
// pull in), which the program loads on its first export instead of at start.
// Each writes the whole mythfolio as one file at `path`; `displayName` is the
// data file's name as the file manager shows it.
struct ExportWriters {
    // The build the library belongs to. It stays the first member whatever
    // else changes, so that the program can tell another build's library
    // from its own before it reads or calls anything else of it.
    const char* build;

    using Writer = ExportReport (*)(SQLite::Database& db, const QString& displayName,
                                    const QString& path);
    Writer word;
    Writer excel;
    Writer pdf;
};

// The library's one visible symbol: its writers, found by this name.
extern "C" const ExportWriters MythfolioExportLibrary;
