#pragma once

#include "BenchFiles.h"
#include "ResultTable.h"

#include <QtGlobal>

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
    Figure MeasureLoad(bool large) const;
    double MeasureLoadFloor(bool large) const;
    Figure MeasureReload(bool large, qint64 section) const;
    double MeasureReloadFloor(bool large, qint64 section) const;

    const BenchFiles& mFiles;
    winMain* mWindow;
};
