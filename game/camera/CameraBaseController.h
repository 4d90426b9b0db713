#pragma once

#include "engine/core/Component.h"
#include "engine/input/InputActionReference.h"
#include "engine/math/Vector2.h"

namespace jorvel {

class CameraMovement;

// Turns one style of input into the camera rig's speeds. Every frame it listens for rotation, then
// for zoom; each variant fills in what its input needs.
class CameraBaseController : public Component {
    JORVEL_COMPONENT(CameraBaseController)

    void Visit(FieldVisitor& visitor) override;

    Ref<CameraMovement> _cameraMovement;
    float _rotationSpeed = 0.0f;
    float _zoomSpeed = 0.0f;
    InputActionReference _cameraRotationInputAction;
    InputActionReference _cameraZoomInputAction;

protected:
    void Awake() override;
    void Update() override;
    virtual void ListenToRotationInput() {}
    virtual void ListenToZoomInput() {}

    Vector2 ReadRotationInput() const;
    float ReadZoomInput() const;
};

}  // namespace jorvel
