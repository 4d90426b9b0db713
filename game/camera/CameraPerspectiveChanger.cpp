/*
 * Handles a toggle request in a fixed order: announce it, let an override swallow it, check the
 * level's permission, then play effects and start the switch. The mode itself is changed by the
 * movement's routine, so the code here still sees the old mode when it picks the target and the
 * sound. A refusal plays a sound and a short shake, both optional.
 */
#include "game/camera/CameraPerspectiveChanger.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraShake.h"
#include "game/camera/Perspective.h"
#include "game/core/LevelSettings.h"
#include "engine/core/FindObjects.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraPerspectiveChanger)

namespace {

// The refusal shake: short and small, position only.
constexpr float kInvalidShakeDuration = 0.2f;
// Seconds between two jolts, not a rate: over 0.2 seconds there is one jolt at once and up to
// three more, at about 0.05, 0.10 and 0.15.
constexpr float kInvalidShakeFrequency = 0.05f;
constexpr float kInvalidShakeRotationRange = 0.0f;
constexpr float kInvalidShakePositionRange = 0.25f;

}  // namespace

void CameraPerspectiveChanger::Visit(FieldVisitor& visitor) {
    visitor.Field("_cameraSystem", _cameraSystem);
    visitor.Field("_cameraShake", _cameraShake);
    visitor.Field("_cameraMovement", _cameraMovement);
    visitor.Field("_invalidPerspectiveSoundSource", _invalidPerspectiveSoundSource);
    visitor.Field("_perspectiveChangeSoundSource", _perspectiveChangeSoundSource);
    visitor.Field("_perspectiveChangeTo2DAudioClip", _perspectiveChangeTo2DAudioClip);
    visitor.Field("_perspectiveChangeTo3DAudioClip", _perspectiveChangeTo3DAudioClip);
    visitor.Field("_overridePerspectiveChange", _overridePerspectiveChange);
    visitor.Field("_levelSettings", _levelSettings);
}

void CameraPerspectiveChanger::Awake() { _levelSettings = FindObjectOfType<LevelSettings>(); }

void CameraPerspectiveChanger::TogglePerspective() {
    OnTiredToChangePerspective.Invoke();
    // An override ends the request without sound or shake, but the event above has already reached
    // its listeners.
    if (_overridePerspectiveChange) return;
    // A scene without level settings gets their defaults, which allow the switch.
    if (_levelSettings && !_levelSettings->AllowPerspectiveChange()) {
        PlayInvalidPerspectiveEffects();
        return;
    }
    // Has to come before the switch starts, since the clip is chosen from the mode that is still
    // active.
    PlayValidPerspectiveEffects();
    Perspective::Mode target =
        Perspective::Is3D() ? Perspective::Mode::TwoDimensional : Perspective::Mode::ThreeDimensional;
    if (!_cameraMovement) return;
    _cameraMovement->StopAllRotationAnimations();
    // Runs on its own without being awaited; the null callback means nothing is called at the end.
    StartRoutine(_cameraMovement->AnimateToPerspective(target, nullptr));
}

void CameraPerspectiveChanger::PlayValidPerspectiveEffects() {
    if (!_perspectiveChangeSoundSource) return;
    // The clip is named for the destination, so leaving 3D plays the 2D one.
    const auto& clip = Perspective::Is3D() ? _perspectiveChangeTo2DAudioClip : _perspectiveChangeTo3DAudioClip;
    _perspectiveChangeSoundSource->PlayOneShot(clip);
}

void CameraPerspectiveChanger::PlayInvalidPerspectiveEffects() {
    if (_invalidPerspectiveSoundSource) _invalidPerspectiveSoundSource->Play();
    if (_cameraShake)
        StartRoutine(_cameraShake->StartShake(kInvalidShakeDuration, kInvalidShakeFrequency,
                                              kInvalidShakeRotationRange, kInvalidShakePositionRange));
}

}  // namespace jorvel
