// mythfolio_bench: how long the commands of a large mythfolio keep the window
// waiting, each beside what SQLite and the bare writers need for the same
// work. Run with `make bench`.

#include "BenchFiles.h"
#include "EditorBench.h"
#include "ExportBench.h"
#include "ListBench.h"
#include "Measure.h"
#include "MythfolioGenerator.h"
#include "PeakMemory.h"
#include "ResultTable.h"
#include "SqliteFloor.h"
#include "StartupBench.h"

#include "app/ProcessMemory.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void GenerateFiles(const QTemporaryDir& folder, BenchFiles& files)
{
    for (bool large : {false, true}) {
        const QString path =
            folder.filePath(QStringLiteral("Bench%1.Mythfolio").arg(files.Entries(large)));
        const double ms = MillisecondsOf([&] { GenerateMythfolio(path, files.Entries(large)); });
        std::printf(
            "Generated %s: %d entries in each of the 16 sections, %d entry links (%.0f ms)\n",
            qPrintable(QDir::toNativeSeparators(path)), files.Entries(large), files.Entries(large),
            ms);
        (large ? files.large : files.small) = path.toStdString();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The allocator set as the program sets it, so figures and floors are
    // what the program shows.
    ProcessMemory::KeepFreedMemoryForReuse();
    // Nothing of the benchmark needs a screen; the same platform as the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);

    BenchFiles files;
    // A start takes a fifth of a second, and its figure and floor both wait
    // on the X server and the window manager: 21 starts of each keep the
    // ratio steady. Callgrind counts a start's instructions alike each time
    // but for the order of the window system's events: 3 counts of each.
    int startupRuns = 21;
    int startupCounts = 3;
    std::string only;
    bool keep = false;
    for (int arg = 1; arg < argc; ++arg)
        if (std::strcmp(argv[arg], "--quick") == 0)
            files.runs = files.largeRuns = files.exportRuns = startupRuns = startupCounts = 1;
        else if (std::strcmp(argv[arg], "--small-exports") == 0)
            files.exportsAtLarge = false;
        else if (std::strcmp(argv[arg], "--keep") == 0)
            keep = true; // leave the generated and exported files for a look
        else if (std::strcmp(argv[arg], "--only") == 0 && arg + 1 < argc)
            only = argv[++arg]; // startup, lists, editors, word, excel or pdf

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "No temporary folder: %s\n", qPrintable(folder.errorString()));
        return 2;
    }
    folder.setAutoRemove(!keep);
    GenerateFiles(folder, files);
    std::printf("Median of %d runs (N = %d) and %d runs (N = %d); exports %d and %d runs; times "
                "in milliseconds, instructions in millions.\n",
                files.runs, files.smallEntries, files.largeRuns, files.largeEntries,
                files.exportRuns, files.largeExportRuns);
    std::fflush(stdout);

    ResultTable table;
    const auto wanted = [&](const char* group) { return only.empty() || only == group; };
    if (wanted("startup"))
        for (const ResultRow& row : StartupBench(startupRuns, startupCounts).Startup())
            table.Add(row);
    if (wanted("lists")) {
        const ListBench lists(files);
        table.Add(lists.LoadFile());
        table.Add(lists.ReloadSection(0));
        table.Add(lists.ReloadSection(2));
        table.Add(lists.ReloadSection(8));
    }
    if (wanted("editors")) {
        const EditorBench editors(files);
        table.Add(editors.CharacterEditor());
        table.Add(editors.LocationEditor());
        table.Add(editors.InteractionEditor());
    }
    const ExportBench exports(files, folder.path());
    if (wanted("word"))
        table.Add(exports.Word());
    if (wanted("excel"))
        table.Add(exports.Excel());
    if (wanted("pdf"))
        table.Add(exports.Pdf());

    table.Print(files.smallEntries, files.largeEntries);
    // The floors keep their own data (the recorded PDF lines, the zipped
    // XML), so the whole run needs more than any one figure.
    std::printf("\nPeak memory of the whole run, the floors' own data included: %.0f MB (target: "
                "every figure at N = %d under %.0f MB)\n",
                PeakMemory::ProcessMegabytes(), files.largeEntries, ResultTable::kMaxPeakMegabytes);
    std::printf("Targets: %s\n", table.TargetsSummary().c_str());
    return 0;
}
