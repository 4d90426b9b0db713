/*
 * Keeps the list of touches for the current frame. BeginFrame has to run before a frame's Apply
 * calls: it drops touches that ended and resets the rest, and Apply then folds queued changes in
 * and raises the finger events.
 */
#include "engine/input/Touches.h"

#include <algorithm>

namespace jorvel {

// Drops touches without raising onFingerUp.
void Touches::Disable() {
    enabled_ = false;
    active_.clear();
}

const Touch* Touches::Find(int touchId) const {
    for (const auto& touch : active_)
        if (touch.touchId == touchId) return &touch;
    return nullptr;
}

Touch* Touches::FindInProgress(int touchId) {
    for (auto& touch : active_)
        if (touch.touchId == touchId && touch.isInProgress()) return &touch;
    return nullptr;
}

void Touches::BeginFrame() {
    // Ended touches stay listed until here, so they can be read for the rest of their last frame.
    std::erase_if(active_, [](const Touch& touch) { return !touch.isInProgress(); });
    for (auto& touch : active_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

void Touches::Apply(TouchPhase phase, int touchId, Vector2 screenPosition, double time) {
    if (!enabled_) return;
    Touch* touch = FindInProgress(touchId);
    if (phase == TouchPhase::Began) {
        // A finger that begins again without having ended is a lost lift: end the old touch first.
        if (touch) Apply(TouchPhase::Canceled, touchId, touch->screenPosition, time);
        Touch began;
        began.touchId = touchId;
        began.phase = TouchPhase::Began;
        began.startTime = began.time = time;
        began.startScreenPosition = began.screenPosition = screenPosition;
        active_.push_back(began);
        onFingerDown.Invoke(began);
        return;
    }
    if (!touch || phase == TouchPhase::None) return;
    // Adds up within a frame: x going 10, 14, 19 gives a delta of 9.
    touch->delta += screenPosition - touch->screenPosition;
    touch->screenPosition = screenPosition;
    touch->time = time;
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        // Began lasts its whole frame even if the finger moves, and Stationary never replaces
        // Moved.
        if (touch->phase != TouchPhase::Began && (phase == TouchPhase::Moved || touch->phase != TouchPhase::Moved))
            touch->phase = phase;
        return;
    }
    touch->phase = phase;
    // Listeners get a copy, so changes they cause to the list cannot affect it.
    Touch ended = *touch;
    onFingerUp.Invoke(ended);
}

}  // namespace jorvel
