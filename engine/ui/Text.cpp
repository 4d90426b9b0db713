/*
 * Resolves a text component's font and lays its string out in the element's rectangle. Layout
 * keeps one result together with the inputs that made it and rebuilds when any of them differs, so
 * the public fields can be changed without notifying anyone. The preferred sizes build separate
 * layouts and leave that cache alone.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/AnimatedProperty.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextEncoding.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Text)

namespace {

const bool animatable = AnimatedProperty::RegisterColor<Text>("Text.color", &Text::color);

float HorizontalShare(Text::Alignment alignment) {
    // Alignments are numbered row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives a
    // horizontal share of 1, and 5 / 3 = 1 gives a vertical share of 0.5. Reordering the enum
    // would break both functions.
    switch (static_cast<int>(alignment) % 3) {
        case 1: return 0.5f;
        case 2: return 1.0f;
        default: return 0.0f;
    }
}

float VerticalShare(Text::Alignment alignment) {
    switch (static_cast<int>(alignment) / 3) {
        case 1: return 0.5f;
        case 2: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace

int Text::length() const { return TextEncoding::Utf16Length(text); }

Font* Text::resolvedFont() {
    if (font) return font.get();
    // A default font that was found is kept; after a failure the next call tries again.
    if (!defaultFont_) defaultFont_ = Font::Default();
    return defaultFont_.get();
}

const TextLayout* Text::Layout() { return Layout(fontSize, 1.0f); }

const TextLayout* Text::Layout(int pixelSize, float scale) {
    Font* face = resolvedFont();
    if (!face || pixelSize <= 0) return nullptr;
    Vector2 size;
    if (auto* rect = GetComponent<RectTransform>()) size = rect->rect().size();
    // Holds a copy of the string, so an edit in place is noticed. Colour is left out because it
    // does not affect the layout.
    LayoutKey key{text, face, pixelSize, scale, size.x, size.y, alignment, horizontalOverflow, verticalOverflow, lineSpacing};
    // There is a single slot: a call with another size or scale overwrites the layout that earlier
    // pointers refer to.
    if (cachedKey_ && *cachedKey_ == key) return &cached_;
    TextLayout::Settings settings;
    settings.pixelSize = pixelSize;
    // The box is converted to pixels to match the glyphs: 200 units at scale 2 make 400.
    settings.boxWidth = size.x * scale;
    settings.boxHeight = size.y * scale;
    settings.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    settings.truncate = verticalOverflow == VerticalOverflow::Truncate;
    settings.horizontalAlign = HorizontalShare(alignment);
    settings.verticalAlign = VerticalShare(alignment);
    settings.lineSpacing = lineSpacing;
    cached_ = TextLayout::Build(*face, TextEncoding::DecodeUtf8(text), settings);
    // Set after the build, so an exception there leaves the old key with the old layout.
    cachedKey_ = std::move(key);
    return &cached_;
}

float Text::preferredWidth() {
    Font* face = resolvedFont();
    if (!face || fontSize <= 0) return 0.0f;
    TextLayout::Settings settings;
    settings.pixelSize = fontSize;
    // Without wrapping only explicit line breaks split the text, and the widest line is the
    // answer.
    settings.wrap = false;
    settings.truncate = false;
    settings.lineSpacing = lineSpacing;
    return TextLayout::Build(*face, TextEncoding::DecodeUtf8(text), settings).width();
}

float Text::preferredHeight() {
    Font* face = resolvedFont();
    if (!face || fontSize <= 0) return 0.0f;
    TextLayout::Settings settings;
    settings.pixelSize = fontSize;
    if (auto* rect = GetComponent<RectTransform>()) settings.boxWidth = rect->rect().width;
    settings.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    // Lines past the rectangle's bottom must count too, as this measures the height needed.
    settings.truncate = false;
    settings.lineSpacing = lineSpacing;
    return TextLayout::Build(*face, TextEncoding::DecodeUtf8(text), settings).height();
}

void Text::Visit(FieldVisitor& visitor) {
    visitor.Field("text", text);
    visitor.Field("font", font);
    visitor.Field("fontSize", fontSize);
    visitor.Field("color", color);
    visitor.Field("alignment", alignment);
    visitor.Field("horizontalOverflow", horizontalOverflow);
    visitor.Field("verticalOverflow", verticalOverflow);
    visitor.Field("lineSpacing", lineSpacing);
}

}  // namespace jorvel
