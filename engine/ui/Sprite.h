#pragma once

#include <memory>
#include <string>

#include "engine/serialize/Asset.h"
#include "engine/ui/UiTextureSource.h"

namespace jorvel {

// A picture for UI images, loaded from a PNG under content ("sprites/Reload" reads sprites/Reload.png).
class Sprite final : public Asset {
public:
    // Null, after logging, when the file is missing or not a picture.
    static std::shared_ptr<Sprite> FromFile(const std::string& file);
    static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return texture_.width; }
    int height() const { return texture_.height; }
    const UiTextureSource& texture() const { return texture_; }

private:
    UiTextureSource texture_;
};

}  // namespace jorvel
