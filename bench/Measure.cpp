#include "Measure.h"

#include "PeakMemory.h"

#include <algorithm>
#include <chrono>
#include <vector>

double MillisecondsOf(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

Figure MeasureMedian(int runs, const std::function<double()>& timedRun)
{
    std::vector<double> times;
    Figure figure;
    // Once per figure, not per run: a run reuses what the one before freed,
    // as the program does from one command to the next.
    PeakMemory::ReleaseFreedMemory();
    for (int run = 0; run < runs; ++run) {
        PeakMemory::Reset();
        times.push_back(timedRun());
        figure.peakMegabytes = std::max(figure.peakMegabytes, PeakMemory::Megabytes());
    }
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    figure.milliseconds =
        times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2.0;
    return figure;
}
