#pragma once

#include <QString>

// The room left for this user on the disk that holds `folder`, in bytes:
// the blocks a file system keeps back for the administrator count only for
// the administrator. -1 where the disk does not tell, as FUSE and some
// network file systems report no sizes at all.
long long RoomLeftOnDisk(const QString& folder);
