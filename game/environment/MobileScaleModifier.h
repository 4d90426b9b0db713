#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// Scales its object on phones and tablets, where the screen is small.
class MobileScaleModifier final : public Component {
    JORVEL_COMPONENT(MobileScaleModifier)

    void Visit(FieldVisitor& visitor) override;

    float ScaleMultiplier = 1.0f;

protected:
    void Start() override;
};

}  // namespace jorvel
