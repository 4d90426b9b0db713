#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputActionReference.h"

namespace jorvel {

class FieldVisitor;
class TutorialUI;

// One reminder of a level: the panel to show, when it may show, and what completes it.
struct TutorialData {
    // The touch-hub event that also completes the reminder.
    enum class TouchInput { None = 0, Zoom = 1, CameraMove = 2, PlayerMove = 3, ChangePerspective = 4, ChangePlayer = 5 };

    std::string TutorialName;
    std::vector<InputActionReference> Inputs;
    TouchInput AdditionalTouchInput = TouchInput::None;
    float TimeToWait = 0.0f;
    Ref<jorvel::TutorialUI> TutorialUI;
    bool OnlyShowWhenMultiplePlayers = false;
    bool OnlyShowCanChangePerspective = false;
    bool Disable = false;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
