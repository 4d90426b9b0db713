#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "game/camera/CameraBaseController.h"

namespace jorvel {

class CameraData;
class CameraPerspectiveChanger;
class LevelSettings;

// Keyboard and gamepad: held axes set target speeds, so the camera accelerates while held and glides
// to a stop. Also the perspective toggle (keys, gamepad and the touch button) and the 2D view's turns.
class CameraControllerDelegate final : public CameraBaseController {
    JORVEL_COMPONENT(CameraControllerDelegate)

    void OnPerspectiveModeInputPressed(const InputAction::CallbackContext& context);
    void OnPerspectiveModeInputPressed();
    void OnDiscreteRotation(const InputAction::CallbackContext& context);

    void Visit(FieldVisitor& visitor) override;

    InputActionReference _togglePerspectiveModeInput;
    InputActionReference _discreteCameraRotation;
    Ref<CameraPerspectiveChanger> _cameraPerspectiveChanger;
    Ref<LevelSettings> _levelSettings;
    Ref<CameraData> _cameraSystem;

protected:
    void Awake() override;
    void Start() override;
    void ListenToRotationInput() override;
    void ListenToZoomInput() override;

private:
    ScopedConnection toggleAction_;
    ScopedConnection touchToggle_;
    ScopedConnection discreteRotationAction_;
};

}  // namespace jorvel
