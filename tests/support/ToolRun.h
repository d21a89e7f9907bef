#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// How a command-line tool (pdftotext, qpdf, nm, ...) ended and what it printed.
struct ToolRun {
    int exitCode = -1; // -1 where it could not be run or did not end normally
    QString output;
};

// Runs `program` with `arguments` to its end, however long that takes.
inline ToolRun RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}
