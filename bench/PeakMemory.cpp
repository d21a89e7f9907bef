#include "PeakMemory.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace PeakMemory {

namespace {

// The resetting also resets getrusage's maxrss, so the peak of the whole run
// is kept here.
double gProcessPeak = 0;

} // namespace

void Reset()
{
    gProcessPeak = std::max(gProcessPeak, Megabytes());
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double Megabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double ProcessMegabytes() { return std::max(gProcessPeak, Megabytes()); }

} // namespace PeakMemory
