#pragma once

#include <string_view>
#include <vector>

namespace jorvel {

class Font;

// Where a text's glyphs go in its box, in pixels of one font size: greedy wrapping at spaces
// (a word wider than the box breaks between letters), explicit line breaks, alignment and
// truncation of lines that do not fit. Pen positions are whole pixels so glyphs land crisp.
class TextLayout {
public:
    struct Settings {
        int pixelSize = 14;
        float boxWidth = 0.0f;
        float boxHeight = 0.0f;
        bool wrap = true;
        // Drops the lines that do not fit the box's height.
        bool truncate = true;
        // 0 left, 0.5 centred, 1 right.
        float horizontalAlign = 0.0f;
        // 0 top, 0.5 middle, 1 bottom.
        float verticalAlign = 0.0f;
        float lineSpacing = 1.0f;
    };
    struct Glyph {
        char32_t codepoint;
        // Pen position from the box's top-left corner, y downwards.
        float x;
        float baseline;
    };
    struct Line {
        int firstGlyph = 0;
        int glyphCount = 0;
        // Without trailing spaces.
        float width = 0.0f;
    };

    static TextLayout Build(Font& font, std::u32string_view text, const Settings& settings);

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<Line>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Of the widest line.
    float width() const { return width_; }
    float height() const { return height_; }
    float lineHeight() const { return lineHeight_; }

private:
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    float lineHeight_ = 0.0f;
};

}  // namespace jorvel
