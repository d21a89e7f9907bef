#pragma once

#include <functional>

// One measured figure: the median wall time of several runs and the most
// memory the process held during them.
struct Figure {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// The wall time of `action`, in milliseconds.
double MillisecondsOf(const std::function<void()>& action);

// Runs `timedRun` `runs` times; each run gives its own time in milliseconds
// (so that it can leave out what follows the measured moment, such as
// closing a window). The figure is the median time and the highest peak.
Figure MeasureMedian(int runs, const std::function<double()>& timedRun);
