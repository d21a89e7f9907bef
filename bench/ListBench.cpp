#include "ListBench.h"

#include "ProgramStatements.h"
#include "SqliteFloor.h"

#include "data/MythfolioSupport.h"
#include "ui/common/FileDialog.h"
#include "ui/main/winMain.h"

#include <QApplication>
#include <QTabWidget>

#include <stdexcept>

namespace {

constexpr double kMaxRatio = 3;
constexpr double kMaxGrowth = 11;

// Lets the window lay out and paint what changed, as the event loop would
// right after the command.
void ShowChanges() { QCoreApplication::processEvents(); }

} // namespace

ListBench::ListBench(const BenchFiles& files) : mFiles(files), mWindow(winMain::instance())
{
    mWindow->resize(1200, 800);
    mWindow->show();
    ShowChanges();
}

Figure ListBench::MeasureLoad(bool large) const
{
    const QString path = QString::fromStdString(mFiles.Path(large));
    return MeasureMedian(mFiles.Runs(large), [&] {
        mWindow->CloseCurrentDatabase();
        ShowChanges();
        FileDialog::setNextFileName(path);
        const double ms = MillisecondsOf([&] {
            mWindow->LoadDataFile();
            ShowChanges();
        });
        if (!mWindow->mDB)
            throw std::runtime_error("the mythfolio did not load");
        return ms;
    });
}

double ListBench::MeasureLoadFloor(bool large) const
{
    return MeasureMedian(mFiles.Runs(large),
                         [&] {
                             return MillisecondsOf([&] {
                                 SqliteFloor sqlite(mFiles.Path(large));
                                 for (const ProgramStatements::SectionLoad& load :
                                      ProgramStatements::ListLoads())
                                     sqlite.StepThrough(load.sql);
                             });
                         })
        .milliseconds;
}

ResultRow ListBench::LoadFile() const
{
    ResultRow row;
    row.name = "Load file (16 lists of N rows)";
    row.small = MeasureLoad(false);
    row.smallFloor = MeasureLoadFloor(false);
    row.large = MeasureLoad(true);
    row.largeFloor = MeasureLoadFloor(true);
    row.maxRatio = kMaxRatio;
    row.maxGrowth = kMaxGrowth;
    return row;
}

Figure ListBench::MeasureReload(bool large, qint64 section) const
{
    FileDialog::setNextFileName(QString::fromStdString(mFiles.Path(large)));
    mWindow->LoadDataFile();
    // The section's own tab is in front, as after editing one of its entries.
    mWindow->tabSections->setCurrentIndex(int(section));
    ShowChanges();
    return MeasureMedian(mFiles.Runs(large), [&] {
        return MillisecondsOf([&] {
            mWindow->RefreshSection(section);
            ShowChanges();
        });
    });
}

double ListBench::MeasureReloadFloor(bool large, qint64 section) const
{
    SqliteFloor sqlite(mFiles.Path(large));
    const std::string& sql = ProgramStatements::ListLoad(section);
    return MeasureMedian(mFiles.Runs(large),
                         [&] { return MillisecondsOf([&] { sqlite.StepThrough(sql); }); })
        .milliseconds;
}

ResultRow ListBench::ReloadSection(qint64 section) const
{
    ResultRow row;
    row.name = "Reload " + MythfolioSupport::SectionPluralName(section).toStdString() + " (N rows)";
    row.small = MeasureReload(false, section);
    row.smallFloor = MeasureReloadFloor(false, section);
    row.large = MeasureReload(true, section);
    row.largeFloor = MeasureReloadFloor(true, section);
    row.maxRatio = kMaxRatio;
    row.maxGrowth = kMaxGrowth;
    return row;
}
