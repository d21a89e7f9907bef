/*
 * Counts SIGXFSZ signals once Watch() installs its handler; a caller compares Reached() before and
 * after a write to tell that the file-size limit was hit.
 */
#include "app/FileSizeLimit.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<unsigned long> gReached{0};

static_assert(std::atomic<unsigned long>::is_always_lock_free, "counted in a signal handler");

// Only a lock-free atomic add, which a signal handler may do.
void CountReached(int) { gReached.fetch_add(1, std::memory_order_relaxed); }

} // namespace

void FileSizeLimit::Watch()
{
    struct sigaction action {};
    action.sa_handler = &CountReached;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

unsigned long FileSizeLimit::Reached() { return gReached.load(std::memory_order_relaxed); }
