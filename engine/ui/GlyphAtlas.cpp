/*
 * Packs the glyphs of one font size into single-channel pages, rendering each at its first request
 * and caching where it landed. Get asks PageWithRoom for space at the shelf cursor, copies the
 * coverage there and moves the cursor on. Glyphs sit side by side on shelves stacked downwards.
 * The cursor describes the last page only, so earlier pages get no more glyphs.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/ui/Font.h"

namespace jorvel {

namespace {
// Empty pixels around each glyph keep linear filtering from bleeding neighbours in.
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(Font& font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

// On return shelfX_ and shelfY_ are where the glyph goes. Tries the cheapest room first: widening
// the first shelf, then a new shelf, then a taller page, and last a new page.
UiTextureSource& GlyphAtlas::PageWithRoom(int width, int height) {
    if (!pages_.empty()) {
        UiTextureSource& page = *pages_.back();
        const int end = shelfX_ + width + kPadding;
        if (end > page.width && shelfY_ == kPadding && page.width < kPageWidth) Widen(page, end);
        if (end > page.width) {
            // The next shelf starts below the tallest glyph of this one: from y 1 with height 12
            // and padding 1, at 14.
            shelfY_ += shelfHeight_ + kPadding;
            shelfX_ = kPadding;
            shelfHeight_ = 0;
        }
        const int needed = shelfY_ + height + kPadding;
        if (needed <= kMaxPageHeight) {
            int grown = page.height;
            while (grown < needed) grown *= 2;
            // Rows run from the top: taller, the page keeps every glyph where it was.
            if (grown != page.height) {
                page.height = std::min(grown, kMaxPageHeight);
                // The width is unchanged here, so resizing only appends empty rows at the bottom.
                page.pixels.resize(static_cast<std::size_t>(page.width) * page.height, 0);
            }
            return page;
        }
    }
    StartPage(width + 2 * kPadding, height + 2 * kPadding);
    return *pages_.back();
}

// Only while the first shelf fills: the rows are copied apart, each glyph keeps its pixel box.
void GlyphAtlas::Widen(UiTextureSource& page, int needed) {
    // Doubles up to the cap: 64 with 150 needed becomes 256. If the cap still falls short, the
    // caller opens a new shelf.
    int width = page.width;
    while (width < needed) width *= 2;
    width = std::min(width, kPageWidth);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * page.height, 0);
    for (int row = 0; row < page.height; ++row)
        std::copy_n(page.pixels.begin() + static_cast<std::ptrdiff_t>(row) * page.width, page.width,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row) * width);
    page.width = width;
    page.pixels = std::move(pixels);
}

void GlyphAtlas::StartPage(int width, int height) {
    auto page = std::make_unique<UiTextureSource>();
    // A few glyphs' width and a couple of shelves of this size to begin with.
    auto atLeast = [](int size, int least) {
        // Rounds up to a power of two. At pixel size 20, a glyph 18 high asks for 20 with padding,
        // gets 32, and doubled the page is 64 high, caps aside.
        return std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(size, least)))), kPageWidth);
    };
    page->width = atLeast(width, pixelSize_ * 4);
    page->height = std::min(atLeast(height, pixelSize_) * 2, kMaxPageHeight);
    page->channels = 1;
    page->pixels.assign(static_cast<std::size_t>(page->width) * page->height, 0);
    // Each page is allocated on its own, so the page pointers held by entries stay valid as pages_
    // grows.
    pages_.push_back(std::move(page));
    shelfX_ = kPadding;
    shelfY_ = kPadding;
    shelfHeight_ = 0;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(char32_t codepoint) {
    if (auto it = entries_.find(codepoint); it != entries_.end()) return it->second;
    Font::Bitmap bitmap = font_.Render(codepoint, pixelSize_);
    Entry entry;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    // Crops an oversized glyph at the right and bottom so that it fits a page with its padding.
    int width = std::min(bitmap.width, kPageWidth - 2 * kPadding);
    int height = std::min(bitmap.height, kMaxPageHeight - 2 * kPadding);
    // A glyph without pixels, such as a space, takes no room but is cached all the same.
    if (width > 0 && height > 0) {
        UiTextureSource& page = PageWithRoom(width, height);
        entry.page = &page;
        entry.x = shelfX_;
        entry.y = shelfY_;
        entry.width = width;
        entry.height = height;
        // Source rows step by the uncropped bitmap width, target rows by the page width.
        for (int row = 0; row < height; ++row)
            std::copy_n(bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, width,
                        page.pixels.begin() + static_cast<std::ptrdiff_t>(shelfY_ + row) * page.width + shelfX_);
        // Changes with every glyph added, so a reader can tell that its copy of the pixels is out
        // of date.
        ++page.version;
        shelfX_ += width + kPadding;
        shelfHeight_ = std::max(shelfHeight_, height);
    }
    return entries_.emplace(codepoint, entry).first->second;
}

}  // namespace jorvel
