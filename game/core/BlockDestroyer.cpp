/*
 * Switches a block between hidden and shown, and scales selected models to match over wall-clock
 * time. Destroy and Restore flip _isDestroyed, the collider and the models at once and stamp the
 * time; Update reads that flag and stamp to pick a curve and set the scale. PreDestroy changes
 * only the flag and the collider, so the stamp and the models stay as they were.
 */
#include "game/core/BlockDestroyer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraData.h"
#include "game/core/FieldAdapters.h"
#include "game/core/ParticleHelper.h"
#include "engine/core/FindObjects.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(BlockDestroyer)

namespace {
void PlayAll(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const auto& particles : systems)
        if (particles) particles->Play();
}
void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}
}  // namespace

// A new block counts as just toggled, so Update begins at the start of a curve. When no engine
// exists the clock is not read and the stamp is 0.
BlockDestroyer::BlockDestroyer() : _timeLastDestroyToggled(Engine::Exists() ? Time::WallClock() : 0.0) {}

void BlockDestroyer::Visit(FieldVisitor& visitor) {
    visitor.Field("_destroySounds", _destroySounds);
    visitor.Field("_alignedParticles", _alignedParticles);
    visitor.Field("_staticParticles", _staticParticles);
    visitor.Field("_models", _models);
    visitor.Field("_particlesToStop", _particlesToStop);
    visitor.Field("_audioSource", _audioSource);
    visitor.Field("_destroySoundVolumeScale", _destroySoundVolumeScale);
    visitor.Field("_modelsToAnimate", _modelsToAnimate);
    visitor.Field("_showAnimationDuration", _showAnimationDuration);
    visitor.Field("_hideAnimationDuration", _hideAnimationDuration);
    visitor.Field("_showAnimationCurve", _showAnimationCurve);
    visitor.Field("_hideAnimationCurve", _hideAnimationCurve);
    visitor.Field("_hideAnimationDoneParticle", _hideAnimationDoneParticle);
    visitor.Field("_stopAudioOnRestore", _stopAudioOnRestore);
    // A value written here bypasses Destroy and Restore: Update switches curve, but the collider
    // and the models keep their state.
    visitor.Field("_isDestroyed", _isDestroyed);
    visitor.Field("_boxCollider", _boxCollider);
    visitor.Field("_cameraSystem", _cameraSystem);
    VisitTimestamp(visitor, "_timeLastDestroyToggled", _timeLastDestroyToggled);
    VisitBusyFlag(visitor, "_animationIsRunning", _animationIsRunning);
}

void BlockDestroyer::Awake() {
    // A missing collider is only logged; SetColliderEnabled then does nothing, while hiding and
    // animation still run.
    if (!_boxCollider) Log::Error("A block destroyer is required to have a box collider!: " + name());
    if (!_audioSource) {
        Log::Info("No audio source was provided to the block destroyer of " + name() +
                  ", using the one on its object");
        // This may find nothing either, so later uses test _audioSource first.
        _audioSource = GetComponent<AudioSource>();
    }
    _cameraSystem = FindObjectOfType<CameraData>();
}

void BlockDestroyer::SetColliderEnabled(bool enabled) {
    if (_boxCollider) _boxCollider->SetEnabled(enabled);
}

void BlockDestroyer::StartAnimation() {
    // Both directions share this stamp, so a Restore halfway through hiding starts the show curve
    // at its beginning, not at the current scale.
    _timeLastDestroyToggled = Time::WallClock();
    _animationIsRunning = true;
}

void BlockDestroyer::Destroy(Vector3 direction, bool quiet) {
    _isDestroyed = true;
    SetColliderEnabled(false);
    SetAllActive(_models, false);
    StartAnimation();
    // The change of state is complete by here; the rest is effects only.
    if (quiet) return;
    if (!_destroySounds.empty()) {
        Log::Info("Playing destroy sound");
        const auto& clip = _destroySounds[Random::Range(0, static_cast<int>(_destroySounds.size()))];
        if (_audioSource && clip) _audioSource->PlayOneShot(clip, _destroySoundVolumeScale);
    }
    // Aligned before PlayAll, so the particles start out in their new place and direction.
    ParticleHelper::MoveAndRotateToBlockCollision(_alignedParticles, direction, transform().position(),
                                                  _cameraSystem.get());
    PlayAll(_alignedParticles);
    PlayAll(_staticParticles);
    for (const auto& particles : _particlesToStop)
        if (particles) particles->Stop();
}

void BlockDestroyer::Restore() {
    _isDestroyed = false;
    SetColliderEnabled(true);
    StartAnimation();
    SetAllActive(_models, true);
    PlayAll(_particlesToStop);
    if (_stopAudioOnRestore && _audioSource) _audioSource->Stop();
}

void BlockDestroyer::PreDestroy() {
    _isDestroyed = true;
    SetColliderEnabled(false);
}

void BlockDestroyer::Update() {
    const AnimationCurve& curve = _isDestroyed ? _hideAnimationCurve : _showAnimationCurve;
    const float duration = _isDestroyed ? _hideAnimationDuration : _showAnimationDuration;
    // Subtracting as doubles before narrowing keeps small intervals that a large clock value held
    // in a float would lose.
    const float elapsed = static_cast<float>(Time::WallClock() - _timeLastDestroyToggled);
    float t = 1.0f;
    if (elapsed <= duration) {
        // With a duration of 0.5, an elapsed 0.125 gives t = 0.25. A duration of 0 gives 1, which
        // avoids 0 / 0 in the frame of the change.
        t = duration > 0.0f ? elapsed / duration : 1.0f;
    } else if (_animationIsRunning) {
        // Clearing the flag lets this branch run once per change, so the particle is not started
        // again each frame.
        _animationIsRunning = false;
        if (_isDestroyed && _hideAnimationDoneParticle) _hideAnimationDoneParticle->Play();
    }
    // After the end t stays 1, so the curve's last value is written on each update and overrides
    // any other scaling of these models.
    const float scale = curve.Evaluate(t);
    for (const auto& model : _modelsToAnimate)
        if (model) model->transform().SetLocalScale({scale, scale, scale});
}

}  // namespace jorvel
