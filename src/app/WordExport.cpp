/*
 * Runs File > Export To Word through RunExport, handing it the dialog title, the ".docx"
 * extension, the file type and the status prefix, and a writer that fills the temporary path it is
 * given.
 */
#include "app/WordExport.h"

#include "app/ExportCommand.h"
#include "data/CurrentFile.h"
#include "data/FileTypeGroup1.h"
#include "export/WordExporter.h"

namespace WordExport {

bool Run(SQLite::Database* db, const QString& dataFilePath,
         const std::function<void(const QString&)>& setStatus)
{
    const ExportCommand command{QStringLiteral("Export Mythfolio to Word"), QStringLiteral(".docx"),
                                FileTypeGroup1::Docx(), QStringLiteral("Exported to Word: ")};
    return RunExport(
        db, dataFilePath, command,
        [db, &dataFilePath](const QString& temporaryPath) {
            // Dereferences the connection to build the exporter, which then writes the whole
            // mythfolio to the temporary path.
            WordExporter(*db, CurrentFile::DisplayName(dataFilePath)).ExportToWord(temporaryPath);
        },
        setStatus);
}

} // namespace WordExport
