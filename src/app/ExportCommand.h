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
// complete document at the path it is given, beside the target, and only
// then puts it in place of the target. A failure leaves any old file at the
// target as it was, removes what the export wrote, leaves the status line
// alone and is shown in a message box. Returns true when the target holds
// the new document.
bool RunExport(SQLite::Database* db, const QString& dataFilePath, const ExportCommand& command,
               const std::function<void(const QString& workPath)>& write,
               const StatusSink& setStatus);
