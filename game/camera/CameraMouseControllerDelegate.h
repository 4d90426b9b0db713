#pragma once

#include "game/camera/CameraBaseController.h"

namespace jorvel {

// Mouse: movement and scroll add speed impulses scaled to the screen; in the 2D view horizontal drags
// add up to 90° turns.
class CameraMouseControllerDelegate final : public CameraBaseController {
    JORVEL_COMPONENT(CameraMouseControllerDelegate)

    void Visit(FieldVisitor& visitor) override;

    float _accumulatedHorizontalDragFor2D = 0.0f;

protected:
    void ListenToRotationInput() override;
    void ListenToZoomInput() override;
};

}  // namespace jorvel
