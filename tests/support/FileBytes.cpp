/*
 * Lets tests plant files and snapshot their bytes, so that a folder's contents can be compared
 * before and after an action.
 */
#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure QVERIFY returns from this function, marking the test failed and skipping the
    // write.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QMap<QString, QByteArray> FilesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        // Keys are relative paths, so snapshots of the same folder compare equal when nothing
        // changed.
        files.insert(QDir(folder).relativeFilePath(path), ReadFile(path));
    }
    return files;
}
