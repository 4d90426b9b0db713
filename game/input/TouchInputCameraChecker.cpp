/*
 * Reads the active touches every frame and raises camera requests from them. Rotation and zoom are
 * judged independently, so two fingers with just one on the left half can raise both in the same
 * frame. The zoom state and the time it ended are kept so that others can hold back player
 * movement during a pinch and shortly after it.
 */
#include "game/input/TouchInputCameraChecker.h"

#include "engine/core/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/FieldAdapters.h"
#include "game/input/TouchExtensions.h"
#include "game/input/TouchInputHelper.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TouchInputCameraChecker)

namespace {

// Above this summed travel of both fingers (screen ratios) they move together: a drag, not a pinch.
constexpr float kMaxPinchDrift = 0.25f;

}  // namespace

double TouchInputCameraChecker::TimeSinceZoomEndedInSeconds() const {
    return _zoomOngoing ? 0.0 : Time::WallClock() - _timeZoomEnded;
}

void TouchInputCameraChecker::CheckForRotation() {
    const auto left = TouchInputHelper::GetTouchesOnLeftSideOfScreen(TouchInputHelper::ActiveTouches());
    // Needs exactly one finger on the left; fingers on the right half do not matter.
    if (left.size() == 1) OnCameraRotationRequest.Invoke(TouchExtensions::DeltaInRatio(left.front()));
}

void TouchInputCameraChecker::CheckForZoom() {
    const auto& touches = TouchInputHelper::ActiveTouches();
    if (touches.size() == 2 && _touchHelper) {
        // The displacements are added as signed vectors, so opposite movements cancel. Fingers
        // moving by 0.1 and -0.1 give 0, a pinch; both moving by 0.15 the same way give 0.3, which
        // is over the limit.
        const Vector2 drift = TouchInputHelper::GetTouchRatio(touches[0].startScreenPosition - touches[0].screenPosition) +
                              TouchInputHelper::GetTouchRatio(touches[1].startScreenPosition - touches[1].screenPosition);
        if (drift.magnitude() < kMaxPinchDrift && _touchHelper->TouchesStartedTheSameTime(touches)) {
            _zoomOngoing = true;
            const float spread = Vector2::Distance(touches[0].screenPosition, touches[1].screenPosition);
            // Sends the current spread, not its change since the last frame: a ratio of 0.4 with
            // multiplier 1.5 gives 0.6.
            OnZoomRequest.Invoke(TouchInputHelper::GetTouchRatio(spread) * _zoomMultiplier);
            return;
        }
    }
    ToggleZoomOngoing(false);
}

void TouchInputCameraChecker::ToggleZoomOngoing(bool zoomOngoing) {
    // Runs only on the change from zooming to not zooming, though CheckForZoom calls this on every
    // frame without a pinch. OnZoomEnd listeners still see the zoom as ongoing and the earlier end
    // time.
    if (_zoomOngoing && !zoomOngoing) {
        OnZoomEnd.Invoke();
        _timeZoomEnded = Time::WallClock();
    }
    _zoomOngoing = zoomOngoing;
}

void TouchInputCameraChecker::Awake() {
    // Counts as a zoom that has just ended, so ZoomAllowsPlayerMovement stays false for the first
    // 0.1 seconds.
    _timeZoomEnded = Time::WallClock();
    if (!_touchHelper) _touchHelper = GetComponent<TouchInputHelper>();
}

void TouchInputCameraChecker::Update() {
    CheckForRotation();
    CheckForZoom();
}

void TouchInputCameraChecker::Visit(FieldVisitor& visitor) {
    visitor.Field("_zoomMultiplier", _zoomMultiplier);
    visitor.Field("_touchHelper", _touchHelper);
    visitor.Field("ZoomOngoing", _zoomOngoing);
    VisitTimestamp(visitor, "TimeZoomEnded", _timeZoomEnded);
}

}  // namespace jorvel
