#include "app/FolderRemoval.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

FileHandle OpenFolder(int at, const char* path)
{
    return FileHandle(::openat(at, path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

namespace {

// The mount that the file open at `file` is on, by the number the kernel
// gives it in the descriptor's details (Linux 3.15); -1 where they cannot
// be read.
int MountInDetails(int file)
{
    char path[40];
    std::snprintf(path, sizeof path, "/proc/self/fdinfo/%d", file);
    const FileHandle details(::open(path, O_RDONLY | O_CLOEXEC));
    char text[1024];
    const ssize_t size =
        details.IsOpen() ? ::read(details.Descriptor(), text, sizeof text - 1) : -1;
    if (size <= 0)
        return -1;
    text[size] = '\0';
    const char* line = std::strstr(text, "\nmnt_id:");
    int mount = -1;
    return line && std::sscanf(line, "\nmnt_id: %d", &mount) == 1 ? mount : -1;
}

// The mount that the file open at `file` is on, by the kernel's number for
// it; -1 where the kernel does not say.
int MountOf(int file)
{
    // Asked for a file's handle, the kernel names its mount too (Linux
    // 2.6.39), even where the handle would take more room than given.
    alignas(file_handle) unsigned char room[sizeof(file_handle) + MAX_HANDLE_SZ];
    auto* handle = reinterpret_cast<file_handle*>(room);
    handle->handle_bytes = MAX_HANDLE_SZ;
    int mount = -1;
    if (::name_to_handle_at(file, "", handle, &mount, AT_EMPTY_PATH) == 0 || errno == EOVERFLOW)
        return mount;
    // A disk that makes no handles (/proc, SMB shares).
    return MountInDetails(file);
}

} // namespace

bool IsMountPoint(int folder)
{
    struct statx about;
    if (::statx(folder, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &about) != 0)
        return true; // what cannot be looked at is not entered
    if (about.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
        return about.stx_attributes & STATX_ATTR_MOUNT_ROOT;
    // A kernel before 5.8: the folder tops a mount where its parent is on
    // another one, which tells a folder bound elsewhere on the same disk too.
    const FileHandle parent(::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!parent.IsOpen())
        return true;
    const int mount = MountOf(folder);
    const int parentMount = MountOf(parent.Descriptor());
    if (mount >= 0 && parentMount >= 0)
        return mount != parentMount;
    // Without a word on mounts, only another disk can be told.
    struct stat above;
    return ::fstat(parent.Descriptor(), &above) != 0 ||
           above.st_dev != makedev(about.stx_dev_major, about.stx_dev_minor);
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
