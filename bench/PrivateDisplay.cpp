/*
 * Starts a headless X server and, where installed, a window manager on it, and stops both when the
 * object goes. The constructor runs the two starts in order. The window manager is tried only
 * after the server has reported a display, and its readiness is judged by polling xprop. Waits are
 * bounded by the same 30-second limit, and a failed start leaves the name empty or the
 * window-manager flag false instead of throwing.
 */
#include "PrivateDisplay.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kStartMilliseconds = 30000;

} // namespace

PrivateDisplay::PrivateDisplay()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    // Without Xvfb nothing starts and Name() stays empty.
    if (xvfb.isEmpty())
        return;
    StartServer(xvfb);
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    // xprop tells when openbox has taken over the screen.
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (!mName.isEmpty() && !openbox.isEmpty() && !xprop.isEmpty())
        StartWindowManager(openbox, xprop);
}

PrivateDisplay::~PrivateDisplay()
{
    // The window manager runs on the server's display, so it is stopped first.
    Stop(mWindowManager);
    Stop(mServer);
}

void PrivateDisplay::StartServer(const QString& xvfb)
{
    // -displayfd: the server takes the first free display and writes its
    // number on our end of the pipe, so no number is guessed.
    mServer.setStandardErrorFile(QProcess::nullDevice());
    mServer.start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    const QDeadlineTimer deadline(kStartMilliseconds);
    // With -displayfd 1 the server writes its number to its standard output, which QProcess reads.
    // The loop waits until a whole line is there or the deadline passes; once the deadline has
    // passed, waitForReadyRead gets zero and returns at once.
    while (!mServer.canReadLine() && mServer.waitForReadyRead(int(deadline.remainingTime())))
        ;
    const QString number = QString::fromLatin1(mServer.readLine()).trimmed();
    if (number.isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        Stop(mServer);
        return;
    }
    mName = QLatin1Char(':') + number;
}

void PrivateDisplay::StartWindowManager(const QString& openbox, const QString& xprop)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), mName);
    mWindowManager.setProcessEnvironment(environment);
    mWindowManager.setStandardOutputFile(QProcess::nullDevice());
    mWindowManager.setStandardErrorFile(QProcess::nullDevice());
    mWindowManager.start(openbox, {QStringLiteral("--sm-disable")});
    const QDeadlineTimer deadline(kStartMilliseconds);
    // Polls every 50 ms until openbox announces itself, exits or runs out of time. Each xprop
    // query can wait on its own, so the total can exceed 30 seconds.
    while (mWindowManager.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (WindowManagerAnnounced(xprop)) {
            mHasWindowManager = true;
            return;
        }
        QThread::msleep(50);
    }
    std::fprintf(stderr, "openbox did not start\n");
    Stop(mWindowManager);
}

bool PrivateDisplay::WindowManagerAnnounced(const QString& xprop) const
{
    // A window manager that has taken over the screen names its check window
    // on the root window.
    QProcess query;
    query.start(xprop, {QStringLiteral("-display"), mName, QStringLiteral("-root"),
                        QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    query.waitForFinished(kStartMilliseconds);
    return query.readAllStandardOutput().contains("window id");
}

void PrivateDisplay::Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // A kill follows when terminate is not obeyed in time, and the second wait lets the process
    // finish before the QProcess is destroyed.
    if (!process.waitForFinished(kStartMilliseconds))
        process.kill();
    process.waitForFinished(kStartMilliseconds);
}
