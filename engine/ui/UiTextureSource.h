#pragma once

#include <cstdint>
#include <vector>

namespace jorvel {

// Pixels that the UI renderer keeps a texture of. Rows run from the top of the picture; the id is
// unique in the process, and a change of the pixels bumps the version so the texture is refreshed.
struct UiTextureSource {
    UiTextureSource();
    UiTextureSource(const UiTextureSource&) = delete;
    UiTextureSource& operator=(const UiTextureSource&) = delete;

    std::uint64_t id;
    int version = 0;
    int width = 0;
    int height = 0;
    // 1 (coverage) or 4 (RGBA).
    int channels = 4;
    std::vector<std::uint8_t> pixels;
};

}  // namespace jorvel
