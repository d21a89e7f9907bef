#include "PeakMemory.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace PeakMemory {

void Reset()
{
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
    return ProcessMegabytes();
}

double ProcessMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace PeakMemory
