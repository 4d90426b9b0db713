#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace jorvel {

class TouchInputHelper;

// Camera gestures: one finger on the left half orbits, two fingers put down together and spread or
// pinched zoom.
class TouchInputCameraChecker final : public Component {
    JORVEL_COMPONENT(TouchInputCameraChecker)

    static constexpr double ZoomEndedMovementDelay = 0.1;

    bool ZoomOngoing() const { return _zoomOngoing; }
    double TimeZoomEnded() const { return _timeZoomEnded; }
    // 0 while a pinch is in progress.
    double TimeSinceZoomEndedInSeconds() const;
    bool ZoomAllowsPlayerMovement() const { return TimeSinceZoomEndedInSeconds() >= ZoomEndedMovementDelay; }

    void CheckForRotation();
    void CheckForZoom();
    void ToggleZoomOngoing(bool zoomOngoing);

    // Finger spread as a ratio of the screen reference size, times the multiplier.
    Event<float> OnZoomRequest;
    // This frame's finger movement as screen ratios.
    Event<Vector2> OnCameraRotationRequest;
    Event<> OnZoomEnd;

    void Visit(FieldVisitor& visitor) override;

    float _zoomMultiplier = 1.5f;
    Ref<TouchInputHelper> _touchHelper;
    bool _zoomOngoing = false;
    // Wall clock.
    double _timeZoomEnded = 0.0;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace jorvel
