#pragma once

#include "engine/core/Component.h"

namespace jorvel {

class CameraLooker;
class CameraMovement;
class Player;
class SmoothFollow;

// A trigger volume: while the player is inside, the camera follows another object and eases its zoom.
// A look of the hub's camera looker goes first: the box takes the follow only once the look is over.
class CameraFocusBox final : public Component {
    JORVEL_COMPONENT(CameraFocusBox)

    float DurationSinceTriggerEnter() const;

    void Visit(FieldVisitor& visitor) override;

    Ref<SmoothFollow> _smoothFollow;
    Ref<jorvel::Player> _player;
    Ref<GameObject> _objectToLookAt;
    Ref<CameraMovement> _cameraMovement;
    Ref<CameraLooker> _cameraLooker;
    bool _enableTargetZoom = true;
    float _targetZoom = 0.0f;
    float _targetZoomDuration = 2.0f;
    float _originalZoom = 0.0f;
    // Wall-clock seconds; the earliest date until the player first enters.
    double _triggerEnterDate = -1e300;
    bool _playerInside = false;
    bool _followPending = false;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool LookRunning() const;
    void FollowObject();
};

}  // namespace jorvel
