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

std::vector<Figure> MeasureInterleaved(const std::vector<Timed>& measurements)
{
    std::vector<std::vector<double>> times(measurements.size());
    std::vector<Figure> figures(measurements.size());
    // Nothing the program freed is handed back by force before a run: the
    // program never does, and a forced trim of a heap full of list rows would
    // make the next run fault in every hole again. What the allocator keeps
    // for reuse counts in the peak, which can only overstate it. (A floor
    // that holds large data of its own hands it back after its run.)
    for (int round = 0;; ++round) {
        bool ran = false;
        for (std::size_t index = 0; index < measurements.size(); ++index) {
            if (round >= measurements[index].runs)
                continue;
            PeakMemory::Reset();
            times[index].push_back(measurements[index].run());
            figures[index].peakMegabytes =
                std::max(figures[index].peakMegabytes, PeakMemory::Megabytes());
            ran = true;
        }
        if (!ran)
            break;
    }
    for (std::size_t index = 0; index < measurements.size(); ++index) {
        std::vector<double>& runTimes = times[index];
        if (runTimes.empty())
            continue;
        std::sort(runTimes.begin(), runTimes.end());
        const std::size_t middle = runTimes.size() / 2;
        figures[index].value = runTimes.size() % 2
                                   ? runTimes[middle]
                                   : (runTimes[middle - 1] + runTimes[middle]) / 2.0;
    }
    return figures;
}
