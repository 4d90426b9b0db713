#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiTextureSource.h"

namespace jorvel {

class Font;

// Coverage bitmaps of one font at one pixel size, packed on shelves into pages as glyphs are asked for.
// A page starts a few glyphs wide and a couple of shelves tall, widens while its first shelf fills
// and then doubles its height as shelves fill it: most sizes draw a few dozen glyphs, and a full
// page is a megabyte in memory and another in the driver. Growing keeps every glyph's pixel box,
// so the UI draws glyphs with texel coordinates.
class GlyphAtlas {
public:
    static constexpr int kPageWidth = 1024;
    static constexpr int kMaxPageHeight = 1024;

    struct Entry {
        // Null for glyphs without pixels (spaces).
        const UiTextureSource* page = nullptr;
        // Pixel box in the page, rows from the top.
        int x = 0, y = 0, width = 0, height = 0;
        // Placement: left of the pen, top above the baseline.
        int left = 0, top = 0;
    };

    GlyphAtlas(Font& font, int pixelSize);

    const Entry& Get(char32_t codepoint);
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    UiTextureSource& PageWithRoom(int width, int height);
    void Widen(UiTextureSource& page, int needed);
    void StartPage(int width, int height);

    Font& font_;
    int pixelSize_;
    std::unordered_map<char32_t, Entry> entries_;
    std::vector<std::unique_ptr<UiTextureSource>> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace jorvel
