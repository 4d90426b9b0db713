/*
 * Swaps what the camera follows while the player is in the trigger, and eases the zoom for a set
 * time after entry. Entry takes the follow at once or, during a look, leaves a pending mark that
 * Update honours when the look has ended. The zoom runs on its own clock, which starts at entry
 * and does not wait for the look.
 */
#include "game/camera/CameraFocusBox.h"

#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraLooker.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/SmoothFollow.h"
#include "game/core/Player.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraFocusBox)

void CameraFocusBox::Start() {
    if (!_cameraLooker) _cameraLooker = Ref(FindObjectOfType<CameraLooker>());
}

// Subtracts in double before narrowing, since a large wall-clock value held in a float would lose
// its fractions of a second.
float CameraFocusBox::DurationSinceTriggerEnter() const {
    return static_cast<float>(Time::WallClock() - _triggerEnterDate);
}

bool CameraFocusBox::LookRunning() const { return _cameraLooker && _cameraLooker->IsLooking(); }

void CameraFocusBox::FollowObject() {
    // Without this reset Update would ask for the same follow again on the next frame.
    _followPending = false;
    if (_smoothFollow) _smoothFollow->ChangeObjectToFollow(_objectToLookAt ? &_objectToLookAt->transform() : nullptr, nullptr);
}

void CameraFocusBox::OnTriggerEnter(Collider& other) {
    if (_cameraMovement) _originalZoom = _cameraMovement->CurrentZoom;
    if (!other.GetComponent<jorvel::Player>()) return;
    _playerInside = true;
    _triggerEnterDate = Time::WallClock();
    // Taking the follow now would drop the look's arrival callback, and the look would never end.
    if (LookRunning()) _followPending = true;
    else FollowObject();
}

void CameraFocusBox::OnTriggerExit(Collider& other) {
    if (!other.GetComponent<jorvel::Player>()) return;
    _playerInside = false;
    // A player who leaves during a look must not have the camera pulled to the box's object
    // afterwards.
    _followPending = false;
    // A running look returns to the player by itself.
    if (!LookRunning() && _smoothFollow)
        _smoothFollow->ChangeObjectToFollow(_player ? &_player->transform() : nullptr, nullptr);
}

void CameraFocusBox::Update() {
    if (_followPending && _playerInside && !LookRunning()) FollowObject();
    if (!_enableTargetZoom || !_cameraMovement || DurationSinceTriggerEnter() > _targetZoomDuration) return;
    // A zero duration counts as finished, which avoids a division by zero.
    const float u = _targetZoomDuration > 0.0f ? Mathf::Clamp01(DurationSinceTriggerEnter() / _targetZoomDuration) : 1.0f;
    // Smoothstep, slow at both ends. With a duration of 2, half a second after entry u is 0.25 and
    // eased 0.15625, so a zoom going from -10 to -20 stands at -11.5625.
    const float eased = u * u * (3.0f - 2.0f * u);
    _cameraMovement->CurrentZoom = _originalZoom + (_targetZoom - _originalZoom) * eased;
    _cameraMovement->MoveCameraToCurrentZoom();
    _cameraMovement->SyncZoomWithOrthographicSize();
}

void CameraFocusBox::Visit(FieldVisitor& visitor) {
    visitor.Field("_smoothFollow", _smoothFollow);
    visitor.Field("_player", _player);
    visitor.Field("_objectToLookAt", _objectToLookAt);
    visitor.Field("_cameraMovement", _cameraMovement);
    visitor.Field("_cameraLooker", _cameraLooker);
    visitor.Field("_enableTargetZoom", _enableTargetZoom);
    visitor.Field("_targetZoom", _targetZoom);
    visitor.Field("_targetZoomDuration", _targetZoomDuration);
    visitor.Field("_originalZoom", _originalZoom);
    visitor.Field("_playerInside", _playerInside);
    visitor.Field("_followPending", _followPending);
}

}  // namespace jorvel
