#pragma once

#include "Measure.h"

#include <optional>
#include <string>
#include <vector>

// One line of the benchmark table: a figure beside its floor (the same work
// done by SQLite and the bare writers alone) at N = 1,000 and N = 10,000.
struct ResultRow {
    std::string name;
    std::string unit = "ms"; // of the figures; the name says so where it is not ms
    Figure small;            // N = 1,000
    double smallFloor = 0;
    std::optional<Figure> large; // N = 10,000
    double largeFloor = 0;

    // Targets; a ratio target applies at N = 10,000 unless `ratioAtEveryN`.
    double maxRatio = 0;
    bool ratioAtEveryN = false;
    double maxGrowth = 0;            // 0: no growth target
    double maxLargeMilliseconds = 0; // 0: no time target

    // Printed under the table: how the figures were taken, where the columns
    // do not say.
    std::string note;
    // Why the figures could not be taken; empty when they were. A row that
    // was not measured holds none of its targets, and shows no figures.
    std::string unmeasured;

    // Takes the figures measured as: the figure and its floor at N = 1,000,
    // then, where measured, the figure and its floor at N = 10,000.
    void SetMeasured(const std::vector<Figure>& figures);
};

// Collects the rows and prints them with their ratios, growth, peak memory
// and which targets hold; a row without targets stands as a reference for
// the row above it.
class ResultTable {
public:
    static constexpr double kMaxPeakMegabytes = 600;

    void Add(const ResultRow& row);
    void Print(int smallEntries, int largeEntries) const;
    // "all hold", or which targets did not.
    std::string TargetsSummary() const;

private:
    std::vector<std::string> MissedTargets(const ResultRow& row) const;
    // "hold", the targets missed, or that the row has none.
    std::string Verdict(const ResultRow& row) const;

    std::vector<ResultRow> mRows;
};
