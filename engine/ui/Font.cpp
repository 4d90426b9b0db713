/*
 * Reads a font face through FreeType and serves its metrics, glyph bitmaps and atlases by pixel
 * size. Each Font owns its own library and face. The face holds one size at a time, so the
 * measuring and rendering methods call UseSize before reading from it. Advances and atlases are
 * cached; line metrics, kerning and bitmaps are fetched on each call.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/GlyphAtlas.h"

namespace jorvel {

namespace {

// Shared by Advance and Render, so that measured widths come from the same hinting as the drawn
// glyphs.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT;

// FreeType gives these values in 64ths of a pixel: 416 is 6.5 pixels and rounds to 7.
float FromFixed(FT_Pos value) { return std::round(static_cast<float>(value) / 64.0f); }

std::shared_ptr<Asset> LoadFont(std::string_view path) {
    std::string file = Assets::ContentFile(std::string(path) + ".ttf");
    if (file.empty()) {
        Log::Error("Bad font path '" + std::string(path) + "'");
        return nullptr;
    }
    return Font::FromFile(file);
}

const bool loaderRegistered = (Assets::RegisterLoader(typeid(Font), LoadFont), true);

}  // namespace

std::shared_ptr<Font> Font::FromFile(const std::string& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::Error("FreeType cannot start");
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        Log::Error("Cannot read the font '" + file + "'");
        // No Font owns the library yet, so it has to be freed here.
        FT_Done_FreeType(library);
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(library, face));
}

std::shared_ptr<Font> Font::Default() { return Assets::Load<Font>(kDefaultPath); }

Font::Font(FT_LibraryRec_* library, FT_FaceRec_* face) : library_(library), face_(face) {}

Font::~Font() {
    // The atlases refer back to this font, so they go first. The face must go before its library,
    // because closing the library also destroys the faces still open in it.
    atlases_.clear();
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void Font::UseSize(int pixelSize) {
    if (pixelSize == currentSize_) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    currentSize_ = pixelSize;
}

Font::LineMetrics Font::Line(int pixelSize) {
    UseSize(pixelSize);
    const FT_Size_Metrics& m = face_->size->metrics;
    return {FromFixed(m.ascender), FromFixed(m.descender), FromFixed(m.height)};
}

float Font::Advance(char32_t codepoint, int pixelSize) {
    // Size in the upper 32 bits, codepoint in the lower: 'A' (0x41) at 16 pixels is 0x1000000041.
    // A glyph that fails to load is cached with an advance of 0.
    std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    UseSize(pixelSize);
    float advance = FT_Load_Char(face_, codepoint, kLoadFlags) == 0 ? FromFixed(face_->glyph->advance.x) : 0.0f;
    advances_.emplace(key, advance);
    return advance;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(face_)) return 0.0f;
    UseSize(pixelSize);
    // Starts at zero, so a failed lookup means no adjustment.
    FT_Vector delta{};
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_DEFAULT, &delta);
    return FromFixed(delta.x);
}

Font::Bitmap Font::Render(char32_t codepoint, int pixelSize) {
    UseSize(pixelSize);
    Bitmap bitmap;
    if (FT_Load_Char(face_, codepoint, kLoadFlags | FT_LOAD_RENDER) != 0) return bitmap;
    const FT_Bitmap& source = face_->glyph->bitmap;
    bitmap.left = face_->glyph->bitmap_left;
    bitmap.top = face_->glyph->bitmap_top;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // FreeType's rows lie pitch bytes apart, which may exceed the width; the copy packs them
    // tightly. It is needed because the next glyph loaded reuses the face's slot.
    for (int row = 0; row < bitmap.height; ++row)
        for (int col = 0; col < bitmap.width; ++col)
            bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + col] = source.buffer[row * source.pitch + col];
    return bitmap;
}

GlyphAtlas& Font::Atlas(int pixelSize) {
    // Inserts an empty pointer for a new size, which the next line fills.
    auto& atlas = atlases_[pixelSize];
    if (!atlas) atlas = std::make_unique<GlyphAtlas>(*this, pixelSize);
    return *atlas;
}

}  // namespace jorvel
