#include "StartupBench.h"

#include "PrivateDisplay.h"
#include "startup/FrameReport.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

constexpr double kMaxRatio = 1.30;
// The program's own first text, which the floor shows in one label.
constexpr const char* kFirstText = "Create or load a mythfolio to begin.";
constexpr int kFrameTimeoutMilliseconds = 60000;

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// This process's environment for the started programs, with their platform,
// display and the first-frame hook set.
std::vector<std::string> StartedEnvironment(const PrivateDisplay& display)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const auto sets = [&variable](const char* name) {
            return variable.rfind(std::string(name) + '=', 0) == 0;
        };
        if (!sets("QT_QPA_PLATFORM") && !sets("DISPLAY") && !sets("LD_PRELOAD"))
            environment.push_back(variable);
    }
    if (display.Name().isEmpty()) {
        environment.push_back("QT_QPA_PLATFORM=offscreen");
    } else {
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back("DISPLAY=" + display.Name().toStdString());
    }
    environment.push_back("LD_PRELOAD=" MYTHFOLIO_FIRST_FRAME_SIGNAL);
    return environment;
}

std::string PlatformNote(const PrivateDisplay& display)
{
    if (display.Name().isEmpty())
        return "no Xvfb found, so all three ran under QT_QPA_PLATFORM=offscreen";
    return display.HasWindowManager() ? "under a private Xvfb with openbox"
                                      : "under a private Xvfb without a window manager";
}

// What the hook reported, or a moment of 0 when the program ended or timed
// out without a first frame.
FirstFrame::Report ReadFrameReport(int descriptor)
{
    pollfd ready{descriptor, POLLIN, 0};
    FirstFrame::Report report{};
    if (poll(&ready, 1, kFrameTimeoutMilliseconds) <= 0 ||
        read(descriptor, &report, sizeof report) != sizeof report)
        return FirstFrame::Report{};
    return report;
}

// A program to start, with its arguments.
struct Start {
    const char* program;
    std::vector<std::string> arguments;
};

// Starts `start`'s program, returns the milliseconds from starting its process to
// its main window's first frame, then ends it; the window's size goes to
// `shownSize` and its most resident memory raises `peakMegabytes`, where
// given.
double StartOnce(const Start& start, char* const* environment, std::string* shownSize = nullptr,
                 double* peakMegabytes = nullptr)
{
    const char* program = start.program;
    int frame[2];
    if (pipe2(frame, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, frame[1], FirstFrame::kDescriptor);
    // Qt's warnings about the session would drown the table.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> given = start.arguments;
    std::vector<char*> arguments{const_cast<char*>(program)};
    for (std::string& argument : given)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t started = 0;
    const long long begun = MonotonicNanoseconds();
    const int failure =
        posix_spawn(&started, program, &actions, nullptr, arguments.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    close(frame[1]);
    if (failure != 0) {
        close(frame[0]);
        throw std::system_error(failure, std::generic_category(),
                                std::string("cannot start ") + program);
    }
    const FirstFrame::Report shown = ReadFrameReport(frame[0]);
    close(frame[0]);
    kill(started, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(started, &status, 0, &usage);
    if (shown.nanoseconds == 0)
        throw std::runtime_error(std::string(program) + " showed no main window");
    if (shownSize)
        *shownSize = std::to_string(shown.width) + 'x' + std::to_string(shown.height);
    if (peakMegabytes)
        *peakMegabytes = std::max(*peakMegabytes, double(usage.ru_maxrss) / 1024.0);
    return double(shown.nanoseconds - begun) / 1e6;
}

// The program's figure beside one floor's.
ResultRow StartupRow(const std::string& name, const Figure& program, const Figure& floor,
                     double programPeak)
{
    ResultRow row;
    row.name = name;
    row.SetMeasured({program, floor});
    row.small.peakMegabytes = programPeak;
    return row;
}

std::string StartupNote(const PrivateDisplay& display, const std::string& programSize, int runs)
{
    char target[96];
    std::snprintf(target, sizeof target, "the target holds the program to %.2f times this floor",
                  kMaxRatio);
    return "from starting the process to the main window's first frame (" + programSize +
           "), beside a bare Qt 6 program whose main window of the same size shows one label in "
           "the system font (\"" +
           std::string(kFirstText) + "\"); " + target +
           ". The line below sets the same starts beside that window empty, which reads no "
           "font, for reference only; " +
           std::to_string(runs) + (runs == 1 ? " start" : " starts") +
           " of each of the three in turns, " + PlatformNote(display) +
           "; no file is opened, so its figures do not depend on N";
}

} // namespace

std::vector<ResultRow> StartupBench::Startup() const
{
    // The figure is taken from outside the program: each start is a new
    // process, and a small library of the benchmark's, preloaded into it,
    // reports when the main window's first frame has been handed to the
    // window system (startup/FirstFrameSignal.cpp). The program reads no
    // setting for it and runs as it ships. Watching the X server instead
    // would leave the offscreen platform unmeasured, and polling the
    // screen's pixels would load the machine being measured.
    const PrivateDisplay display;
    std::vector<std::string> environment = StartedEnvironment(display);
    std::vector<char*> variables;
    for (std::string& variable : environment)
        variables.push_back(variable.data());
    variables.push_back(nullptr);

    // A first start of each, not counted, reads the libraries and fonts into
    // the page cache, as any start after the first finds them. The bare
    // windows then take the size the program's window showed at: the same
    // pixels to fill, as a window of the program's size on its own would.
    const Start program{MYTHFOLIO_PROGRAM, {}};
    std::string programSize;
    StartOnce(program, variables.data(), &programSize);
    const Start labelWindow{MYTHFOLIO_BARE_WINDOW, {programSize, kFirstText}};
    const Start emptyWindow{MYTHFOLIO_BARE_WINDOW, {programSize}};
    StartOnce(labelWindow, variables.data());
    StartOnce(emptyWindow, variables.data());
    double programPeak = 0;
    const std::vector<Figure> figures = MeasureInterleaved(
        {{mRuns, [&] { return StartOnce(program, variables.data(), nullptr, &programPeak); }},
         {mRuns, [&] { return StartOnce(labelWindow, variables.data()); }},
         {mRuns, [&] { return StartOnce(emptyWindow, variables.data()); }}});

    const std::string platform = display.Name().isEmpty() ? "(offscreen)" : "(Xvfb)";
    ResultRow beside = StartupRow("Start-up " + platform + " vs window with label", figures[0],
                                  figures[1], programPeak);
    beside.maxRatio = kMaxRatio;
    beside.note = StartupNote(display, programSize, mRuns);
    return {beside, StartupRow("Start-up " + platform + " vs empty window", figures[0], figures[2],
                               programPeak)};
}
