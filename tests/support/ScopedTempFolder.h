/*
 * Points TMPDIR at a given path while the object lives, then restores it. A variable that was
 * unset is unset again, and one that was set, even empty, gets its old value back.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// TMPDIR, the system's temporary folder, at a path for the object's lifetime.
class ScopedTempFolder {
public:
    explicit ScopedTempFolder(const QString& path)
        : mWasSet(qEnvironmentVariableIsSet("TMPDIR")), mPrevious(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~ScopedTempFolder()
    {
        if (mWasSet)
            qputenv("TMPDIR", mPrevious);
        else
            qunsetenv("TMPDIR");
    }
    // Copying would restore the variable twice, so copies are deleted.
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

private:
    bool mWasSet;
    QByteArray mPrevious;
};
