#pragma once

#include <string>

#include "engine/render/PixelBuffer.h"

namespace jorvel {

class PngWriter {
public:
    // False when the image is empty or the file cannot be written.
    static bool Write(const std::string& path, const PixelBuffer& image);
};

}  // namespace jorvel
