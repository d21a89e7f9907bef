#pragma once

#include "support/Waiting.h"

// Drives the program's real windows the way a person does. A modal window
// blocks the test in its own event loop, so what the person does there is
// arranged before the call that opens it; whatever a failed check leaves
// open is closed afterwards, so that no test ever waits on a window.

#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>

class QFileDialog;
class QWidget;

// The test class of every test that expects a window (WhenShown without a
// scope): at the end of each test it fails the test if a window the test
// expected never came. A test class with a cleanup() of its own calls
// WindowTest::cleanup() from it.
class WindowTest : public QObject {
    Q_OBJECT
protected slots:
    void cleanup();
};

struct ModalRun {
    bool opened = false;   // the window was shown
    bool leftOpen = false; // the script ended with the window still open
    bool result = false;   // what the entry method returned
};

namespace WindowHarness {

// The window type a script takes: Window in `void (Window*)`.
template <typename Signature> struct WindowOfCall;
template <typename Script, typename Window> struct WindowOfCall<void (Script::*)(Window*) const> {
    using Type = Window;
};
template <typename Script, typename Window> struct WindowOfCall<void (Script::*)(Window*)> {
    using Type = Window;
};
template <typename Script>
using WindowOf = typename WindowOfCall<decltype(&Script::operator())>::Type;

QWidget* ActiveModalWindow();
// The test function and data row running now.
QByteArray RunningTest();
void CloseIfOpen(QDialog* window);

// A window the running test expects; WindowTest::cleanup() fails the test
// when it has not been shown by then.
struct Expectation {
    const char* windowClass = nullptr;
    QByteArray test;
    bool shown = false;
};
std::shared_ptr<Expectation> ExpectWindow(const char* windowClass);

constexpr int kLookInterval = 10;

// Looks for the window after `delay` milliseconds, then every few
// milliseconds, however long a busy machine takes to show it, but only while
// `scope` lives and the test that asked is still the one running: a window
// that never came must not let the script loose on the next test's window.
template <typename Window>
void LookForWindow(const QObject* scope, const std::shared_ptr<Expectation>& expectation,
                   const std::function<void(Window*)>& act, const QByteArray& test, int delay)
{
    QTimer::singleShot(delay, scope, [=] {
        if (RunningTest() != test)
            return;
        auto* window = qobject_cast<Window*>(ActiveModalWindow());
        if (window) {
            if (expectation)
                expectation->shown = true;
            QPointer<Window> shown(window);
            act(window);
            CloseIfOpen(shown);
        } else {
            LookForWindow<Window>(scope, expectation, act, test, kLookInterval);
        }
    });
}

template <typename Act> void WatchFor(const QObject* scope, bool expected, Act act)
{
    using Window = WindowOf<Act>;
    static_assert(std::is_base_of_v<QDialog, Window>, "a modal window is a QDialog");
    const auto expectation =
        expected ? ExpectWindow(Window::staticMetaObject.className()) : nullptr;
    LookForWindow<Window>(scope, expectation, act, RunningTest(), 0);
}

} // namespace WindowHarness

// Runs `act` on the next modal window of the type it takes, e.g.
// [&](winWorldEditor* editor) { ... }, once that window is up. The window is
// expected in this test: a test in which it never comes fails when it ends
// (the test class is a WindowTest). Nests: a window opened from inside `act`
// is reached by a WhenShown called in `act`.
template <typename Act> void WhenShown(Act act) { WindowHarness::WatchFor(qApp, true, act); }

// The same for a window that may not come: looking stops, silently, when
// `scope` goes.
template <typename Act> void WhenShown(const QObject* scope, Act act)
{
    WindowHarness::WatchFor(scope, false, act);
}

// Calls `enter`, which opens a modal window, runs `act` on that window once
// it is up, and tells whether it opened, whether `act` left it open and what
// `enter` returned.
template <typename Act> ModalRun RunModal(const std::function<bool()>& enter, Act act)
{
    using Window = WindowHarness::WindowOf<Act>;
    ModalRun run;
    QObject scope;
    WhenShown(&scope, [&](Window* window) {
        run.opened = true;
        act(window);
        run.leftOpen = window->isVisible();
    });
    run.result = enter();
    return run;
}

// The text of a line edit or text area, by its name in `window`.
void SetInput(QWidget* window, const QString& name, const QString& text);
QString InputText(const QWidget* window, const QString& name);
// The same for the control itself; ControlText gives a marker for a control
// that is not a text input.
void SetControlText(QWidget* control, const QString& text);
QString ControlText(const QWidget* control);

void Click(QWidget* window, const QString& button);
// Gives `control` the focus and presses `key` where the focus then is (in an
// editable combo box, its line edit).
void PressKey(QWidget* window, const QString& control, Qt::Key key);

// Goes to `folder` in a file dialog, types `name` into its name field and
// presses Return.
void TypeFileName(QFileDialog* dialog, const QString& folder, const QString& name);
// The same in the folder the dialog shows now, as after a typed folder name.
void TypeFileName(QFileDialog* dialog, const QString& name);
// Types `name` into the file dialog that the next call opens, in `folder`,
// and presses Return. A message shown instead is dismissed, and a dialog still
// open after that, having refused the name, is cancelled.
void TypeIntoNextFileDialog(const QString& folder, const QString& name);
