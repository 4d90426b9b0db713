#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace jorvel {

// Turns towards the main camera, covering the fraction `_drag` of the remaining turn per sixtieth of
// a second whatever the frame rate.
class LookAtCamera final : public Component {
    JORVEL_COMPONENT(LookAtCamera)

    void Visit(FieldVisitor& visitor) override;

    bool _flip = false;
    float _drag = 0.1f;
    Vector3 AxisFactors = Vector3::one();

protected:
    void Update() override;
};

}  // namespace jorvel
