#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The bytes of the file at `path`, or "<missing>" when it cannot be read.
QByteArray ReadFile(const QString& path);
// Writes `bytes` as the whole file at `path`; a failure fails the test.
void WriteFile(const QString& path, const QByteArray& bytes = "old");
// Every file under `folder`, hidden ones too, by its path relative to
// `folder`, with its bytes: to tell that nothing in a folder changed.
QMap<QString, QByteArray> FilesUnder(const QString& folder);
