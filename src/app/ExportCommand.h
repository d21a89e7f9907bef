#pragma once

#include "export/ExportRefused.h"

#include <QString>

#include <functional>

struct FileType;

namespace SQLite {
class Database;
}

// What differs between the three exports of the File menu.
struct ExportCommand {
    QString dialogTitle; // "Export Mythfolio to Word"
    QString extension;   // ".docx"
    const FileType* fileType = nullptr;
    QString successPrefix; // "Exported to Word: "
};

using StatusSink = std::function<void(const QString& status)>;

// File > Export To Word, To Excel and To PDF: each writes the whole open
// mythfolio as one file, the way RunExport runs it.
namespace WordExport {
bool Run(SQLite::Database* db, const QString& dataFilePath, const StatusSink& setStatus);
}
namespace ExcelExport {
bool Run(SQLite::Database* db, const QString& dataFilePath, const StatusSink& setStatus);
}
namespace PdfExport {
bool Run(SQLite::Database* db, const QString& dataFilePath, const StatusSink& setStatus);
}

// Runs one export the way every export of the File menu runs: refuses
// without an open mythfolio, asks for the target, has `write` produce the
// complete document in a temporary file, and only then replaces the target
// with it. A failure leaves any old file at the target as it was, removes the
// temporary file, leaves the status line alone and is shown in a message box.
// Returns true when the target holds the new document.
bool RunExport(SQLite::Database* db, const QString& dataFilePath, const ExportCommand& command,
               const std::function<void(const QString& temporaryPath)>& write,
               const StatusSink& setStatus);

// Replaces `target` with the bytes of `source` through QSaveFile (falling back
// to writing the target in place where its folder allows no new file).
// Throws std::runtime_error with the message the export shows.
void PlaceExportedFile(const QString& source, const QString& target);
