#include "app/ExportWorkFolder.h"

#include "app/OverwriteRefused.h"
#include "export/ExportRefused.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

// The mark of a folder that an export made. Its name stays as it is, so that
// a later version of the program recognises what this one left.
const char kMark[] = ".mythfolio-export";

// Less room than this left on the disk after a writer failed means that the
// document filled it.
constexpr unsigned long long kFullDiskRoom = 1024 * 1024;

const char kUnderWay[] = "another export to this file is under way";
const char kDiskFull[] = "the disk is full. Free some space on it, then export again.";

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

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// The errors of a disk with no room left for this user.
constexpr int kDiskFullErrors[] = {ENOSPC, EDQUOT};

bool IsDiskFull(int error)
{
    return std::find(std::begin(kDiskFullErrors), std::end(kDiskFullErrors), error) !=
           std::end(kDiskFullErrors);
}

// What went wrong, in the words a writer can act on.
QString Reason(int error)
{
    return IsDiskFull(error) ? QString::fromLatin1(kDiskFull) : SystemError(error);
}

// Whether the disk that holds `folder` has next to no room left.
bool HasNoRoom(const QString& folder)
{
    struct statvfs disk;
    if (::statvfs(Encoded(folder).constData(), &disk) != 0)
        return false;
    // The blocks a file system keeps back for the administrator are the
    // administrator's to fill.
    const unsigned long long blocks = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
    return blocks * disk.f_frsize < kFullDiskRoom;
}

// Whether `handle` is the very file that stands at `path` now; a link at
// `path` is not followed.
bool Stands(int handle, const QString& path)
{
    struct stat opened;
    struct stat standing;
    return ::fstat(handle, &opened) == 0 && ::lstat(Encoded(path).constData(), &standing) == 0 &&
           opened.st_dev == standing.st_dev && opened.st_ino == standing.st_ino;
}

void Close(int& handle)
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
}

// The folder at `path`, opened to be worked in through its descriptor, or
// -1 with errno set. A link is refused: what the folder holds is removed,
// never what a link points to.
int OpenFolder(const QString& path)
{
    return ::open(Encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Takes the mark's lock without waiting; 0 or the reason it was not taken.
int Lock(int mark) { return ::flock(mark, LOCK_EX | LOCK_NB) == 0 ? 0 : errno; }

// Removes everything in the folder open at `folder` but the entry named
// `kept`, through the folder's handle: a link inside is removed, never
// followed, and a folder moved meanwhile is still the one emptied. Returns 0
// or the first failure.
int RemoveContents(int folder, const char* kept)
{
    int listing = ::dup(folder);
    DIR* entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!entries) {
        const int error = errno;
        Close(listing);
        return error;
    }
    ::rewinddir(entries);
    int failure = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const char* name = entry->d_name;
        if (!std::strcmp(name, ".") || !std::strcmp(name, "..") ||
            (kept && !std::strcmp(name, kept)))
            continue;
        if (::unlinkat(folder, name, 0) == 0)
            continue;
        int error = errno;
        if (error == EISDIR) {
            int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            error = inner < 0 ? errno : RemoveContents(inner, nullptr);
            Close(inner);
            if (error == 0 && ::unlinkat(folder, name, AT_REMOVEDIR) != 0)
                error = errno;
        }
        if (failure == 0)
            failure = error;
    }
    ::closedir(entries);
    return failure;
}

// Flushes the file or folder at `handle` to the disk; 0 or the reason it
// could not be. A file system that keeps nothing to flush for a folder says
// EINVAL.
int Sync(int handle) { return ::fsync(handle) == 0 || errno == EINVAL ? 0 : errno; }

