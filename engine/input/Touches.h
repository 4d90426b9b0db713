#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Touch.h"

namespace jorvel {

// Multi-touch tracking. Off until enabled; while off, finger events are dropped.
//
// Per frame: touches that ended or were canceled in the previous frame are gone, the others are
// Stationary with a zero delta until this frame's events move or lift them. A finger lifted in
// this frame is still among the active touches, as Ended.
class Touches {
public:
    void Enable() { enabled_ = true; }
    void Disable();
    bool enabled() const { return enabled_; }

    const std::vector<Touch>& activeTouches() const { return active_; }
    // The touch with that id among the active ones, or null.
    const Touch* Find(int touchId) const;

    // Raised as the finger's touch begins and as it ends or is canceled, with that touch.
    Event<const Touch&> onFingerDown;
    Event<const Touch&> onFingerUp;

    // Input system side.
    void BeginFrame();
    void Apply(TouchPhase phase, int touchId, Vector2 screenPosition, double time);

private:
    Touch* FindInProgress(int touchId);

    bool enabled_ = false;
    std::vector<Touch> active_;
};

}  // namespace jorvel
