#include "app/ProcessMemory.h"

// Any C library header defines __GLIBC__; without one first the test below
// is always false.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ProcessMemory {

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Blocks under 32 MB come from the heap, and up to 64 MB may lie free at
    // its top before any of it goes back. Fixed values also stop glibc from
    // moving these limits as a large export runs.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace ProcessMemory
