#include "StartupBench.h"

#include "PrivateDisplay.h"
#include "startup/FrameReport.h"

#include <QStandardPaths>
#include <QTemporaryDir>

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
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

// The instructions the program runs to its first frame, at most this many
// times the window with a label's.
constexpr double kMaxInstructionRatio = 1.50;
// The program's own first text, which the floor shows in one label.
constexpr const char* kFirstText = "Create or load a mythfolio to begin.";
constexpr int kFrameTimeoutMilliseconds = 60000;
// Under callgrind a program runs some fifty times slower.
constexpr int kCountedFrameTimeoutMilliseconds = 50 * kFrameTimeoutMilliseconds;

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
FirstFrame::Report ReadFrameReport(int descriptor, int timeoutMilliseconds)
{
    pollfd ready{descriptor, POLLIN, 0};
    FirstFrame::Report report{};
    if (poll(&ready, 1, timeoutMilliseconds) <= 0 ||
        read(descriptor, &report, sizeof report) != sizeof report)
        return FirstFrame::Report{};
    return report;
}

// A program to start, with its arguments.
struct Start {
    std::string program;
    std::vector<std::string> arguments;
};

// How a start went.
struct Ended {
    long long begun = 0;        // CLOCK_MONOTONIC, in nanoseconds
    FirstFrame::Report shown{}; // a moment of 0 when no main window showed
    rusage usage{};
};

// Starts `start`'s program and waits until its process ends, which the hook
// preloaded into it does at its main window's first frame
// (startup/FirstFrameSignal.cpp). A program that shows no frame within the
// timeout is ended.
Ended RunToFirstFrame(const Start& start, char* const* environment, int timeoutMilliseconds)
{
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
    std::vector<char*> arguments{const_cast<char*>(start.program.c_str())};
    for (std::string& argument : given)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t started = 0;
    Ended ended;
    ended.begun = MonotonicNanoseconds();
    const int failure = posix_spawn(&started, start.program.c_str(), &actions, nullptr,
                                    arguments.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    close(frame[1]);
    if (failure != 0) {
        close(frame[0]);
        throw std::system_error(failure, std::generic_category(), "cannot start " + start.program);
    }
    ended.shown = ReadFrameReport(frame[0], timeoutMilliseconds);
    close(frame[0]);
    if (ended.shown.nanoseconds == 0)
        kill(started, SIGTERM);
    int status = 0;
    wait4(started, &status, 0, &ended.usage);
    return ended;
}

// Starts `start`'s program and returns the milliseconds from starting its
// process to its main window's first frame; the window's size goes to
// `shownSize` and its most resident memory raises `peakMegabytes`, where
// given.
double StartOnce(const Start& start, char* const* environment, std::string* shownSize = nullptr,
                 double* peakMegabytes = nullptr)
{
    const Ended ended = RunToFirstFrame(start, environment, kFrameTimeoutMilliseconds);
    if (ended.shown.nanoseconds == 0)
        throw std::runtime_error(start.program + " showed no main window");
    if (shownSize)
        *shownSize = std::to_string(ended.shown.width) + 'x' + std::to_string(ended.shown.height);
    if (peakMegabytes)
        *peakMegabytes = std::max(*peakMegabytes, double(ended.usage.ru_maxrss) / 1024.0);
    return double(ended.shown.nanoseconds - ended.begun) / 1e6;
}

// The total of the instructions callgrind counted, from the file it wrote;
// -1 where the file holds none.
long long CountedInstructions(const std::string& file)
{
    std::ifstream counts(file);
    std::string line;
    while (std::getline(counts, line))
        if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0)
            return std::stoll(line.substr(line.find(' ') + 1));
    return -1;
}

// Starts `start`'s program under callgrind and returns the millions of
// instructions its process ran from its exec to its main window's first
// frame, where the hook ends it. `file` takes callgrind's counts.
double CountOnce(const std::string& valgrind, const Start& start, char* const* environment,
                 const std::string& file)
{
    std::remove(file.c_str());
    Start counted{valgrind,
                  {"--tool=callgrind", "--quiet", "--callgrind-out-file=" + file, start.program}};
    counted.arguments.insert(counted.arguments.end(), start.arguments.begin(),
                             start.arguments.end());
    const Ended ended = RunToFirstFrame(counted, environment, kCountedFrameTimeoutMilliseconds);
    const long long instructions = CountedInstructions(file);
    if (ended.shown.nanoseconds == 0 || instructions < 0)
        throw std::runtime_error("callgrind gave no count of " + start.program +
                                 "'s start to its first frame");
    return double(instructions) / 1e6;
}

