#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

// What a child of a test does to its own process before it acts as the
// program: disks of its own, a writer's permissions, a file-size limit.

// A tmpfs at `folder`, with mount(8)'s `options` ("size=64k"), seen only in
// the child's mount namespace.
inline bool MountDisk(const QString& folder, const QString& options)
{
    QDir().mkpath(folder);
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                   options.toUtf8().constData()) == 0;
}

// Gives up the administrator's power to read and write any file, so that
// a folder's permissions hold for this process as they hold for a writer.
// Nothing changes for anyone else, who has no such power.
inline bool GiveUpFileOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        const __u32 kept = ~__u32(CAP_TO_MASK(capability));
        data[CAP_TO_INDEX(capability)].effective &= kept;
        data[CAP_TO_INDEX(capability)].permitted &= kept;
        data[CAP_TO_INDEX(capability)].inheritable &= kept;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Files no larger than `bytes`, as `ulimit -f` sets. The signal that a
// write past it raises is ignored, as the program ignores it: the write
// fails with "File too large" instead.
inline bool LimitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Files no larger than `bytes` for now (RLIM_INFINITY: as large as the hard
// limit lets them be): the soft limit alone, which the process can raise
// again. The signal that a write past it raises is left as the process set
// it, so that whether the program ignores it shows.
inline bool LimitFileSizeForNow(rlim_t bytes)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// The wrapper that starts a child in a private mount namespace: the
// administrator's own, or, for anyone else, one inside a user namespace.
inline QStringList PrivateMounts()
{
    QStringList unshare{QStringLiteral("unshare")};
    if (::geteuid() != 0)
        unshare << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    return unshare << QStringLiteral("--mount") << QStringLiteral("--propagation")
                   << QStringLiteral("private");
}
