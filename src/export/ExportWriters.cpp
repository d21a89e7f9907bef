#include "export/ExportWriters.h"

#include "export/ExcelExporter.h"
#include "export/PdfExporter.h"
#include "export/WordExporter.h"

namespace {

void WriteWord(SQLite::Database& db, const QString& displayName, const QString& path)
{
    WordExporter(db, displayName).ExportToWord(path);
}

void WriteExcel(SQLite::Database& db, const QString&, const QString& path)
{
    ExcelExporter(db).Write(path);
}

void WritePdf(SQLite::Database& db, const QString& displayName, const QString& path)
{
    PdfExporter(db, displayName).Write(path);
}

} // namespace

extern "C" const ExportWriters* MythfolioExportWriters()
{
    static const ExportWriters writers{&WriteWord, &WriteExcel, &WritePdf};
    return &writers;
}
