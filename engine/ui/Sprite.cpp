/*
 * Loads PNG pictures into memory as four-channel pixels and hands them out as shared sprites. The
 * asset system reaches FromFile through the loader registered here, and both loading paths end in
 * FromPixels.
 */
#include "engine/ui/Sprite.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/core/Log.h"

namespace jorvel {

namespace {

std::shared_ptr<Asset> LoadSprite(std::string_view path) {
    std::string file = Assets::ContentFile(std::string(path) + ".png");
    if (file.empty()) {
        Log::Error("Bad sprite path '" + std::string(path) + "'");
        return nullptr;
    }
    return Sprite::FromFile(file);
}

// The comma drops the call's result and yields true, which lets the registration run as an
// initialiser.
const bool loaderRegistered = (Assets::RegisterLoader(typeid(Sprite), LoadSprite), true);

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb convert to RGBA, whatever channel count the file has.
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) {
        Log::Error("Cannot read the picture '" + file + "': " + stbi_failure_reason());
        return nullptr;
    }
    // The cast comes first so that the product is computed in size_t, not int. The copy lets stb's
    // buffer be freed at once.
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return FromPixels(width, height, std::move(rgba));
}

// Expects width * height * 4 bytes, rows without padding.
std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_.width = width;
    sprite->texture_.height = height;
    sprite->texture_.channels = 4;
    sprite->texture_.pixels = std::move(rgba);
    return sprite;
}

}  // namespace jorvel
