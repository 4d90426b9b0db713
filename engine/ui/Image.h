#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace jorvel {

// Fills its rect with a colour, or with a sprite tinted by it. A filled image shows only a part
// of itself: a horizontal or vertical share, or a pie slice for progress circles.
class Image final : public Component {
    JORVEL_COMPONENT(Image)

    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Color color = Color::white();
    // Null: a solid rectangle of the colour.
    std::shared_ptr<Sprite> sprite;
    // Named so that it cannot be mistaken for a component's "type" in content.
    Type imageType = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    // 0..1; read clamped.
    float fillAmount = 1.0f;
    // Radial fills turn clockwise from the origin when set, anticlockwise otherwise.
    bool fillClockwise = true;
    // Fits the sprite into the rect without stretching it.
    bool preserveAspect = false;
    // Kept for content; nothing is picked by pointer in this engine.
    bool raycastTarget = true;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
