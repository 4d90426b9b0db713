#pragma once

#include "engine/core/Event.h"
#include "game/camera/CameraBaseController.h"

namespace jorvel {

// Touch: the touch hub's rotation and pinch events add speed impulses; in the 2D view horizontal
// drags add up to 90° turns.
class CameraTouchControllerDelegate final : public CameraBaseController {
    JORVEL_COMPONENT(CameraTouchControllerDelegate)

    // zoomAmount: the current finger spread of the pinch.
    void Zoom(float zoomAmount);
    void ZoomEnd();
    // This frame's finger movement as a ratio of the screen reference size.
    void RotateCamera(Vector2 inputDirectionRelative);

    void Visit(FieldVisitor& visitor) override;

    float _accumulatedHorizontalDragFor2D = 0.0f;
    // 0 until the first frame of a pinch.
    float _zoomDistanceLastFrame = 0.0f;

protected:
    void Start() override;

private:
    ScopedConnection zoom_;
    ScopedConnection zoomEnd_;
    ScopedConnection rotation_;
};

}  // namespace jorvel
