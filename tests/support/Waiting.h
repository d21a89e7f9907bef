#pragma once

#include <QtTest>

#include <limits>

// A test waits as long as a slow or busy machine takes; the test's CTest
// timeout is the only limit. Qt's own waits give up after five seconds,
// which a loaded machine under the sanitizers can need. QTRY_* cannot take
// kNoWaitLimit (it doubles its limit, which overflows): wait with WaitUntil.
//
// The build includes this header before every test source
// (tests/CMakeLists.txt), and its end poisons Qt's own waits, so that a test
// that waits in any other way does not compile.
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

// Activates `window` and waits until the window system has made it the
// active one: only an active window hands out focus events, which some
// behaviour hangs on (a focused button becoming the default, a file dialog
// following the typed name).
[[nodiscard]] inline bool WaitUntilActive(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, kNoWaitLimit);
}

// Qt Test's waits that end on a limit of their own, or after a fixed time:
// the macros go, and any later use of their names or of the functions fails
// to compile. (A QSignalSpy's wait, a member function, cannot be poisoned;
// no test uses it.)
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#undef QTRY_COMPARE_EQ
#undef QTRY_COMPARE_NE
#undef QTRY_COMPARE_LT
#undef QTRY_COMPARE_LE
#undef QTRY_COMPARE_GT
#undef QTRY_COMPARE_GE
#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE_EQ_WITH_TIMEOUT
#undef QTRY_COMPARE_NE_WITH_TIMEOUT
#undef QTRY_COMPARE_LT_WITH_TIMEOUT
#undef QTRY_COMPARE_LE_WITH_TIMEOUT
#undef QTRY_COMPARE_GT_WITH_TIMEOUT
#undef QTRY_COMPARE_GE_WITH_TIMEOUT
#pragma GCC poison QTRY_VERIFY QTRY_VERIFY2 QTRY_COMPARE QTRY_COMPARE_EQ QTRY_COMPARE_NE
#pragma GCC poison QTRY_COMPARE_LT QTRY_COMPARE_LE QTRY_COMPARE_GT QTRY_COMPARE_GE
#pragma GCC poison QTRY_VERIFY_WITH_TIMEOUT QTRY_VERIFY2_WITH_TIMEOUT QTRY_COMPARE_WITH_TIMEOUT
#pragma GCC poison QTRY_COMPARE_EQ_WITH_TIMEOUT QTRY_COMPARE_NE_WITH_TIMEOUT
#pragma GCC poison QTRY_COMPARE_LT_WITH_TIMEOUT QTRY_COMPARE_LE_WITH_TIMEOUT
#pragma GCC poison QTRY_COMPARE_GT_WITH_TIMEOUT QTRY_COMPARE_GE_WITH_TIMEOUT qWait qWaitFor
#pragma GCC poison qWaitForWindowExposed qWaitForWindowActive
