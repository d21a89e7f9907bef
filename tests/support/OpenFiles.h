#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// The files under `folder` that this process holds open, as the system
// names them ("…/tmp.Ab12Cd (deleted)" for a temporary file already
// removed, which keeps its room on the disk until it is closed).
inline QStringList OpenFilesUnder(const QString& folder)
{
    QStringList open;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& descriptor : descriptors.entryList(QDir::Files | QDir::System)) {
        const QString file = QFile::symLinkTarget(descriptors.filePath(descriptor));
        if (file.startsWith(folder + QLatin1Char('/')))
            open << file;
    }
    return open;
}
