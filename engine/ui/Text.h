#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace jorvel {

// A string drawn in its rect: font size in canvas units, colour, alignment, wrapping at the rect's
// width. The string is UTF-8; its length counts 16-bit units.
class Text final : public Component {
    JORVEL_COMPONENT(Text)

    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight
    };
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    std::string text;
    // Null: the default face.
    std::shared_ptr<Font> font;
    int fontSize = 14;
    Color color = Color::white();
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1.0f;

    int length() const;
    // The font in use: `font`, else the default; null when neither can be read.
    Font* resolvedFont();
    // The text laid out in its rect with glyphs `scale` pixels per canvas unit at `pixelSize`
    // (the font size in canvas units by default). Null without a font. Kept until something changes.
    const TextLayout* Layout();
    const TextLayout* Layout(int pixelSize, float scale);
    // Canvas units the text needs on one line, and with wrapping in the rect's width.
    float preferredWidth();
    float preferredHeight();

    void Visit(FieldVisitor& visitor) override;

private:
    struct LayoutKey {
        std::string text;
        const Font* font = nullptr;
        int pixelSize = 0;
        float scale = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        Alignment alignment = Alignment::UpperLeft;
        HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
        VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
        float lineSpacing = 1.0f;
        bool operator==(const LayoutKey&) const = default;
    };

    std::shared_ptr<Font> defaultFont_;
    std::optional<LayoutKey> cachedKey_;
    TextLayout cached_;
};

}  // namespace jorvel
