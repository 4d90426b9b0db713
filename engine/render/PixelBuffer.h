#pragma once

#include <cstdint>
#include <vector>

namespace jorvel {

// 8-bit RGBA pixels, rows from the top.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
};

}  // namespace jorvel
