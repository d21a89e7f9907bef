/*
 * Holds the benchmark rows, prints progress as each row is added and the full table at the end,
 * and judges each row against its targets. The ratio, growth, time and peak checks come from
 * MissedTargets. Verdict turns them into the last column, and TargetsSummary turns them into one
 * line for the whole run. Rows that were not measured are shown without figures and never count as
 * missing a target.
 */
#include "ResultTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// A floor of zero gives a ratio of 0, which passes any ratio target instead of dividing by zero.
double Ratio(double figure, double floor) { return floor > 0 ? figure / floor : 0; }

std::string Number(double value, const char* format)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The width of one N's cells: figure, floor and ratio.
constexpr int kCellsWidth = 27;

// %9.1f, a space, %9.1f, a space and %6.2f with its x make 9+1+9+1+6+1 = 27 characters, the
// kCellsWidth the header pads to.
std::string Cells(const Figure& figure, double floor)
{
    char text[64];
    std::snprintf(text, sizeof text, "%9.1f %9.1f %6.2fx", figure.value, floor,
                  Ratio(figure.value, floor));
    return text;
}

// A row is judged when it has a ratio target or a figure at N = 10,000, which the peak limit
// applies to; any other row is a reference.
bool HasTargets(const ResultRow& row)
{
    // Every figure at N = 10,000 has the peak memory target.
    return row.maxRatio > 0 || row.large;
}

int NameWidth(const std::vector<ResultRow>& rows, const char* heading)
{
    std::size_t width = std::strlen(heading);
    for (const ResultRow& row : rows)
        width = std::max(width, row.name.size());
    return int(width);
}

} // namespace

void ResultRow::SetMeasured(const std::vector<Figure>& figures)
{
    // at() throws when fewer than two figures come; the figures at N = 10,000 are taken only when
    // four or more are there.
    small = figures.at(0);
    smallFloor = figures.at(1).value;
    if (figures.size() >= 4) {
        large = figures[2];
        largeFloor = figures[3].value;
    }
}

void ResultTable::Add(const ResultRow& row)
{
    mRows.push_back(row);
    // Progress, for a run that takes minutes.
    if (!row.unmeasured.empty()) {
        std::fprintf(stderr, "%s: not measured: %s\n", row.name.c_str(), row.unmeasured.c_str());
        return;
    }
    const char* unit = row.unit.c_str();
    std::fprintf(stderr, "%s: %.1f %s (floor %.1f)", row.name.c_str(), row.small.value, unit,
                 row.smallFloor);
    if (row.large)
        std::fprintf(stderr, ", %.1f %s (floor %.1f)", row.large->value, unit, row.largeFloor);
    std::fprintf(stderr, "\n");
}

std::vector<std::string> ResultTable::MissedTargets(const ResultRow& row) const
{
    std::vector<std::string> missed;
    const std::string ratioText = "ratio <= " + Number(row.maxRatio, "%g");
    if (row.maxRatio > 0) {
        // Example: with maxRatio 2, a small figure of 30 ms on a 10 ms floor gives ratio 3 and
        // misses, but only when ratioAtEveryN is set or no large figure was taken.
        if ((row.ratioAtEveryN || !row.large) &&
            Ratio(row.small.value, row.smallFloor) > row.maxRatio)
            missed.push_back(ratioText + " at small N");
        if (row.large && Ratio(row.large->value, row.largeFloor) > row.maxRatio)
            missed.push_back(ratioText + " at large N");
    }
    if (!row.large)
        return missed;
    // Growth is the large figure over the small one: 12 ms at 1,000 and 120 ms at 10,000 give 10x.
    if (row.maxGrowth > 0 && Ratio(row.large->value, row.small.value) > row.maxGrowth)
        missed.push_back("growth <= " + Number(row.maxGrowth, "%.0f") + "x");
    if (row.maxLargeMilliseconds > 0 && row.large->value > row.maxLargeMilliseconds)
        missed.push_back("time < " + Number(row.maxLargeMilliseconds, "%.0f") + " ms");
    if (row.large->peakMegabytes > kMaxPeakMegabytes)
        missed.push_back("peak < " + Number(kMaxPeakMegabytes, "%.0f") + " MB");
    return missed;
}

std::string ResultTable::Verdict(const ResultRow& row) const
{
    if (!row.unmeasured.empty())
        return "NOT MEASURED: " + row.unmeasured;
    if (!HasTargets(row))
        return "reference, no target";
    const std::vector<std::string> missed = MissedTargets(row);
    // With nothing missed the verdict reads hold; otherwise each missed target follows, ended by a
    // semicolon.
    std::string verdict = missed.empty() ? "hold" : "MISSED:";
    for (const std::string& target : missed)
        verdict += " " + target + ";";
    return verdict;
}

void ResultTable::Print(int smallEntries, int largeEntries) const
{
    const char* heading = "measurement (ms)";
    // The name column is as wide as the longest name or the heading, whichever is wider.
    const int nameWidth = NameWidth(mRows, heading);
    std::printf("\n%-*s | %-*s | %-*s | %7s | %8s |\n", nameWidth, "", kCellsWidth,
                ("N = " + std::to_string(smallEntries)).c_str(), kCellsWidth,
                ("N = " + std::to_string(largeEntries)).c_str(), "", "peak");
    std::printf("%-*s | %9s %9s %7s | %9s %9s %7s | %7s | %8s | %s\n", nameWidth, heading, "figure",
                "floor", "ratio", "figure", "floor", "ratio", "growth", "MB", "targets");
    const std::string noCells(kCellsWidth, ' ');
    for (const ResultRow& row : mRows) {
        const bool measured = row.unmeasured.empty();
        const std::string small = measured ? Cells(row.small, row.smallFloor) : noCells;
        const std::string large =
            measured && row.large ? Cells(*row.large, row.largeFloor) : noCells;
        const std::string growth = measured && row.large
                                       ? Number(Ratio(row.large->value, row.small.value), "%6.2fx")
                                       : std::string("");
        // A count taken under callgrind has no peak of the program's own.
        const double peak = row.large ? row.large->peakMegabytes : row.small.peakMegabytes;
        const std::string peakText = peak > 0 ? Number(peak, "%.0f") : std::string();
        std::printf("%-*s | %s | %s | %7s | %8s | %s\n", nameWidth, row.name.c_str(), small.c_str(),
                    large.c_str(), growth.c_str(), peakText.c_str(), Verdict(row).c_str());
    }
    for (const ResultRow& row : mRows)
        if (!row.note.empty())
            std::printf("\n%s: %s.\n", row.name.c_str(), row.note.c_str());
}

std::string ResultTable::TargetsSummary() const
{
    bool missed = false;
    bool unmeasured = false;
    for (const ResultRow& row : mRows) {
        unmeasured = unmeasured || !row.unmeasured.empty();
        // Unmeasured rows count only as not measured, never as missed. A row without targets gives
        // an empty list and so passes.
        missed = missed || (row.unmeasured.empty() && !MissedTargets(row).empty());
    }
    if (missed && unmeasured)
        return "some MISSED, some not measured";
    if (missed)
        return "some MISSED";
    return unmeasured ? "some not measured" : "all hold";
}
