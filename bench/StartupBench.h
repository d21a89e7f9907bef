#pragma once

#include "ResultTable.h"

#include <vector>

// Start-up: from starting the program's process to the first frame of its
// main window, beside a bare Qt 6 program that shows one label in its main
// window, and beside the same program with its window empty, the three
// started in turns.
class StartupBench {
public:
    explicit StartupBench(int runs) : mRuns(runs) {}

    // The figure beside the window with a label, which holds the target, then
    // the same figure beside the empty window, for reference.
    std::vector<ResultRow> Startup() const;

private:
    int mRuns;
};
