#pragma once

#include <string>

// The two generated mythfolios every measurement runs on, and how many times
// each measurement is repeated.
struct BenchFiles {
    int smallEntries = 1000;
    int largeEntries = 10000;
    std::string small;
    std::string large;
    // A list or an editor takes well under a second, and a shared machine
    // makes single runs vary by a third, the short ones at N = 1,000 most:
    // eleven runs at both sizes keep the medians, and the growth between
    // them, steady.
    int runs = 11;
    int largeRuns = 11;
    // An export of 160,000 entries takes minutes, yet one run of it can be
    // a third off on a shared machine: three runs of it, and five of the
    // small export, whose median is what the growth is measured from.
    int exportRuns = 5;
    int largeExportRuns = 3;
    bool exportsAtLarge = true;

    const std::string& Path(bool isLarge) const { return isLarge ? large : small; }
    int Entries(bool isLarge) const { return isLarge ? largeEntries : smallEntries; }
    int Runs(bool isLarge) const { return isLarge ? largeRuns : runs; }
    int ExportRuns(bool isLarge) const { return isLarge ? largeExportRuns : exportRuns; }
};
