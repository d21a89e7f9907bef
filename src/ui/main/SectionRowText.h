#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The text of many list rows kept together in large blocks: filling a list
// of thousands of rows then costs a few allocations, not one per row, and
// emptying it as few frees. Stored text never moves, and lives as long as
// the store does.
class SectionRowText {
public:
    // Room for `bytes` bytes that stays where it is; the caller fills it.
    char* Allocate(std::size_t bytes);

private:
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> mBlocks;
    char* mFree = nullptr;
    std::size_t mLeft = 0;
};
