#pragma once

#include <functional>
#include <vector>

// One measured figure: the median wall time of several runs and the most
// memory the process held during them.
struct Figure {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// The wall time of `action`, in milliseconds.
double MillisecondsOf(const std::function<void()>& action);

// One measurement: how many runs it takes, and one timed run, which gives
// its own time in milliseconds (so that it can leave out what comes before
// or after the measured moment, such as closing a window).
struct Timed {
    int runs = 0;
    std::function<double()> run;
};

// Runs the measurements round by round, each once a round while it has runs
// left, and gives each one's figure (the median time and the highest peak),
// in order. A shared machine changes speed
// over minutes; taken in turn, a figure and its floor, and the figures at
// N = 1,000 and N = 10,000, see the same machine, so that their ratio and
// growth do not depend on when each was taken.
std::vector<Figure> MeasureInterleaved(const std::vector<Timed>& measurements);