// The program's figure beside one floor's.
ResultRow StartupRow(const std::string& name, const std::string& unit, const Figure& program,
                     const Figure& floor, double programPeak)
{
    ResultRow row;
    row.name = name;
    row.unit = unit;
    row.SetMeasured({program, floor});
    row.small.peakMegabytes = programPeak;
    return row;
}

std::string CountNote(const PrivateDisplay& display, const std::string& programSize, int counts)
{
    char target[96];
    std::snprintf(target, sizeof target, "the target holds the program to %.2f times this floor",
                  kMaxInstructionRatio);
    return "the instructions the process runs from its exec to the main window's first frame (" +
           programSize +
           "), counted by callgrind, beside a bare Qt 6 program whose main window of the same "
           "size shows one label in the system font (\"" +
           std::string(kFirstText) + "\"); " + target +
           ". The line below sets the same count beside that window empty, which reads no font, "
           "for reference only; " +
           (counts == 1 ? "one count" : "the median of " + std::to_string(counts) + " counts") +
           " of each of the three, " + PlatformNote(display) +
           ". A count does not change with the processor's speed, as the times below do";
}

std::string TimeNote(const PrivateDisplay& display, int runs)
{
    return "the wall time from starting the process to the main window's first frame, beside "
           "the same two windows, for reference only: it varies with the processor; " +
           std::to_string(runs) + (runs == 1 ? " start" : " starts") +
           " of each of the three in turns, " + PlatformNote(display) +
           "; no file is opened, so no start-up figure depends on N";
}

// The program's instruction count beside the window with a label's, which
// holds the target, and beside the empty window's; where no count can be
// taken, the first line alone, which says why.
std::vector<ResultRow> CountRows(const std::vector<Start>& starts, int counts,
                                 char* const* environment, const std::string& name,
                                 const std::string& note)
{
    std::vector<Figure> figures(starts.size());
    std::string unmeasured;
    try {
        const std::string valgrind =
            QStandardPaths::findExecutable(QStringLiteral("valgrind")).toStdString();
        if (valgrind.empty())
            throw std::runtime_error("valgrind is not installed (make bench installs it)");
        const QTemporaryDir folder;
        const std::string file = folder.filePath(QStringLiteral("callgrind.out")).toStdString();
        std::vector<Timed> measurements;
        for (const Start& start : starts)
            measurements.push_back(
                {counts, [&, start] { return CountOnce(valgrind, start, environment, file); }});
        figures = MeasureInterleaved(measurements);
    } catch (const std::runtime_error& failure) {
        unmeasured = failure.what();
    }
    // A count has no peak of the program's own.
    ResultRow target =
        StartupRow(name + "window with label", "M instructions", figures[0], figures[1], 0);
    target.maxRatio = kMaxInstructionRatio;
    target.unmeasured = unmeasured;
    if (!unmeasured.empty())
        return {target};
    target.note = note;
    return {target, StartupRow(name + "empty window", target.unit, figures[0], figures[2], 0)};
}

} // namespace

std::vector<ResultRow> StartupBench::Startup() const
{
    // The figures are taken from outside the program: each start is a new
    // process, and a small library of the benchmark's, preloaded into it,
    // reports when the main window's first frame has been handed to the
    // window system and ends the process (startup/FirstFrameSignal.cpp). The
    // program reads no setting for it and runs as it ships. Watching the X
    // server instead would leave the offscreen platform unmeasured, and
    // polling the screen's pixels would load the machine being measured.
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
    const std::vector<Figure> times = MeasureInterleaved(
        {{mRuns, [&] { return StartOnce(program, variables.data(), nullptr, &programPeak); }},
         {mRuns, [&] { return StartOnce(labelWindow, variables.data()); }},
         {mRuns, [&] { return StartOnce(emptyWindow, variables.data()); }}});

    const std::string platform = display.Name().isEmpty() ? "offscreen" : "Xvfb";
    std::vector<ResultRow> rows =
        CountRows({program, labelWindow, emptyWindow}, mCounts, variables.data(),
                  "Start-up (M instructions, " + platform + ") vs ",
                  CountNote(display, programSize, mCounts));
    const std::string timed = "Start-up (ms, " + platform + ") vs ";
    ResultRow beside =
        StartupRow(timed + "window with label", "ms", times[0], times[1], programPeak);
    beside.note = TimeNote(display, mRuns);
    rows.push_back(beside);
    rows.push_back(StartupRow(timed + "empty window", "ms", times[0], times[2], programPeak));
    return rows;
}
