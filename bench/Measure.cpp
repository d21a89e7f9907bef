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
    // Nothing freed is handed back by force before a run: the program never
    // does, and a forced trim of a heap full of list rows would make the next
    // run fault in every hole again. What the allocator keeps for reuse
    // counts in the peak, which can only overstate it.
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
