#pragma once

#include <cstdint>

// What the first-frame hook preloaded into a started program writes to the
// benchmark, on the descriptor the benchmark hands the program for it.
namespace FirstFrame {

constexpr int kDescriptor = 3;

struct Report {
    std::int64_t nanoseconds; // CLOCK_MONOTONIC
    std::int32_t width;
    std::int32_t height;
};

} // namespace FirstFrame
