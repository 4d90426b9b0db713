#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class TutorialUI;

// Shows the panel beside it while the tracked object is inside a sphere; without one it stays hidden.
class TutorialUIAutoShowLocation final : public Component {
    JORVEL_COMPONENT(TutorialUIAutoShowLocation)

    void Visit(FieldVisitor& visitor) override;

    Vector3 _radiusPoint;
    float _radiusSize = 1.0f;
    Ref<Transform> _objectTracking;
    Ref<TutorialUI> _tutorialUI;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace jorvel
