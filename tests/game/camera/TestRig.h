/*
 * Builds a nested camera hierarchy in code and wires its components by hand, so that camera tests
 * need no scene data. The constructor parents the objects, sets the starting angles, then adds the
 * components and fills their references within one activation batch. Small readers return the
 * resulting pitch, yaw and distance, and a one-shot hook lets a test run a call from inside a
 * frame.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraDollyZoomAnimation.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraPerspectiveChanger.h"
#include "game/camera/CameraShake.h"

namespace jorvel::test {

// The camera rig's chain, built in code: yaw pivot → pitch pivot → zoom container (camera data,
// movement, dolly, perspective changer) → dolly container → camera (with its shake).
struct TestRig {
    GameObject& yawPivot = GameObject::Create("Rig");
    GameObject& pitchPivot = GameObject::Create("PitchPivot");
    GameObject& zoomContainer = GameObject::Create("ZoomContainer");
    GameObject& dollyContainer = GameObject::Create("DollyContainer");
    GameObject& cameraObject = GameObject::Create("Camera");
    // Borrowed pointers to components that live on the objects above; they are null until the
    // constructor body fills them.
    Camera* camera = nullptr;
    CameraData* data = nullptr;
    CameraMovement* movement = nullptr;
    CameraDollyZoomAnimation* dolly = nullptr;
    CameraPerspectiveChanger* changer = nullptr;
    CameraShake* shake = nullptr;

    explicit TestRig(float pitch = 25.0f, float yaw = 0.0f) {
        // Lives until the constructor returns, so the parenting and all the wiring below fall
        // within one batch.
        ActivationBatch batch;
        pitchPivot.transform().SetParent(&yawPivot.transform(), false);
        zoomContainer.transform().SetParent(&pitchPivot.transform(), false);
        dollyContainer.transform().SetParent(&zoomContainer.transform(), false);
        cameraObject.transform().SetParent(&dollyContainer.transform(), false);
        // Yaw and pitch sit on separate nested pivots, so one can change without touching the
        // other's angles.
        yawPivot.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        pitchPivot.transform().SetLocalEulerAngles({pitch, 0.0f, 0.0f});

        camera = &cameraObject.AddComponent<Camera>();
        camera->fieldOfView = 60.0f;
        shake = &cameraObject.AddComponent<CameraShake>();

        data = &zoomContainer.AddComponent<CameraData>();
        data->_camera = camera;
        data->_zoomContainer = &zoomContainer;
        movement = &zoomContainer.AddComponent<CameraMovement>();
        movement->_horizontalRotationTransform = &yawPivot.transform();
        movement->_verticalRotationTransform = &pitchPivot.transform();
        movement->_cameraZoomContainer = &zoomContainer.transform();
        movement->_cameraTransform = &cameraObject.transform();
        dolly = &zoomContainer.AddComponent<CameraDollyZoomAnimation>();
        dolly->_cameraDollyZoomContainer = &dollyContainer.transform();
        dolly->_cameraMovement = movement;
        // Movement and dolly refer to each other, so this half of the link has to wait until the
        // dolly exists.
        movement->_dollyZoom = dolly;
        changer = &zoomContainer.AddComponent<CameraPerspectiveChanger>();
        changer->_cameraMovement = movement;
        changer->_cameraShake = shake;
        changer->_cameraSystem = data;
    }

    // Read locally, so that the yaw of the parent pivot does not mix into the pitch.
    float Pitch() const { return pitchPivot.transform().localEulerAngles().x; }
    float Yaw() const { return yawPivot.transform().eulerAngles().y; }
    // Measured in world space from the root pivot, so it includes the offset of each object
    // between the two.
    float CameraDistance() const { return (cameraObject.transform().position() - yawPivot.transform().position()).magnitude(); }
};

// Runs a call inside the next frame's Update, where input callbacks would run.
class FrameHook final : public Component {
    JORVEL_COMPONENT(FrameHook)
    std::function<void()> call;

protected:
    void Update() override {
        // The exchange empties the slot before the call runs, so a call runs once, and it may
        // store a new one for a later frame. An empty slot is skipped.
        if (auto pending = std::exchange(call, nullptr)) pending();
    }
};

// A signed angle in (-180, 180], so that 359.99 compares close to 0.
inline float Signed(float degrees) { return Mathf::DeltaAngle(0.0f, degrees); }

}  // namespace jorvel::test
