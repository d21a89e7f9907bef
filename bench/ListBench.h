#pragma once

#include "BenchFiles.h"
#include "ResultTable.h"

#include <QtGlobal>

#include <vector>

class winMain;

// The main window's section lists: loading a file (from the file chosen in
// File > Load Mythfolio to all sixteen lists filled and on screen) and
// reloading one section (what follows every save), beside the same SELECTs
// stepped through by SQLite alone.
class ListBench {
public:
    explicit ListBench(const BenchFiles& files);

    ResultRow LoadFile() const;
    ResultRow ReloadSection(qint64 section) const;

private:
    // One timed run each, in milliseconds.
    double LoadOnce(bool large) const;
    double LoadFloorOnce(bool large) const;
    double ReloadFloorOnce(bool large, qint64 section) const;
    // The figure and the floor of reloading `section` in the file of one size.
    std::vector<Figure> MeasureReload(bool large, qint64 section) const;

    const BenchFiles& mFiles;
    winMain* mWindow;
};
