/*
 * Checks that WindowHarness failures are reported against the test that waited for a window, by
 * running sample test classes in a child process and reading its plain-text log. main picks the
 * role: the child, started with role "samples", runs the three sample classes one after another,
 * while the parent runs TestWindowHarness. Its initTestCase starts the child and keeps its output,
 * and each data row then picks one sample test's result lines out of that log and compares them
 * whole.
 */
#include "robustness/ChildProcess.h"
#include "support/WindowHarness.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

// Window tests as a test author writes them, run in a child of this test, whose
// log tells which test each failure lands on.
class WindowSamples : public WindowTest {
    Q_OBJECT
private slots:
    void windowComes()
    {
        // The expectation comes first because exec() blocks until the dialog closes.
        WhenShown([](QDialog*) {});
        QDialog().exec();
    }

    void windowNeverComes()
    {
        // Nothing shows a dialog; the log must report this test, not the next one.
        WhenShown([](QDialog*) {});
    }

    void windowComesAfterOneThatNeverCame()
    {
        // Follows an unmet wait, to show the earlier one does not carry over into this test.
        WhenShown([](QMessageBox*) {});
        QMessageBox().exec();
    }

    void windowInARow_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("never comes") << false;
        QTest::newRow("comes") << true;
    }
    void windowInARow()
    {
        QFETCH(bool, opens);
        // The first data row leaves its wait unmet and the second meets its own; each row must be
        // reported separately.
        WhenShown([](QDialog*) {});
        if (opens)
            QDialog().exec();
    }

    void failsBeforeItsWindow()
    {
        WhenShown([](QDialog*) {});
        // Fails on its own before any window could come; only this failure is expected, with no
        // second report about the dialog.
        QFAIL("stopped before the window");
    }

    void lastWindowNeverComes()
    {
        // Last in its class, so there is no following test on which a late report could land.
        WhenShown([](QMessageBox*) {});
    }
};

// The same in a test class without the check at the end of each test.
class UncheckedWindowSamples : public QObject {
    Q_OBJECT
private slots:
    void windowNeverComes()
    {
        WhenShown([](QDialog*) {});
    }
};

// The same, with a cleanup() of its own that leaves out the check.
class OwnCleanupWindowSamples : public WindowTest {
    Q_OBJECT
private slots:
    // An empty cleanup hides WindowTest::cleanup, so the end-of-test check does not run; the unmet
    // wait from windowNeverComes is reported on windowComes instead.
    void cleanup() {}
    void windowNeverComes()
    {
        WhenShown([](QDialog*) {});
    }
    void windowComes()
    {
        WhenShown([](QDialog*) {});
        QDialog().exec();
    }
};

namespace {

// A line of the plain-text log that gives the outcome of `test`.
bool IsResultOf(const QString& line, const QString& test)
{
    // Outcome prefix plus full test name, so "PASS   : WindowSamples::x" never matches a line for
    // UncheckedWindowSamples::x; other log lines are ignored.
    for (const char* outcome : {"PASS   : ", "FAIL!  : ", "SKIP   : "})
        if (line.startsWith(QLatin1String(outcome) + test))
            return true;
    return false;
}

} // namespace

class TestWindowHarness : public QObject {
    Q_OBJECT
    QStringList mLog;

private slots:
    void initTestCase()
    {
        QProcess child;
        // Starts the child in the "samples" role, which sends its main into the branch that runs
        // the sample classes; the empty list adds no arguments.
        QVERIFY(ChildProcess::Start(child, QStringLiteral("samples"), {}));
        // -1 means no time limit.
        QVERIFY(child.waitForFinished(-1));
        // Only standard output is kept; the child's qExec calls write their plain-text log there.
        mLog = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    }

    // What the log says about one sample test: its result lines.
    void failureLandsOnTheTestThatWaited_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("window came") << "WindowSamples::windowComes()"
                                     << QStringList{"PASS   : WindowSamples::windowComes()"};
        QTest::newRow("window never came")
            << "WindowSamples::windowNeverComes()"
            << QStringList{"FAIL!  : WindowSamples::windowNeverComes() no QDialog was shown in "
                           "windowNeverComes()"};
        // Passes with no failure line, so the previous test's unmet wait was not reported here.
        QTest::newRow("test after it")
            << "WindowSamples::windowComesAfterOneThatNeverCame()"
            << QStringList{"PASS   : WindowSamples::windowComesAfterOneThatNeverCame()"};
        QTest::newRow("data row whose window never came")
            << "WindowSamples::windowInARow(never comes)"
            << QStringList{"FAIL!  : WindowSamples::windowInARow(never comes) no QDialog was "
                           "shown in windowInARow(never comes)"};
        QTest::newRow("data row after it")
            << "WindowSamples::windowInARow(comes)"
            << QStringList{"PASS   : WindowSamples::windowInARow(comes)"};
        QTest::newRow("test that failed first")
            << "WindowSamples::failsBeforeItsWindow()"
            << QStringList{"FAIL!  : WindowSamples::failsBeforeItsWindow() stopped before the "
                           "window"};
        QTest::newRow("last test")
            << "WindowSamples::lastWindowNeverComes()"
            << QStringList{"FAIL!  : WindowSamples::lastWindowNeverComes() no QMessageBox was "
                           "shown in lastWindowNeverComes()"};
        // Outside a WindowTest the wait is reported as being in the wrong kind of class.
        QTest::newRow("test class without the check")
            << "UncheckedWindowSamples::windowNeverComes()"
            << QStringList{"FAIL!  : UncheckedWindowSamples::windowNeverComes() a test that "
                           "expects a window belongs to a WindowTest"};
        // The failure lands on the test after the one whose wait went unmet, and names that
        // earlier test.
        QTest::newRow("test class whose cleanup leaves out the check")
            << "OwnCleanupWindowSamples::windowComes()"
            << QStringList{"FAIL!  : OwnCleanupWindowSamples::windowComes() no check ran at the "
                           "end of windowNeverComes(): a cleanup() of its own calls "
                           "WindowTest::cleanup()"};
    }
    void failureLandsOnTheTestThatWaited()
    {
        QFETCH(QString, test);
        QFETCH(QStringList, results);
        QStringList shown;
        for (const QString& line : mLog)
            if (IsResultOf(line, test))
                shown << line.trimmed();
        // Comparing whole lists also catches a test with two result lines, such as a PASS and a
        // FAIL.
        QCOMPARE(shown, results);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // In the child role the samples run without argc/argv, so each writes QtTest's default
    // plain-text log; 0 is returned whatever they report, since the parent judges them by that
    // log.
    if (ChildProcess::Role() == QLatin1String("samples")) {
        WindowSamples samples;
        UncheckedWindowSamples unchecked;
        OwnCleanupWindowSamples ownCleanup;
        QTest::qExec(&samples);
        QTest::qExec(&unchecked);
        QTest::qExec(&ownCleanup);
        return 0;
    }
    // Otherwise this is the parent, which runs the real checks with the command line's options.
    TestWindowHarness test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_harness.moc"
