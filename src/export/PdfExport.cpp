/*
 * Starts the PDF export through RunExport with its dialog title, the .pdf extension, the PDF file
 * type and the status prefix.
 */
#include "export/PdfExport.h"

#include "data/FileTypeGroup1.h"
#include "export/ExportCommand.h"

namespace PdfExport {

bool Run(SQLite::Database* db, const QString& dataFilePath,
         const std::function<void(const QString&)>& setStatus)
{
    const ExportCommand command{QStringLiteral("Export Mythfolio to PDF"), QStringLiteral(".pdf"),
                                FileTypeGroup1::Pdf(), QStringLiteral("Exported to PDF: ")};
    // This callback never returns normally: it always throws ExportRefused with a fixed message.
    return RunExport(db, dataFilePath, command,
                     [](const QString&) { throw ExportRefused("Unable to create the PDF document."); },
                     setStatus);
}

} // namespace PdfExport
