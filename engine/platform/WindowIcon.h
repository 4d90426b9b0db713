#pragma once

#include <cstdint>
#include <vector>

namespace jorvel {

// The window's icon, drawn in code so that no image file has to ship: a shaded cube seen
// from above a corner.
class WindowIcon {
public:
    // size x size pixels, rows top to bottom, each pixel as bytes R, G, B, A.
    static std::vector<std::uint8_t> Pixels(int size);
};

}  // namespace jorvel
