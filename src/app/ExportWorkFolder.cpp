#include "app/ExportWorkFolder.h"

#include "app/OverwriteRefused.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The file an export to `target` replaces: where the target is a link, the
// file it points to, as a save in any editor would.
QString ReplacedFile(const QString& target)
{
    const QFileInfo info(target);
    if (info.exists())
        return info.canonicalFilePath();
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

QString SystemError(int error) { return qt_error_string(error); }

// An open descriptor of the folder at `path`, or -1 with errno set. A link
// is refused: what the folder holds is removed, never what a link points to.
int OpenFolder(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Flushes the file at `path` to the disk, so that a crash right after the
// rename cannot leave an empty file in the old one's place.
bool SyncFile(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool synced = ::fsync(file) == 0;
    const int error = errno;
    ::close(file);
    errno = error;
    return synced;
}

} // namespace

ExportWorkFolder::ExportWorkFolder(const QString& target)
    : mShownTarget(QDir::toNativeSeparators(target)), mTarget(ReplacedFile(target)),
      mFolder(mTarget + QStringLiteral(".unfinished"))
{
    const QFileInfo old(mTarget);
    if (old.exists() && !old.isWritable())
        Refuse(QStringLiteral("the file is not writable"));
    Acquire();
}

ExportWorkFolder::~ExportWorkFolder()
{
    if (mLock < 0)
        return;
    QDir(mFolder).removeRecursively();
    ::close(mLock);
}

QString ExportWorkFolder::DocumentPath() const
{
    return mFolder + QLatin1Char('/') + QFileInfo(mTarget).fileName();
}

void ExportWorkFolder::Fail(const QString& reason) const
{
    throw std::runtime_error((mShownTarget + QStringLiteral(": ") + reason).toStdString());
}

void ExportWorkFolder::Refuse(const QString& reason) const
{
    if (QFileInfo::exists(mTarget))
        throw OverwriteRefused((mShownTarget + QStringLiteral(": ") + reason).toStdString());
    Fail(reason);
}

// Makes the folder and holds its lock. A folder already there whose lock
// is free was left by an export that did not end: it goes. One whose lock
// is held belongs to an export still running, in another window of the
// program, and is left alone.
void ExportWorkFolder::Acquire()
{
    const QByteArray folder = QFile::encodeName(mFolder);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const bool made = ::mkdir(folder.constData(), 0700) == 0;
        if (!made && errno != EEXIST)
            Refuse(SystemError(errno));
        const int lock = OpenFolder(mFolder);
        if (lock < 0) {
            if (errno == ENOENT)
                continue; // removed meanwhile by another export
            Refuse(SystemError(errno));
        }
        if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(lock);
            Fail(QStringLiteral("another export to this file is under way"));
        }
        if (made) {
            mLock = lock;
            return;
        }
        QDir(mFolder).removeRecursively();
        ::close(lock);
    }
    Refuse(SystemError(EEXIST));
}

void ExportWorkFolder::Commit()
{
    const QString document = DocumentPath();
    if (!QFileInfo(document).isFile())
        Fail(QStringLiteral("the export wrote no document"));
    if (!SyncFile(document))
        Fail(SystemError(errno));
    struct stat old;
    if (::stat(QFile::encodeName(mTarget).constData(), &old) == 0)
        ::chmod(QFile::encodeName(document).constData(), old.st_mode & 07777);
    if (::rename(QFile::encodeName(document).constData(), QFile::encodeName(mTarget).constData()) !=
        0)
        Refuse(SystemError(errno));
}
