/*
 * Runs the Excel export through RunExport with the .xlsx extension and file type; the writer
 * builds an ExcelExporter on the open database and writes the workbook to the path RunExport hands
 * it.
 */
#include "app/ExcelExport.h"

#include "app/ExportCommand.h"
#include "data/FileTypeGroup1.h"
#include "export/ExcelExporter.h"

namespace ExcelExport {

bool Run(SQLite::Database* db, const QString& dataFilePath,
         const std::function<void(const QString&)>& setStatus)
{
    const ExportCommand command{QStringLiteral("Export Mythfolio to Excel"),
                                QStringLiteral(".xlsx"), FileTypeGroup1::Xlsx(),
                                QStringLiteral("Exported to Excel: ")};
    return RunExport(
        db, dataFilePath, command,
        [db](const QString& temporaryPath) { ExcelExporter(*db).Write(temporaryPath); }, setStatus);
}

} // namespace ExcelExport
