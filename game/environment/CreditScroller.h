#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// Rolls the credits upwards at a steady speed.
class CreditScroller final : public Component {
    JORVEL_COMPONENT(CreditScroller)

    void Visit(FieldVisitor& visitor) override;

    // Units per second, in its own space.
    float _speed = 1.0f;

protected:
    void Update() override;
};

}  // namespace jorvel
