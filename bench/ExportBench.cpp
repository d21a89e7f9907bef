#include "ExportBench.h"

#include "BareWriters.h"
#include "ExportQueryFloor.h"
#include "RecordingCanvas.h"

#include "app/ExportCommand.h"
#include "data/CurrentFile.h"
#include "export/PdfExporter.h"
#include "ui/common/FileDialog.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>

#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr double kMaxRatio = 2;
constexpr double kMaxGrowth = 11;

} // namespace

ResultRow ExportBench::Measure(const std::string& name, const QString& extension,
                               const Command& command, const Floor& floor) const
{
    // The command's figure and its floor in turns, the two sizes in turns:
    // an export takes minutes, and a shared machine's speed drifts over
    // them. Each floor run takes what its bare writer needs from the export
    // just written (untimed) and lets it go again.
    std::vector<std::unique_ptr<SQLite::Database>> connections;
    std::vector<Timed> measurements;
    for (const bool large : {false, true}) {
        if (large && !mFiles.exportsAtLarge)
            break;
        const std::string mythfolio = mFiles.Path(large);
        const QString dataFile = QString::fromStdString(mythfolio);
        const QString exported =
            QDir(mOutFolder)
                .filePath(QStringLiteral("Export%1%2").arg(mFiles.Entries(large)).arg(extension));
        connections.push_back(
            std::make_unique<SQLite::Database>(mythfolio, SQLite::OPEN_READWRITE));
        SQLite::Database* db = connections.back().get();
        db->exec("PRAGMA foreign_keys = ON");
        db->exec("PRAGMA cache_size = -65536");
        const int runs = mFiles.ExportRuns(large);
        measurements.push_back(
            {runs, [=] {
                 // Each run writes a new file, without the question whether
                 // to replace the last run's.
                 QFile::remove(exported);
                 FileDialog::setNextFileName(exported);
                 bool done = false;
                 const double ms =
                     MillisecondsOf([&] { done = command(db, dataFile, [](const QString&) {}); });
                 if (!done)
                     throw std::runtime_error("the export " + extension.toStdString() + " failed");
                 return ms;
             }});
        measurements.push_back({runs, [=] {
                                    const double ms = MillisecondsOf(floor(mythfolio, exported));
                                    // The floor's data (all the lines of the PDF, the
                                    // zipped XML) is handed back to the system, so that
                                    // the figure after it does not count it in its peak.
                                    malloc_trim(0);
                                    return ms;
                                }});
    }
    const std::vector<Figure> figures = MeasureInterleaved(measurements);

    ResultRow row;
    row.name = name;
    row.SetMeasured(figures);
    row.maxRatio = kMaxRatio;
    row.ratioAtEveryN = true;
    row.maxGrowth = kMaxGrowth;
    return row;
}

ResultRow ExportBench::Word() const
{
    return Measure("Export to Word", QStringLiteral(".docx"), WordExport::Run,
                   [this](const std::string& mythfolio, const QString& exported) {
                       auto queries = std::make_shared<ExportQueryFloor>(mythfolio);
                       auto entries = std::make_shared<BareWriters::ZipEntries>(
                           BareWriters::ReadZip(exported));
                       const QString target = QDir(mOutFolder).filePath("Floor.docx");
                       return [=] {
                           queries->Run(false, nullptr);
                           BareWriters::WriteZip(*entries, target);
                       };
                   });
}

ResultRow ExportBench::Excel() const
{
    return Measure("Export to Excel", QStringLiteral(".xlsx"), ExcelExport::Run,
                   [this](const std::string& mythfolio, const QString&) {
                       auto queries = std::make_shared<ExportQueryFloor>(mythfolio);
                       const QString target = QDir(mOutFolder).filePath("Floor.xlsx");
                       const QString folder = mOutFolder;
                       return [=] { BareWriters::WriteWorkbook(*queries, target, folder); };
                   });
}

ResultRow ExportBench::Pdf() const
{
    return Measure("Export to PDF", QStringLiteral(".pdf"), PdfExport::Run,
                   [this](const std::string& mythfolio, const QString&) {
                       auto queries = std::make_shared<ExportQueryFloor>(mythfolio);
                       // The lines the export draws, recorded once, untimed.
                       SQLite::Database db(mythfolio, SQLite::OPEN_READONLY);
                       auto canvas = std::make_shared<RecordingCanvas>();
                       PdfExporter(db, CurrentFile::DisplayName(QString::fromStdString(mythfolio)))
                           .WriteDocument(*canvas);
                       const QString target = QDir(mOutFolder).filePath("Floor.pdf");
                       return [=] {
                           queries->Run(false, nullptr);
                           BareWriters::DrawLines(canvas->Lines(), target);
                       };
                   });
}
