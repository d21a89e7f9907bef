#pragma once

#include <QtTest>

#include <limits>

// A test waits as long as a slow or busy machine takes; the test's CTest
// timeout is the only limit. Qt's own waits give up after five seconds,
// which a loaded machine under the sanitizers can need. QTRY_* cannot take
// kNoWaitLimit (it doubles its limit, which overflows): wait with WaitUntil.
constexpr int kNoWaitLimit = std::numeric_limits<int>::max();

// Runs the event loop until `condition` holds.
template <typename Condition> void WaitUntil(Condition condition)
{
    (void)QTest::qWaitFor(condition, kNoWaitLimit);
}

// Runs the event loop until the window system shows `window`; false at once
// for a window that was never shown.
[[nodiscard]] inline bool WaitUntilExposed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, kNoWaitLimit);
}
