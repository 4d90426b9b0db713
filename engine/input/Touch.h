#pragma once

#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace jorvel {

// One finger on the screen. Positions are screen pixels, origin bottom left, y up; times are
// seconds since start-up.
struct Touch {
    int touchId = 0;
    TouchPhase phase = TouchPhase::None;
    double startTime = 0.0;
    // Time of the last change.
    double time = 0.0;
    Vector2 startScreenPosition;
    Vector2 screenPosition;
    // Movement since the previous frame.
    Vector2 delta;

    bool isInProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }
};

}  // namespace jorvel