int SyncFolder(const QString& folder)
{
    int handle = ::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return errno;
    const int error = Sync(handle);
    Close(handle);
    return error;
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

ExportWorkFolder::~ExportWorkFolder() { Release(); }

QString ExportWorkFolder::DocumentPath() const
{
    return mFolder + QLatin1Char('/') + QFileInfo(mTarget).fileName();
}

QString ExportWorkFolder::ShownFolder() const { return QDir::toNativeSeparators(mFolder); }

QString ExportWorkFolder::TargetFolder() const { return QFileInfo(mTarget).absolutePath(); }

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

// Makes the folder and holds it. Another export can take a folder away
// between two steps of this one; it then holds the folder, which the next
// round finds.
void ExportWorkFolder::Acquire()
{
    for (int round = 0; round < 3; ++round) {
        if (::mkdir(Encoded(mFolder).constData(), 0700) == 0) {
            if (MakeFolder())
                return;
            continue;
        }
        const int error = errno;
        if (error == EEXIST) {
            RemoveLeftover();
            continue;
        }
        const QString folder = QDir::toNativeSeparators(TargetFolder());
        const bool folderExists = QFileInfo(TargetFolder()).isDir();
        if ((error == ENOENT || error == ENOTDIR) && !folderExists)
            Fail(QStringLiteral("the folder %1 does not exist").arg(folder));
        // Some file systems (/proc) say a folder that takes no new files
        // has no such entry.
        if (error == EACCES || error == EPERM || error == EROFS || error == ENOENT)
            Refuse(QStringLiteral("the folder %1 does not allow new files, and an export writes "
                                  "its document in a new folder beside its file first")
                       .arg(folder));
        Refuse(Reason(error));
    }
    Fail(QString::fromLatin1(kUnderWay));
}

// Marks and locks the folder just made; false where another export took it
// away meanwhile.
bool ExportWorkFolder::MakeFolder()
{
    mFolderHandle = OpenFolder(mFolder);
    if (mFolderHandle < 0) {
        if (errno == ENOENT)
            return false;
        Fail(Reason(errno));
    }
    mMark =
        ::openat(mFolderHandle, kMark, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mMark < 0) {
        const int error = errno;
        if (Stands(mFolderHandle, mFolder))
            ::rmdir(Encoded(mFolder).constData());
        Close(mFolderHandle);
        if (error == ENOENT)
            return false;
        Fail(Reason(error));
    }
    // Where the disk locks nothing, the folder is held all the same: no
    // export removes a folder whose lock it cannot take.
    const int locked = Lock(mMark);
    if (locked == EWOULDBLOCK || !HoldsThePaths()) {
        CloseHandles();
        if (locked == EWOULDBLOCK)
            Fail(QString::fromLatin1(kUnderWay));
        return false;
    }
    return true;
}

// Something stands at the folder's name. It goes only where it bears the
// mark and nothing holds its lock: then an export that was killed left it.
// Anything else is left as it is and the export refused.
void ExportWorkFolder::RemoveLeftover()
{
    const QString inTheWay =
        ShownFolder() + QStringLiteral(" is in the way: it was not made by an export. Move or "
                                       "rename it, then export again.");
    const auto unreadable = [this](int error) {
        return ShownFolder() + QStringLiteral(" is in the way and could not be looked into (%1). "
                                              "Move or rename it, then export again.")
                                   .arg(SystemError(error));
    };
    mFolderHandle = OpenFolder(mFolder);
    if (mFolderHandle < 0) {
        const int error = errno;
        if (error == ENOENT)
            return; // removed meanwhile
        Fail(error == ENOTDIR || error == ELOOP ? inTheWay : unreadable(error));
    }
    mMark = ::openat(mFolderHandle, kMark, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat mark;
    if (mMark < 0 || ::fstat(mMark, &mark) != 0 || !S_ISREG(mark.st_mode)) {
        const int error = mMark < 0 ? errno : 0;
        CloseHandles();
        Fail(error == 0 || error == ENOENT || error == ELOOP ? inTheWay : unreadable(error));
    }
    const int locked = Lock(mMark);
    if (locked != 0) {
        CloseHandles();
        if (locked == EWOULDBLOCK)
            Fail(QString::fromLatin1(kUnderWay));
        Fail(ShownFolder() +
             QStringLiteral(" was left by an export, and this disk can not tell whether that "
                            "export still runs (%1). If no window of the program is exporting "
                            "to this file, remove that folder, then export again.")
                 .arg(SystemError(locked)));
    }
    if (!HoldsThePaths()) {
        // Swapped for another meanwhile: the next round looks at that one.
        CloseHandles();
        return;
    }
    int error = RemoveContents(mFolderHandle, kMark);
    if (error == 0 &&
        (::unlinkat(mFolderHandle, kMark, 0) != 0 || ::rmdir(Encoded(mFolder).constData()) != 0))
        error = errno;
    CloseHandles();
    if (error != 0)
        Fail(ShownFolder() + QStringLiteral(", left by an export that did not finish, could not "
                                            "be removed (%1). Remove it, then export again.")
                                 .arg(SystemError(error)));
}

bool ExportWorkFolder::HoldsThePaths() const
{
    return Stands(mFolderHandle, mFolder) &&
           Stands(mMark, mFolder + QLatin1Char('/') + QLatin1String(kMark));
}

void ExportWorkFolder::Release()
{
    if (mFolderHandle < 0)
        return;
    RemoveContents(mFolderHandle, kMark);
    ::unlinkat(mFolderHandle, kMark, 0);
    if (Stands(mFolderHandle, mFolder))
        ::rmdir(Encoded(mFolder).constData());
    CloseHandles();
}

void ExportWorkFolder::Write(const std::function<void(const QString&)>& write) const
{
    QString failure;
    try {
        write(DocumentPath());
        return;
    } catch (const ExportRefused&) {
        throw;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    // A writer's own message for a full disk is often no more than "Unknown
    // error"; the room left tells, as long as its document still fills it.
    const bool saysDiskFull =
        std::any_of(std::begin(kDiskFullErrors), std::end(kDiskFullErrors),
                    [&failure](int error) { return failure.contains(SystemError(error)); });
    if (saysDiskFull || HasNoRoom(mFolder))
        Fail(QString::fromLatin1(kDiskFull));
    Fail(failure);
}

void ExportWorkFolder::Commit()
{
    const QByteArray name = Encoded(QFileInfo(mTarget).fileName());
    int document = ::openat(mFolderHandle, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat written;
    if (document < 0 || ::fstat(document, &written) != 0 || !S_ISREG(written.st_mode)) {
        Close(document);
        Fail(QStringLiteral("the export wrote no document"));
    }
    // Flushed first, so that a crash right after the rename cannot leave an
    // empty file in the old one's place.
    const int unsynced = Sync(document);
    struct stat old;
    if (unsynced == 0 && ::stat(Encoded(mTarget).constData(), &old) == 0)
        ::fchmod(document, old.st_mode & 07777);
    Close(document);
    if (unsynced != 0)
        Fail(Reason(unsynced));
    if (::renameat(mFolderHandle, name.constData(), AT_FDCWD, Encoded(mTarget).constData()) != 0)
        Refuse(Reason(errno));
    // The rename is on the disk only once the folder that holds it is.
    const int error = SyncFolder(TargetFolder());
    if (error != 0)
        Fail(QStringLiteral("the new file is in place, but the disk did not confirm that it is "
                            "stored (%1)")
                 .arg(SystemError(error)));
}

void ExportWorkFolder::CloseHandles()
{
    Close(mMark);
    Close(mFolderHandle);
}
