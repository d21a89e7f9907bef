#pragma once

#include "ResultTable.h"

// Start-up: from starting the program's process to the first frame of its
// main window, beside a bare Qt 6 program that shows one empty main window,
// the two started in turns.
class StartupBench {
public:
    explicit StartupBench(int runs) : mRuns(runs) {}

    ResultRow Startup() const;

private:
    int mRuns;
};
