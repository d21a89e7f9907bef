#include "ResultTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

double Ratio(double figure, double floor) { return floor > 0 ? figure / floor : 0; }

std::string Number(double value, const char* format)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The width of one N's cells: figure, floor and ratio.
constexpr int kCellsWidth = 27;

std::string Cells(const Figure& figure, double floor)
{
    char text[64];
    std::snprintf(text, sizeof text, "%9.1f %9.1f %6.2fx", figure.milliseconds, floor,
                  Ratio(figure.milliseconds, floor));
    return text;
}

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
    small = figures.at(0);
    smallFloor = figures.at(1).milliseconds;
    if (figures.size() >= 4) {
        large = figures[2];
        largeFloor = figures[3].milliseconds;
    }
}

void ResultTable::Add(const ResultRow& row)
{
    mRows.push_back(row);
    // Progress, for a run that takes minutes.
    std::fprintf(stderr, "%s: %.1f ms (floor %.1f)", row.name.c_str(), row.small.milliseconds,
                 row.smallFloor);
    if (row.large)
        std::fprintf(stderr, ", %.1f ms (floor %.1f)", row.large->milliseconds, row.largeFloor);
    std::fprintf(stderr, "\n");
}

std::vector<std::string> ResultTable::MissedTargets(const ResultRow& row) const
{
    std::vector<std::string> missed;
    const std::string ratioText = "ratio <= " + Number(row.maxRatio, "%g");
    if (row.maxRatio > 0) {
        if ((row.ratioAtEveryN || !row.large) &&
            Ratio(row.small.milliseconds, row.smallFloor) > row.maxRatio)
            missed.push_back(ratioText + " at small N");
        if (row.large && Ratio(row.large->milliseconds, row.largeFloor) > row.maxRatio)
            missed.push_back(ratioText + " at large N");
    }
    if (!row.large)
        return missed;
    if (row.maxGrowth > 0 && Ratio(row.large->milliseconds, row.small.milliseconds) > row.maxGrowth)
        missed.push_back("growth <= " + Number(row.maxGrowth, "%.0f") + "x");
    if (row.maxLargeMilliseconds > 0 && row.large->milliseconds > row.maxLargeMilliseconds)
        missed.push_back("time < " + Number(row.maxLargeMilliseconds, "%.0f") + " ms");
    if (row.large->peakMegabytes > kMaxPeakMegabytes)
        missed.push_back("peak < " + Number(kMaxPeakMegabytes, "%.0f") + " MB");
    return missed;
}

std::string ResultTable::Verdict(const ResultRow& row) const
{
    if (!HasTargets(row))
        return "reference, no target";
    const std::vector<std::string> missed = MissedTargets(row);
    std::string verdict = missed.empty() ? "hold" : "MISSED:";
    for (const std::string& target : missed)
        verdict += " " + target + ";";
    return verdict;
}

void ResultTable::Print(int smallEntries, int largeEntries) const
{
    const char* heading = "measurement (ms)";
    const int nameWidth = NameWidth(mRows, heading);
    std::printf("\n%-*s | %-*s | %-*s | %7s | %8s |\n", nameWidth, "", kCellsWidth,
                ("N = " + std::to_string(smallEntries)).c_str(), kCellsWidth,
                ("N = " + std::to_string(largeEntries)).c_str(), "", "peak");
    std::printf("%-*s | %9s %9s %7s | %9s %9s %7s | %7s | %8s | %s\n", nameWidth, heading, "figure",
                "floor", "ratio", "figure", "floor", "ratio", "growth", "MB", "targets");
    for (const ResultRow& row : mRows) {
        const std::string large =
            row.large ? Cells(*row.large, row.largeFloor) : std::string(kCellsWidth, ' ');
        const std::string growth =
            row.large ? Number(Ratio(row.large->milliseconds, row.small.milliseconds), "%6.2fx")
                      : std::string("");
        const double peak = row.large ? row.large->peakMegabytes : row.small.peakMegabytes;
        std::printf("%-*s | %s | %s | %7s | %8.0f | %s\n", nameWidth, row.name.c_str(),
                    Cells(row.small, row.smallFloor).c_str(), large.c_str(), growth.c_str(), peak,
                    Verdict(row).c_str());
    }
    for (const ResultRow& row : mRows)
        if (!row.note.empty())
            std::printf("\n%s: %s.\n", row.name.c_str(), row.note.c_str());
}

bool ResultTable::AllTargetsHold() const
{
    for (const ResultRow& row : mRows)
        if (!MissedTargets(row).empty())
            return false;
    return true;
}
