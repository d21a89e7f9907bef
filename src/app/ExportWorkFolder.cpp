#include "app/ExportWorkFolder.h"

#include "app/FileSizeLimit.h"
#include "app/FolderRemoval.h"
#include "app/OverwriteRefused.h"
#include "data/DiskRoom.h"
#include "export/ExportRefused.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <iterator>
#include <thread>

namespace {

// The mark of a folder that an export made. Its name stays as it is, so that
// a later version of the program recognises what this one left.
const char kMark[] = ".mythfolio-export";

// Less room than this left on the disk after a writer failed means that the
// document filled it.
constexpr unsigned long long kFullDiskRoom = 1024 * 1024;

// The permissions of a work folder as an export makes it. The sticky bit,
// which nobody sets on a folder of their own by chance, tells the folder for
// the program's in the two moments it bears no mark: after it is made and
// before it is marked, and after its mark is removed and before the folder
// is. An export stopped in one of them leaves it empty and so.
constexpr mode_t kWorkFolderMode = S_ISVTX | S_IRWXU;

// How often an export makes its folder, or takes over a killed export's,
// before it gives up on a folder that others keep making and removing.
constexpr int kRounds = 3;

// How long a folder without the mark is looked at before it is taken for
// the writer's: the pauses between looks double up to this one, some half a
// second in all.
constexpr std::chrono::milliseconds kLongestPause{256};

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

QString SystemError(int error) { return qt_error_string(error); }

// The errors of a disk with no room left for this user.
constexpr int kDiskFullErrors[] = {ENOSPC, EDQUOT};

bool IsDiskFull(int error)
{
    return std::find(std::begin(kDiskFullErrors), std::end(kDiskFullErrors), error) !=
           std::end(kDiskFullErrors);
}

// Why an export failed that filled its disk.
QString DiskFull()
{
    return QStringLiteral("the disk is full. Free some space on it, then export again.");
}

// A system error in the words a writer can act on.
QString Reason(int error) { return IsDiskFull(error) ? DiskFull() : SystemError(error); }

// Whether the disk that holds `folder` has next to no room left. A disk that
// reports no sizes is not taken for a full one.
bool HasNoRoom(const QString& folder)
{
    const long long room = RoomLeftOnDisk(folder);
    return room >= 0 && static_cast<unsigned long long>(room) < kFullDiskRoom;
}

// The file an export to `target` replaces: where the target is a link, the
// file it points to, as a save in any editor would.
QString ReplacedFile(const QString& target)
{
    const QFileInfo info(target);
    if (info.exists())
        return info.canonicalFilePath();
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

// The longest name the disk of `folder` takes.
qsizetype LongestName(const QString& folder)
{
    const long longest = ::pathconf(Encoded(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

// `name` with `ending` after it, where the two fit in `longest` bytes;
// otherwise `name` cut short, between two characters, to make room.
QByteArray FittedName(const QByteArray& name, const QByteArray& ending, qsizetype longest)
{
    qsizetype kept = std::clamp<qsizetype>(longest - ending.size(), 0, name.size());
    while (kept > 0 && kept < name.size() && (name[kept] & 0xC0) == 0x80)
        --kept; // inside a character
    return name.left(kept) + ending;
}

// The work folder of an export to `file`: its name with ".unfinished".
// Where the disk takes no name that long, the file's name is cut short and
// a digest of the whole name keeps every file's folder its own.
QString WorkFolderOf(const QString& file)
{
    const QFileInfo info(file);
    const QByteArray name = Encoded(info.fileName());
    const QByteArray unfinished = QByteArrayLiteral(".unfinished");
    const qsizetype longest = LongestName(info.absolutePath());
    QByteArray folder = name + unfinished;
    if (folder.size() > longest)
        folder = FittedName(
            name,
            '~' + QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(8) +
                unfinished,
            longest);
    return info.absolutePath() + QLatin1Char('/') + QFile::decodeName(folder);
}

// The name the document of an export to `file` is written under in its work
// folder: the file's own, where a writer's temporary file beside it
// ("Tales.docx.Ab12Cd") still fits on the disk; otherwise cut to fit, with
// the file's type kept.
QString DocumentNameOf(const QString& file)
{
    constexpr qsizetype kWritersTemporaryEnding = 7;
    const QFileInfo info(file);
    const QByteArray name = Encoded(info.fileName());
    const qsizetype longest = LongestName(info.absolutePath()) - kWritersTemporaryEnding;
    if (name.size() <= longest)
        return info.fileName();
    const QByteArray type = info.suffix().isEmpty() ? QByteArray() : '.' + Encoded(info.suffix());
    return QFile::decodeName(FittedName(name.left(name.size() - type.size()), type, longest));
}

// Whether `handle` is the very file that stands at `path` now; a link at
// `path` is not followed.
bool IsAt(const FileHandle& handle, const QString& path)
{
    struct stat opened;
    struct stat standing;
    return ::fstat(handle.Descriptor(), &opened) == 0 &&
           ::lstat(Encoded(path).constData(), &standing) == 0 && opened.st_dev == standing.st_dev &&
           opened.st_ino == standing.st_ino;
}

// Makes the mark in the folder open at `folder`, opened to be locked; not
// open, with errno set, where it cannot be made or is there already.
FileHandle CreateMark(const FileHandle& folder)
{
    return FileHandle(::openat(folder.Descriptor(), kMark,
                               O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
}

// Takes the mark's lock without waiting; 0 or the reason it was not taken.
int Lock(const FileHandle& mark)
{
    return ::flock(mark.Descriptor(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

// Flushes the file or folder at `handle` to the disk; 0 or the reason it
// could not be. A file system that keeps nothing to flush for a folder says
// EINVAL.
int Sync(const FileHandle& handle)
{
    return ::fsync(handle.Descriptor()) == 0 || errno == EINVAL ? 0 : errno;
}

// Flushes the whole disk that holds `handle`; 0 or the reason it could not.
int SyncDisk(const FileHandle& handle) { return ::syncfs(handle.Descriptor()) == 0 ? 0 : errno; }

} // namespace

ExportWorkFolder::ExportWorkFolder(const QString& target)
    : mShownTarget(QDir::toNativeSeparators(target)), mTarget(ReplacedFile(target)),
      mFolder(WorkFolderOf(mTarget)), mDocumentName(DocumentNameOf(mTarget))
{
    const QFileInfo old(mTarget);
    if (old.exists() && !old.isWritable())
        Fail(Step::CheckOldFile, Finding::NotWritable);
    ClaimFolder();
}

ExportWorkFolder::~ExportWorkFolder() { RemoveHeldFolder(mHeld); }

QString ExportWorkFolder::DocumentPath() const
{
    return mFolder + QLatin1Char('/') + mDocumentName;
}

QString ExportWorkFolder::ShownFolder() const { return QDir::toNativeSeparators(mFolder); }

QString ExportWorkFolder::TargetFolder() const { return QFileInfo(mTarget).absolutePath(); }

void ExportWorkFolder::Fail(const QString& reason) const
{
    throw std::runtime_error((mShownTarget + QStringLiteral(": ") + reason).toStdString());
}

void ExportWorkFolder::Fail(Step step, Cause cause) const
{
    const QString folder = ShownFolder();
    const int error = cause.error;
    QString reason;
    bool oldFileStays = false; // where an old file is at the target
    switch (step) {
    case Step::CheckOldFile:
        reason = QStringLiteral("the file is not writable");
        oldFileStays = true;
        break;
    case Step::MakeFolder: {
        const QString targetFolder = QDir::toNativeSeparators(TargetFolder());
        if ((error == ENOENT || error == ENOTDIR) && !QFileInfo(TargetFolder()).isDir())
            reason = QStringLiteral("the folder %1 does not exist").arg(targetFolder);
        // Some file systems (/proc) say a folder that takes no new files
        // has no such entry.
        else if (error == EACCES || error == EPERM || error == EROFS || error == ENOENT)
            reason = QStringLiteral("the folder %1 does not allow new files, and an export writes "
                                    "its document in a new folder beside its file first")
                         .arg(targetFolder);
        else
            reason = Reason(error);
        oldFileStays = true;
        break;
    }
    case Step::MarkFolder:
        reason = Reason(error);
        break;
    case Step::StoreDocument:
        reason = cause.finding == Finding::DiskFilled ? DiskFull() : Reason(error);
        break;
    case Step::LockFolder:
        if (error == EWOULDBLOCK)
            reason = QStringLiteral("another export to this file is under way");
        else
            reason = folder + QStringLiteral(" was left by an export, and this disk can not tell "
                                             "whether that export still runs (%1). If no window "
                                             "of the program is exporting to this file, remove "
                                             "that folder, then export again.")
                                  .arg(SystemError(error));
        break;
    case Step::LookAtLeftover:
        // Not a folder, a link, a disk, a folder without the mark or with a
        // mark that is no plain file: something of the writer's.
        if (cause.finding == Finding::KeptChanging)
            reason = folder + QStringLiteral(" was made and removed again by other exports to "
                                             "this file each time this one looked at it. Wait "
                                             "until they have finished, then export again.");
        else if (cause.finding || error == ENOTDIR || error == ELOOP || error == EISDIR)
            reason = folder + QStringLiteral(" is in the way: it was not made by an export. Move "
                                             "or rename it, then export again.");
        else
            reason = folder + QStringLiteral(" is in the way and could not be looked into (%1). "
                                             "Move or rename it, then export again.")
                                  .arg(SystemError(error));
        break;
    case Step::RemoveLeftover:
        reason = folder + QStringLiteral(", left by an export that did not finish, could not be "
                                         "removed (%1). Remove it, then export again.")
                              .arg(SystemError(error));
        break;
    case Step::FindDocument:
        reason = QStringLiteral("the export wrote no document");
        break;
    case Step::ReplaceTarget:
        reason = Reason(error);
        oldFileStays = true;
        break;
    case Step::ConfirmStored:
        reason = QStringLiteral("the new file is in place, but the disk did not confirm that it "
                                "is stored (%1)")
                     .arg(SystemError(error));
        break;
    }
    if (oldFileStays && QFileInfo::exists(mTarget))
        throw OverwriteRefused((mShownTarget + QStringLiteral(": ") + reason).toStdString());
    Fail(reason);
}

// Makes the folder and holds it. Another export can take a folder away
// between two steps of this one; it then holds the folder, which the next
// round finds. Rounds run out only where the folder went or changed each
// time.
void ExportWorkFolder::ClaimFolder()
{
    for (int round = 0; round < kRounds; ++round) {
        if (::mkdir(Encoded(mFolder).constData(), kWorkFolderMode) == 0) {
            if (std::optional<HeldFolder> made = MarkNewFolder()) {
                mHeld = std::move(*made);
                return;
            }
            continue;
        }
        if (errno != EEXIST)
            Fail(Step::MakeFolder, errno);
        if (const std::optional<HeldFolder> leftover = HoldLeftover()) {
            const int error = RemoveHeldFolder(*leftover);
            if (error != 0)
                Fail(Step::RemoveLeftover, error);
        }
    }
    Fail(Step::LookAtLeftover, Finding::KeptChanging);
}

// Marks and locks the folder just made; nothing where another export took
// it away meanwhile.
std::optional<ExportWorkFolder::HeldFolder> ExportWorkFolder::MarkNewFolder() const
{
    HeldFolder made;
    if (!OpenWorkFolder(made, Step::MarkFolder))
        return std::nullopt;
    made.mark = CreateMark(made.folder);
    if (!made.mark.IsOpen()) {
        const int error = errno;
        if (IsAt(made.folder, mFolder))
            ::rmdir(Encoded(mFolder).constData());
        if (error == ENOENT)
            return std::nullopt;
        Fail(Step::MarkFolder, error);
    }
    // Where the disk locks nothing, the folder is held all the same: no
    // export removes a folder whose lock it cannot take.
    const int locked = Lock(made.mark);
    if (locked == EWOULDBLOCK)
        Fail(Step::LockFolder, locked);
    if (!StandsAtItsName(made))
        return std::nullopt;
    return made;
}

// Something stands at the folder's name. It is held, to be removed, only
// where it bears the mark and nothing holds its lock: then an export that
// was killed left it. Anything else is left as it is and the export
// refused. Nothing where it went meanwhile, or was swapped for another,
// which the next round looks at.
std::optional<ExportWorkFolder::HeldFolder> ExportWorkFolder::HoldLeftover() const
{
    HeldFolder leftover;
    if (!OpenWorkFolder(leftover, Step::LookAtLeftover))
        return std::nullopt;
    // A disk mounted at the folder's name is nobody's leftover.
    if (IsMountPoint(leftover.folder.Descriptor()))
        Fail(Step::LookAtLeftover, Finding::DiskAtItsName);
    if (!OpenMark(leftover))
        return std::nullopt;
    struct stat mark;
    if (::fstat(leftover.mark.Descriptor(), &mark) != 0 || !S_ISREG(mark.st_mode))
        Fail(Step::LookAtLeftover, Finding::MarkNotAFile);
    const int locked = Lock(leftover.mark);
    if (locked != 0)
        Fail(Step::LockFolder, locked);
    if (!StandsAtItsName(leftover))
        return std::nullopt;
    return leftover;
}

// Opens the mark of the folder in `leftover`. A folder without one is looked
// at again, a moment later and then longer, before it is taken for the
// writer's: another export may be between making its folder and marking
// it, or between removing its mark and the folder. One still without it
// then, which an export made and left empty, is removed. False where the
// folder left its name, or was removed.
bool ExportWorkFolder::OpenMark(HeldFolder& leftover) const
{
    for (std::chrono::milliseconds pause{1};; pause *= 2) {
        leftover.mark = FileHandle(::openat(leftover.folder.Descriptor(), kMark,
                                            O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (leftover.mark.IsOpen())
            return true;
        if (errno != ENOENT)
            Fail(Step::LookAtLeftover, errno);
        if (!IsAt(leftover.folder, mFolder))
            return false;
        if (pause > kLongestPause) {
            if (!RemoveStoppedExportsFolder(leftover))
                Fail(Step::LookAtLeftover, Finding::Unmarked);
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
}

// Removes the folder in `leftover`, which has no mark, where it is empty and
// an export made it (kWorkFolderMode): one stopped in a moment when its
// folder bore no mark left it. False where it is anything else.
bool ExportWorkFolder::RemoveStoppedExportsFolder(const HeldFolder& leftover) const
{
    struct stat folder;
    if (::fstat(leftover.folder.Descriptor(), &folder) != 0 ||
        (folder.st_mode & 07777) != kWorkFolderMode || folder.st_uid != ::geteuid())
        return false;
    // A folder that is not empty is not removed.
    return ::rmdir(Encoded(mFolder).constData()) == 0 || errno == ENOENT;
}

// Removes what the folder holds, then its mark, then the folder; 0 where
// its name no longer shows the folder, or why it still does. The mark
// goes only once all else has gone, so that a folder that stays is still
// known for an export's and removed by the next one.
int ExportWorkFolder::RemoveHeldFolder(const HeldFolder& held) const
{
    if (!held.folder.IsOpen())
        return 0;
    const int error = EmptyFolder(held.folder.Descriptor(), kMark);
    if (error != 0)
        return error;
    // Moved away, or covered by a disk mounted over it: it keeps its mark,
    // and what stands at the name now is the next round's to look at.
    if (!IsAt(held.folder, mFolder))
        return 0;
    if (::unlinkat(held.folder.Descriptor(), kMark, 0) != 0)
        return errno;
    if (::rmdir(Encoded(mFolder).constData()) == 0)
        return 0;
    // Something came in meanwhile: the folder is still the program's.
    const int failure = errno;
    CreateMark(held.folder);
    return failure;
}

// Opens the work folder into `held`; false where nothing stands at its name
// (any more). Any other failure is thrown as one at `step`.
bool ExportWorkFolder::OpenWorkFolder(HeldFolder& held, Step step) const
{
    held.folder = OpenFolder(AT_FDCWD, Encoded(mFolder).constData());
    if (held.folder.IsOpen())
        return true;
    if (errno != ENOENT)
        Fail(step, errno);
    return false;
}

bool ExportWorkFolder::StandsAtItsName(const HeldFolder& held) const
{
    return IsAt(held.folder, mFolder) &&
           IsAt(held.mark, mFolder + QLatin1Char('/') + QLatin1String(kMark));
}

void ExportWorkFolder::Write(const std::function<void(const QString&)>& write) const
{
    const unsigned long limitReached = FileSizeLimit::Reached();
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
    // A writer's own message for a document that grew past the file-size
    // limit, or for a full disk, is often no more than "Unknown error". The
    // limit's signal tells the one; the room left tells the other, as long
    // as the document still fills it.
    if (FileSizeLimit::Reached() != limitReached)
        Fail(Step::StoreDocument, EFBIG);
    const bool saysDiskFull =
        std::any_of(std::begin(kDiskFullErrors), std::end(kDiskFullErrors),
                    [&failure](int error) { return failure.contains(SystemError(error)); });
    if (saysDiskFull || HasNoRoom(mFolder))
        Fail(Step::StoreDocument, Finding::DiskFilled);
    Fail(failure);
}

void ExportWorkFolder::Commit()
{
    const QByteArray name = Encoded(mDocumentName);
    const FileHandle document(
        ::openat(mHeld.folder.Descriptor(), name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat written;
    if (!document.IsOpen() || ::fstat(document.Descriptor(), &written) != 0 ||
        !S_ISREG(written.st_mode))
        Fail(Step::FindDocument, Finding::NoDocument);
    struct stat old;
    if (::stat(Encoded(mTarget).constData(), &old) == 0)
        ::fchmod(document.Descriptor(), old.st_mode & 07777);
    // Flushed first, so that a crash right after the rename cannot leave an
    // empty file in the old one's place.
    if (const int error = Sync(document))
        Fail(Step::StoreDocument, error);
    // The rename is on the disk only once the folder that holds it is. That
    // folder is opened before the rename: one that takes new files but may
    // not be read is flushed with the whole disk instead, and the file that
    // landed is never reported as failed for it.
    const FileHandle targetFolder(
        ::open(Encoded(TargetFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (::renameat(mHeld.folder.Descriptor(), name.constData(), AT_FDCWD,
                   Encoded(mTarget).constData()) != 0)
        Fail(Step::ReplaceTarget, errno);
    const int error = targetFolder.IsOpen() ? Sync(targetFolder) : SyncDisk(mHeld.folder);
    if (error != 0)
        Fail(Step::ConfirmStored, error);
}
