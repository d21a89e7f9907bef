#pragma once

// How the process's allocator treats memory that is freed and soon wanted
// again.
namespace ProcessMemory {

// Keeps freed memory for reuse instead of handing it back to the system at
// once. The PDF writer takes and frees buffers of several megabytes for
// every page; with the allocator's defaults each page gives that memory back
// and faults it in anew, which at tens of thousands of pages costs more than
// drawing them. Call once, first thing in main().
void KeepFreedMemoryForReuse();

} // namespace ProcessMemory
