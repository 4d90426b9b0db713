#pragma once

#include <memory>
#include <vector>

#include "engine/core/BusyFlag.h"
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class AudioClip;
class AudioSource;
class BoxCollider;
class CameraData;
class ParticleSystem;

// Hides a block (it breaks, opens, flies off) and brings it back on undo: collider, models, effects,
// and a scale animation of selected models.
class BlockDestroyer final : public Component {
    JORVEL_COMPONENT(BlockDestroyer)

    BlockDestroyer();

    bool IsDestroyed() const { return _isDestroyed; }
    // True until the show or hide animation of the last change has run its course.
    bool IsAnimating() const { return _animationIsRunning; }

    // Quiet: no sound or particles, and the idle particles keep playing.
    void Destroy(Vector3 direction, bool quiet);
    void Restore();
    // Destroyed and without collider, with nothing visible happening.
    void PreDestroy();

    void Visit(FieldVisitor& visitor) override;

    std::vector<std::shared_ptr<AudioClip>> _destroySounds;
    std::vector<Ref<ParticleSystem>> _alignedParticles;
    std::vector<Ref<ParticleSystem>> _staticParticles;
    std::vector<Ref<GameObject>> _models;
    std::vector<Ref<ParticleSystem>> _particlesToStop;
    Ref<AudioSource> _audioSource;
    float _destroySoundVolumeScale = 1.0f;
    std::vector<Ref<GameObject>> _modelsToAnimate;
    float _showAnimationDuration = 0.5f;
    float _hideAnimationDuration = 0.5f;
    AnimationCurve _showAnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve _hideAnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<ParticleSystem> _hideAnimationDoneParticle;
    bool _stopAudioOnRestore = false;
    bool _isDestroyed = false;
    Ref<BoxCollider> _boxCollider;
    Ref<CameraData> _cameraSystem;
    double _timeLastDestroyToggled = 0.0;
    BusyFlag _animationIsRunning;

protected:
    void Awake() override;
    void Update() override;

private:
    void StartAnimation();
    void SetColliderEnabled(bool enabled);
};

}  // namespace jorvel
