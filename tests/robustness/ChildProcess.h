#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdio>

// Tests that need a second program start their own executable again with
// MYTHFOLIO_CHILD naming what the child does; its main() hands over to the
// child before Qt Test runs. The child talks back one line at a time.
namespace ChildProcess {

inline const char* Variable() { return "MYTHFOLIO_CHILD"; }

// The child's part, or empty text in the test itself.
inline QString Role() { return qEnvironmentVariable(Variable()); }

inline void ReportLine(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Starts the child; where `wrapper` names a program with its arguments
// (strace, unshare), the child runs under it.
inline bool Start(QProcess& child, const QString& role, const QStringList& arguments,
                  const QStringList& wrapper = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(Variable()), role);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList command =
        wrapper + QStringList{QCoreApplication::applicationFilePath()} + arguments;
    child.start(command.first(), command.mid(1));
    return child.waitForStarted(-1);
}

// Reads the child's output into `output` until it holds `line` or the child
// has ended, however long a busy machine takes; true when the line came.
inline bool WaitForLine(QProcess& child, QByteArray& output, const QByteArray& line)
{
    while (!output.split('\n').contains(line) && child.state() == QProcess::Running) {
        child.waitForReadyRead(-1);
        output += child.readAllStandardOutput();
    }
    output += child.readAllStandardOutput();
    return output.split('\n').contains(line);
}

} // namespace ChildProcess
