#include "ExportBench.h"

#include "BareWriters.h"
#include "ExportQueryFloor.h"
#include "RecordingCanvas.h"

#include "data/CurrentFile.h"
#include "export/ExcelExport.h"
#include "export/PdfExport.h"
#include "export/PdfExporter.h"
#include "export/WordExport.h"
#include "ui/common/FileDialog.h"

#include <SQLiteCpp/Database.h>

#include <QDir>

#include <memory>
#include <stdexcept>

namespace {

constexpr double kMaxRatio = 2;
constexpr double kMaxGrowth = 11;

} // namespace

ExportBench::Pair ExportBench::MeasureSize(bool large, const QString& extension,
                                           const Command& command, const Floor& floor) const
{
    const QString dataFile = QString::fromStdString(mFiles.Path(large));
    const QString exported =
        QDir(mOutFolder)
            .filePath(QStringLiteral("Export%1%2").arg(mFiles.Entries(large)).arg(extension));
    SQLite::Database db(mFiles.Path(large), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA foreign_keys = ON");
    db.exec("PRAGMA cache_size = -65536");

    Pair pair;
    pair.figure = MeasureMedian(mFiles.ExportRuns(large), [&] {
        FileDialog::setNextFileName(exported);
        bool done = false;
        const double ms =
            MillisecondsOf([&] { done = command(&db, dataFile, [](const QString&) {}); });
        if (!done)
            throw std::runtime_error("the export " + extension.toStdString() + " failed");
        return ms;
    });
    const std::function<void()> floorRun = floor(mFiles.Path(large), exported);
    pair.floor = MeasureMedian(mFiles.ExportRuns(large), [&] {
                     return MillisecondsOf(floorRun);
                 }).milliseconds;
    return pair;
}

ResultRow ExportBench::Measure(const std::string& name, const QString& extension,
                               const Command& command, const Floor& floor) const
{
    ResultRow row;
    row.name = name;
    const Pair small = MeasureSize(false, extension, command, floor);
    row.small = small.figure;
    row.smallFloor = small.floor;
    if (mFiles.exportsAtLarge) {
        const Pair large = MeasureSize(true, extension, command, floor);
        row.large = large.figure;
        row.largeFloor = large.floor;
    }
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
