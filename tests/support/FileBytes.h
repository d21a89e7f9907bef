#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the file at `path`, or "<missing>" when it cannot be read.
QByteArray ReadFile(const QString& path);
// Writes `bytes` as the whole file at `path`; a failure fails the test.
void WriteFile(const QString& path, const QByteArray& bytes = "old");
