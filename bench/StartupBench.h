#pragma once

#include "ResultTable.h"

#include <vector>

// Start-up: from starting the program's process to the first frame of its
// main window, beside a bare Qt 6 program that shows one label in its main
// window, and beside the same program with its window empty, the three
// started in turns. Counted in instructions, which hold the target whatever
// the processor, and timed, which shows what a person waits on this one.
class StartupBench {
public:
    StartupBench(int runs, int counts) : mRuns(runs), mCounts(counts) {}

    // The instruction count beside the window with a label, which holds the
    // target, the same count beside the empty window, then the wall times
    // beside each, for reference.
    std::vector<ResultRow> Startup() const;

private:
    int mRuns;
    int mCounts;
};
