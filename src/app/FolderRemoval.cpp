#include "app/FolderRemoval.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

FileHandle OpenFolder(int at, const char* path)
{
    return FileHandle(::openat(at, path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool IsMountPoint(int folder)
{
    struct statx about;
    if (::statx(folder, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &about) != 0)
        return true; // what cannot be looked at is not entered
    if (about.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
        return about.stx_attributes & STATX_ATTR_MOUNT_ROOT;
    struct stat parent;
    return ::fstatat(folder, "..", &parent, 0) != 0 ||
           parent.st_dev != makedev(about.stx_dev_major, about.stx_dev_minor);
}

namespace {

// Removes the folder `name` in `folder` with all it holds; 0 or the first
// failure. Another disk mounted there is left as it is, folder and all.
int RemoveSubfolder(int folder, const char* name)
{
    const FileHandle inner = OpenFolder(folder, name);
    if (!inner.IsOpen())
        return errno;
    if (IsMountPoint(inner.Descriptor()))
        return EBUSY; // as removing the folder a disk is mounted on fails
    const int error = EmptyFolder(inner.Descriptor(), nullptr);
    if (error != 0)
        return error;
    return ::unlinkat(folder, name, AT_REMOVEDIR) == 0 ? 0 : errno;
}

// One pass of EmptyFolder; `removed` tells whether it removed anything.
int EmptyFolderOnce(int folder, const char* kept, bool& removed)
{
    // A listing of its own, on a copy of the descriptor; the copy shares the
    // folder's reading position, which an earlier pass left at the end.
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(copy < 0 ? nullptr : ::fdopendir(copy),
                                                      &::closedir);
    if (!entries) {
        const int error = errno;
        if (copy >= 0)
            ::close(copy);
        return error;
    }
    ::rewinddir(entries.get());
    int failure = 0;
    while (const dirent* entry = ::readdir(entries.get())) {
        const char* name = entry->d_name;
        if (!std::strcmp(name, ".") || !std::strcmp(name, "..") ||
            (kept && !std::strcmp(name, kept)))
            continue;
        int error = ::unlinkat(folder, name, 0) == 0 ? 0 : errno;
        if (error == EISDIR)
            error = RemoveSubfolder(folder, name);
        if (error == 0)
            removed = true;
        else if (failure == 0)
            failure = error;
    }
    return failure;
}

} // namespace

int EmptyFolder(int folder, const char* kept)
{
    for (;;) {
        bool removed = false;
        const int failure = EmptyFolderOnce(folder, kept, removed);
        if (!removed)
            return failure;
    }
}
