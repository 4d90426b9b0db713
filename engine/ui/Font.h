#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serialize/Asset.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace jorvel {

class GlyphAtlas;

// A TrueType face read with FreeType: hinted metrics and coverage bitmaps at any pixel size, and
// the glyph atlas of each size in use. Loaded from content by path ("fonts/DejaVuSans" reads
// fonts/DejaVuSans.ttf).
class Font final : public Asset {
public:
    static constexpr const char* kDefaultPath = "fonts/DejaVuSans";

    struct LineMetrics {
        float ascender = 0.0f;    // above the baseline
        float descender = 0.0f;   // below it, negative
        float lineHeight = 0.0f;  // baseline to baseline
    };
    struct Bitmap {
        // Placement: left of the pen, top above the baseline.
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        // Coverage, rows from the top.
        std::vector<std::uint8_t> coverage;
    };

    // Null, after logging, when the file cannot be read as a font.
    static std::shared_ptr<Font> FromFile(const std::string& file);
    // The default face from content; null (logged once) when the content lacks it.
    static std::shared_ptr<Font> Default();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() override;

    LineMetrics Line(int pixelSize);
    // Pen advance in whole pixels; missing glyphs measure as the font's missing-glyph box.
    float Advance(char32_t codepoint, int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);
    Bitmap Render(char32_t codepoint, int pixelSize);
    GlyphAtlas& Atlas(int pixelSize);

private:
    Font(FT_LibraryRec_* library, FT_FaceRec_* face);
    void UseSize(int pixelSize);

    FT_LibraryRec_* library_;
    FT_FaceRec_* face_;
    int currentSize_ = 0;
    std::unordered_map<std::uint64_t, float> advances_;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace jorvel
