#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace jorvel {

// Drops an object into place from an offset after a delay, optionally switching it on as it starts.
class DropInAnimator final : public Component {
    JORVEL_COMPONENT(DropInAnimator)

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _objectToAnimate;
    float _startOffset = 0.0f;
    float _duration = 1.0f;
    Vector3 _animationStartPosition;
    bool _activateOnAnimation = false;
    Vector3 _originalPosition;

protected:
    void Start() override;

private:
    Routine DropIn();
};

}  // namespace jorvel
