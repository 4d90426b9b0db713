#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace jorvel {

// Shows a texture, or the part of it that uvRect selects, stretched over its rect and tinted.
class RawImage final : public Component {
    JORVEL_COMPONENT(RawImage)

    Color color = Color::white();
    // Null: a solid rectangle of the colour.
    std::shared_ptr<Sprite> texture;
    // In texture fractions, v = 0 at the bottom of the picture.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
