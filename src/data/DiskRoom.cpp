/*
 * Calls statvfs on the folder and multiplies the usable fragment count by the fragment size; the
 * effective user ID 0 also counts the free blocks that other users cannot use.
 */
#include "data/DiskRoom.h"

#include <QFile>

#include <sys/statvfs.h>
#include <unistd.h>

long long RoomLeftOnDisk(const QString& folder)
{
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0 || disk.f_blocks == 0)
        return -1;
    const unsigned long long blocks = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
    return static_cast<long long>(blocks * disk.f_frsize);
}
