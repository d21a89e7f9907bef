#include "ui/main/SectionRowText.h"

char* SectionRowText::Allocate(std::size_t bytes)
{
    if (bytes == 0)
        return mFree;
    if (bytes > mLeft) {
        // A text larger than a quarter block gets a block of its own, so
        // that the rest of the current block is not wasted.
        if (bytes > kBlockBytes / 4) {
            mBlocks.emplace_back(new char[bytes]);
            return mBlocks.back().get();
        }
        mBlocks.emplace_back(new char[kBlockBytes]);
        mFree = mBlocks.back().get();
        mLeft = kBlockBytes;
    }
    char* room = mFree;
    mFree += bytes;
    mLeft -= bytes;
    return room;
}
