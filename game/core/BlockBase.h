#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/camera/Perspective.h"

namespace jorvel {

class AudioClip;
class AudioSource;
class BoxCollider;
class CameraData;
class ParticleSystem;
class PlayerEvent;
class RecoilMovement;

// Anything a sliding body can land against. Fixes how the movement core talks to every block kind.
class BlockBase : public Component {
    JORVEL_COMPONENT(BlockBase)

    Vector3 Size() const { return _size; }
    GameObject* ActiveModel() const { return _activeModel.get(); }
    jorvel::BoxCollider* BoxCollider() const { return _boxCollider.get(); }
    bool IsSoftBlock() const { return _isSoftBlock; }
    bool IsPlayingRecoilAnimation() const;

    virtual bool IsLandable() const { return !_landableLocked; }
    // A mover has just arrived against this block; collider is the mover's object.
    virtual void OnCollision(GameObject& collider, Vector3 collisionDirection,
                             const std::shared_ptr<PlayerEvent>& playerEvent);
    // Right after OnCollision: attachedCollider is the block of the moving arrangement that struck.
    virtual void OnAttachedCollision(GameObject& coreCollider, GameObject& attachedCollider, Vector3 collisionDirection,
                                     const std::shared_ptr<PlayerEvent>& playerEvent) {}
    // A mover asked to move against this block already stands at the landing position.
    virtual void PlayRecoiled(Vector3 direction, GameObject* withWhatObject);

    void ToggleLandableLock(bool locked, RecoilMovement* recoilMovementThatLocks);
    void StopRecoilAnimationFromOtherBlock();
    void PlayRandomCollisionSound();
    void PlayOtherRandomCollisionSound(const std::vector<std::shared_ptr<AudioClip>>& audioClips);
    void MoveAndPlayAlignedParticles(Vector3 direction);
    void UpdateBoxCollider();

    void Visit(FieldVisitor& visitor) override;

    std::vector<std::shared_ptr<AudioClip>> _colliderSounds;
    std::vector<Ref<ParticleSystem>> _allignedParticles;
    Vector3 _size = Vector3::one();
    bool _isSoftBlock = false;
    Ref<GameObject> _activeModel;
    Ref<AudioSource> _audioSource;
    Ref<jorvel::BoxCollider> _boxCollider;
    Ref<RecoilMovement> _recoilMovement;
    bool _landableLocked = false;
    Ref<CameraData> _cameraSystem;
    Ref<RecoilMovement> _recoilMovementFromOtherBlock;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override {}

private:
    void DiscreteHorizontalDirectionChanged() { UpdateBoxCollider(); }
    void PerspectiveChanged(Perspective::Mode) { UpdateBoxCollider(); }

    ScopedConnection directionChanged_;
    ScopedConnection perspectiveChanged_;
};

}  // namespace jorvel
