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

double ListBench::LoadOnce(bool large) const
{
    mWindow->CloseCurrentDatabase();
    ShowChanges();
    FileDialog::setNextFileName(QString::fromStdString(mFiles.Path(large)));
    const double ms = MillisecondsOf([&] {
        mWindow->LoadDataFile();
        ShowChanges();
    });
    if (!mWindow->mDB)
        throw std::runtime_error("the mythfolio did not load");
    return ms;
}

double ListBench::LoadFloorOnce(bool large) const
{
    return MillisecondsOf([&] {
        SqliteFloor sqlite(mFiles.Path(large));
        for (const ProgramStatements::SectionLoad& load : ProgramStatements::ListLoads())
            sqlite.StepThrough(load.sql);
    });
}

ResultRow ListBench::LoadFile() const
{
    const std::vector<Figure> figures =
        MeasureInterleaved({{mFiles.Runs(false), [this] { return LoadOnce(false); }},
                            {mFiles.Runs(false), [this] { return LoadFloorOnce(false); }},
                            {mFiles.Runs(true), [this] { return LoadOnce(true); }},
                            {mFiles.Runs(true), [this] { return LoadFloorOnce(true); }}});
    ResultRow row;
    row.name = "Load file (16 lists of N rows)";
    row.SetMeasured(figures);
    row.maxRatio = kMaxRatio;
    row.maxGrowth = kMaxGrowth;
    return row;
}

std::vector<Figure> ListBench::MeasureReload(bool large, qint64 section) const
{
    // The file open with the section's own tab in front, as after editing
    // one of its entries; each reload follows the one before, as a writer's
    // saves do.
    LoadOnce(large);
    mWindow->tabSections->setCurrentIndex(int(section));
    ShowChanges();
    return MeasureInterleaved(
        {{mFiles.Runs(large),
          [=] {
              return MillisecondsOf([=] {
                  mWindow->RefreshSection(section);
                  ShowChanges();
              });
          }},
         {mFiles.Runs(large), [=] { return ReloadFloorOnce(large, section); }}});
}

double ListBench::ReloadFloorOnce(bool large, qint64 section) const
{
    // As in the window, the statement runs on a connection that has read
    // the section before.
    SqliteFloor sqlite(mFiles.Path(large));
    const std::string& sql = ProgramStatements::ListLoad(section);
    sqlite.StepThrough(sql);
    return MillisecondsOf([&] { sqlite.StepThrough(sql); });
}

ResultRow ListBench::ReloadSection(qint64 section) const
{
    // The sizes one after the other: switching files between runs would
    // time reloads that follow a load rather than a reload.
    std::vector<Figure> figures = MeasureReload(false, section);
    const std::vector<Figure> large = MeasureReload(true, section);
    figures.insert(figures.end(), large.begin(), large.end());
    ResultRow row;
    row.name = "Reload " + MythfolioSupport::SectionPluralName(section).toStdString() + " (N rows)";
    row.SetMeasured(figures);
    row.maxRatio = kMaxRatio;
    row.maxGrowth = kMaxGrowth;
    return row;
}
