/*
 * Wraps the Word, Excel and PDF exporters as plain functions and publishes them, with the build
 * ID, as the library's one exported object. Each function runs its exporter through Reported,
 * which catches every exception and turns it into an ExportReport.
 */
#include "export/ExportWriters.h"

#include "export/ExcelExporter.h"
#include "export/ExportRefused.h"
#include "export/PdfExporter.h"
#include "export/WordExporter.h"

#include <exception>

namespace {

// Runs `write` and reports how it ended; `write` returns the number of cells
// it cut.
template <typename Write> ExportReport Reported(const Write& write)
{
    // The report starts as Failed, so a thrown std::exception or unknown object leaves it Failed
    // with only a message set.
    ExportReport report;
    try {
        report.cutCells = write();
        report.outcome = ExportReport::Outcome::Written;
    } catch (const ExportRefused& e) {
        report.outcome = ExportReport::Outcome::Refused;
        report.message = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        report.message = QString::fromUtf8(e.what());
    } catch (...) {
        report.message = QStringLiteral("unknown error");
    }
    return report;
}

ExportReport WriteWord(SQLite::Database& db, const QString& displayName, const QString& path)
{
    return Reported([&] {
        WordExporter(db, displayName).ExportToWord(path);
        // The Word export writes no workbook, so it reports zero cut cells.
        return 0;
    });
}

ExportReport WriteExcel(SQLite::Database& db, const QString&, const QString& path)
{
    return Reported([&] { return ExcelExporter(db).Write(path); });
}

ExportReport WritePdf(SQLite::Database& db, const QString& displayName, const QString& path)
{
    return Reported([&] {
        PdfExporter(db, displayName).Write(path);
        return 0;
    });
}

} // namespace

// C linkage and default visibility keep the name unmangled and visible, so the program can look up
// the object by name.
extern "C" __attribute__((visibility("default")))
const ExportWriters MythfolioExportLibrary{MYTHFOLIO_BUILD_ID, &WriteWord, &WriteExcel, &WritePdf};
