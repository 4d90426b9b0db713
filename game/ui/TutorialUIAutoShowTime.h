#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace jorvel {

class TutorialUI;

// Shows the panel beside it a fixed time after the scene starts.
class TutorialUIAutoShowTime final : public Component {
    JORVEL_COMPONENT(TutorialUIAutoShowTime)

    void Visit(FieldVisitor& visitor) override;

    float _timeUntilVisible = 1.0f;
    Ref<TutorialUI> _tutorialUI;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine ShowLater();
};

}  // namespace jorvel
