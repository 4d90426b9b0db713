/*
 * Encodes four-channel pixels as a PNG through stb, with rows of width * 4 bytes packed without
 * padding.
 */
#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace jorvel {

bool PngWriter::Write(const std::string& path, const PixelBuffer& image) {
    if (image.empty()) return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace jorvel
