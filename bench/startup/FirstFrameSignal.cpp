// Loaded by the benchmark into each program whose start-up it measures
// (LD_PRELOAD), and into no other. Every frame a widget window shows passes
// through QBackingStore::flush, which hands the drawn pixels to the window
// system; this replaces it with one that calls Qt's own and, after the first
// frame of a main window, writes the moment (CLOCK_MONOTONIC, in nanoseconds)
// and the window's size to the benchmark (FrameReport.h) and ends the
// process, so that an instruction count taken to its end stops at that
// frame. The program runs as it ships: nothing of it is changed, and it reads
// no setting of the benchmark's.
#include "FrameReport.h"

#include <QBackingStore>
#include <QWindow>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);

Flush QtFlush()
{
    static const auto flush = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    if (!flush) {
        std::fprintf(stderr, "QBackingStore::flush not found: %s\n", dlerror());
        std::abort();
    }
    return flush;
}

void ReportFrame(const QWindow* window)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const FirstFrame::Report report{now.tv_sec * 1000000000LL + now.tv_nsec, window->width(),
                                    window->height()};
    if (write(FirstFrame::kDescriptor, &report, sizeof report) != sizeof report)
        std::perror("first frame not reported");
}

} // namespace

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset)
{
    QtFlush()(this, region, window, offset);
    const QWindow* shown = window ? window : this->window();
    // A popup or tooltip is not the main window.
    if (!shown || shown->type() != Qt::Window)
        return;
    ReportFrame(shown);
    // At once: no exit handler or destructor runs after the frame.
    _exit(0);
}
