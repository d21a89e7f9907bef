#pragma once

#include <functional>
#include <vector>

// One measured figure: the median of several runs (a wall time in
// milliseconds, or a count of instructions in millions) and the most memory
// the process held during them.
struct Figure {
    double value = 0;
    double peakMegabytes = 0;
};

// The wall time of `action`, in milliseconds.
double MillisecondsOf(const std::function<void()>& action);

// One measurement: how many runs it takes, and one run, which gives its own
// figure: its time in milliseconds (so that it can leave out what comes
// before or after the measured moment, such as closing a window), or what it
// counted.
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
