#include "app/ProcessMemory.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

// A block of a few megabytes, as an open choice list of ten thousand worlds
// or a PDF page buffer takes, freed and taken again.
class ProcessMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ProcessMemory::KeepFreedMemoryForReuse(); }

    void freedBlockStaysWithTheProcess()
    {
        constexpr std::size_t kBlock = 8 * 1024 * 1024;
        const std::size_t mappedBefore = mallinfo2().hblkhd;
        char* block = static_cast<char*>(std::malloc(kBlock));
        QVERIFY(block);
        std::memset(block, 1, kBlock);
        // From the heap, not a mapping of its own that freeing unmaps.
        QCOMPARE(mallinfo2().hblkhd, mappedBefore);
        const std::size_t heapWithBlock = mallinfo2().arena;
        std::free(block);
        // Not handed back by trimming the heap.
        QCOMPARE(mallinfo2().arena, heapWithBlock);
    }
};

QTEST_APPLESS_MAIN(ProcessMemoryTest)
#include "test_process_memory.moc"
