/*
 * Runs File > Export To PDF through RunExport, handing it the dialog title, the ".pdf" extension,
 * the file type and the status prefix, and a writer that fills the temporary path it is given.
 */
#include "app/PdfExport.h"

#include "app/ExportCommand.h"
#include "data/CurrentFile.h"
#include "data/FileTypeGroup1.h"
#include "export/PdfExporter.h"

namespace PdfExport {

bool Run(SQLite::Database* db, const QString& dataFilePath,
         const std::function<void(const QString&)>& setStatus)
{
    const ExportCommand command{QStringLiteral("Export Mythfolio to PDF"), QStringLiteral(".pdf"),
                                FileTypeGroup1::Pdf(), QStringLiteral("Exported to PDF: ")};
    return RunExport(
        db, dataFilePath, command,
        [db, dataFilePath](const QString& temporaryPath) {
            // Builds the exporter from the connection, which it dereferences, and the data file's
            // name as the file manager shows it.
            PdfExporter(*db, CurrentFile::DisplayName(dataFilePath)).Write(temporaryPath);
        },
        setStatus);
}

} // namespace PdfExport
