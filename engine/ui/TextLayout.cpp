/*
 * Breaks text into lines and places a glyph for each character in a box, in pixels from its top
 * left. Build splits at newlines and calls TakeLine until a paragraph is used up; Finish trims and
 * measures the line. Positions start relative to the line and get their alignment offset once the
 * number of kept lines is known.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/ui/Font.h"

namespace jorvel {

namespace {

// The characters are a view into the caller's text, which must stay alive until the glyphs are
// placed.
struct PendingLine {
    std::u32string_view characters;
    std::vector<float> penX;
    float width = 0.0f;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Ends a line after `count` characters; the width leaves out trailing spaces.
PendingLine Finish(Font& font, std::u32string_view text, std::vector<float> penX, std::size_t count, int pixelSize) {
    // Drops positions measured beyond the break, such as the start of a word that moves to the
    // next line.
    penX.resize(count);
    std::size_t end = count;
    while (end > 0 && IsSpace(text[end - 1])) --end;
    float width = end > 0 ? penX[end - 1] + font.Advance(text[end - 1], pixelSize) : 0.0f;
    return {text.substr(0, count), std::move(penX), width};
}

// Measures characters from the start of `text` until the box is full; returns the line and sets
// how many characters it used up, the spaces at a wrap included.
PendingLine TakeLine(Font& font, std::u32string_view text, const TextLayout::Settings& settings,
                     std::size_t& consumed) {
    float pen = 0.0f;
    std::size_t lastSpace = std::u32string_view::npos;
    std::vector<float> penX;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        float kerning = i > 0 ? font.Kerning(text[i - 1], c, settings.pixelSize) : 0.0f;
        float advance = font.Advance(c, settings.pixelSize);
        // Spaces may hang over the edge without forcing a wrap. Requiring i > 0 puts at least one
        // character on a line, so Build advances even when the box is narrower than a glyph; 0.01
        // absorbs rounding.
        if (settings.wrap && !IsSpace(c) && i > 0 && pen + kerning + advance > settings.boxWidth + 0.01f) {
            // A word too long for the box is split before the character that does not fit.
            if (lastSpace == std::u32string_view::npos) {
                consumed = i;
                return Finish(font, text, std::move(penX), i, settings.pixelSize);
            }
            // In "ab  cd" with the break inside "cd", lastSpace is 3: end drops to 2, leaving
            // "ab", and consumed rises to 4, so the next line starts at 'c'.
            std::size_t end = lastSpace;
            while (end > 0 && IsSpace(text[end - 1])) --end;
            consumed = lastSpace;
            while (consumed < text.size() && IsSpace(text[consumed])) ++consumed;
            return Finish(font, text, std::move(penX), end, settings.pixelSize);
        }
        pen += kerning;
        penX.push_back(pen);
        pen += advance;
        if (IsSpace(c)) lastSpace = i;
    }
    consumed = text.size();
    return Finish(font, text, std::move(penX), text.size(), settings.pixelSize);
}

}  // namespace

TextLayout TextLayout::Build(Font& font, std::u32string_view text, const Settings& settings) {
    TextLayout layout;
    Font::LineMetrics metrics = font.Line(settings.pixelSize);
    layout.lineHeight_ = metrics.lineHeight * settings.lineSpacing;

    std::vector<PendingLine> pending;
    std::size_t start = 0;
    // Empty text gives no lines; otherwise the loop ends at the break after the last paragraph.
    while (!text.empty()) {
        std::size_t newline = text.find(U'\n', start);
        std::u32string_view paragraph =
            text.substr(start, newline == std::u32string_view::npos ? std::u32string_view::npos : newline - start);
        // Runs at least once, so an empty paragraph still takes a line: "a\n\nb" makes three.
        do {
            std::size_t consumed = 0;
            pending.push_back(TakeLine(font, paragraph, settings, consumed));
            paragraph.remove_prefix(consumed);
        } while (!paragraph.empty());
        if (newline == std::u32string_view::npos) break;
        start = newline + 1;
    }

    std::size_t keep = pending.size();
    // Keeps whole lines: a box 50 high with lines of 16 fits 3. The height test prevents a
    // division by zero.
    if (settings.truncate && layout.lineHeight_ > 0.0f) {
        auto fitting = static_cast<std::size_t>(std::floor((settings.boxHeight + 0.01f) / layout.lineHeight_));
        keep = std::min(keep, fitting);
    }
    layout.height_ = static_cast<float>(keep) * layout.lineHeight_;
    // Text taller than the box gets a negative top when centred or bottom aligned, so it also
    // sticks out above.
    float top = std::round((settings.boxHeight - layout.height_) * settings.verticalAlign);
    for (std::size_t n = 0; n < keep; ++n) {
        const PendingLine& line = pending[n];
        // Rounding each baseline from the unrounded line height keeps it on a whole pixel without
        // adding up errors.
        float baseline = top + std::round(metrics.ascender + static_cast<float>(n) * layout.lineHeight_);
        float left = std::round((settings.boxWidth - line.width) * settings.horizontalAlign);
        Line placed{static_cast<int>(layout.glyphs_.size()), 0, line.width};
        for (std::size_t k = 0; k < line.characters.size(); ++k)
            layout.glyphs_.push_back({line.characters[k], left + line.penX[k], baseline});
        placed.glyphCount = static_cast<int>(layout.glyphs_.size()) - placed.firstGlyph;
        layout.lines_.push_back(placed);
        // Lines cut off by truncation do not count towards the width.
        layout.width_ = std::max(layout.width_, line.width);
    }
    return layout;
}

}  // namespace jorvel
