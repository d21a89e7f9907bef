#pragma once

#include "app/FileHandle.h"

// Work on a folder through its descriptor, so that what is done is done to
// the folder that was opened, wherever it has been moved to since, and
// never through a link or into another disk.

// The folder at `path`, relative to the folder open at `at` (or AT_FDCWD),
// opened to be worked in; not open, with errno set, where it cannot be. A
// link is refused: what the folder holds is removed, never what a link
// points to.
FileHandle OpenFolder(int at, const char* path);

// Whether the folder open at `folder` is the top of a disk mounted there,
// its own or another folder's bound to it. A kernel that cannot tell (before
// Linux 5.8) is asked whether the folder's mount differs from its parent's;
// only where it names no mounts, whether their disks differ.
bool IsMountPoint(int folder);

// Removes everything in the folder open at `folder` but the entry named
// `kept`, through the folder's handle: a link inside is removed, never
// followed, and a folder moved meanwhile is still the one emptied. Passes
// are repeated while one removes something, since some file systems skip
// entries removed during a listing. A disk mounted inside, or a folder
// bound there, is neither entered nor emptied, and fails with EBUSY, as
// removing it would.
// Returns 0 or the first failure of the last pass.
int EmptyFolder(int folder, const char* kept);
