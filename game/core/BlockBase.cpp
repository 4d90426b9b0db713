/*
 * Gives blocks their shared reactions: a landing plays a sound, aligned particles and a recoil,
 * and the box collider is reshaped to suit the view. Awake finds the collaborators and Start
 * subscribes to camera direction and perspective changes, both of which lead to UpdateBoxCollider.
 * The landable lock is set from outside and remembers the recoil that caused it, so that this
 * recoil can be ended through the locked block.
 */
#include "game/core/BlockBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraData.h"
#include "game/core/ParticleHelper.h"
#include "game/core/RecoilMovement.h"
#include "engine/core/FindObjects.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(BlockBase)

namespace {
// Collider growth along the viewing axis in the 2D view, and shrink per unit of camera distance.
constexpr float kDepthStretch = 250.0f;
// Being 10 units farther from the camera makes a collider 0.0001 smaller on each axis, so the
// nearer of two equal blocks is slightly larger.
constexpr float kShrinkPerDistance = 0.00001f;
}  // namespace

void BlockBase::Visit(FieldVisitor& visitor) {
    visitor.Field("_colliderSounds", _colliderSounds);
    visitor.Field("_allignedParticles", _allignedParticles);
    visitor.Field("_size", _size);
    visitor.Field("_isSoftBlock", _isSoftBlock);
    visitor.Field("_activeModel", _activeModel);
    visitor.Field("_audioSource", _audioSource);
    visitor.Field("_boxCollider", _boxCollider);
    visitor.Field("_recoilMovement", _recoilMovement);
    visitor.Field("_landableLocked", _landableLocked);
    visitor.Field("_cameraSystem", _cameraSystem);
    visitor.Field("_recoilMovementFromOtherBlock", _recoilMovementFromOtherBlock);
}

bool BlockBase::IsPlayingRecoilAnimation() const { return _recoilMovement && _recoilMovement->CurrentlyPlaying(); }

void BlockBase::Awake() {
    _audioSource = GetComponent<AudioSource>();
    _recoilMovement = GetComponent<RecoilMovement>();
    _cameraSystem = FindObjectOfType<CameraData>();
}

// Subscribing does not resize the collider; it keeps its size until the first direction or
// perspective event. An override has to call this version to get those events.
void BlockBase::Start() {
    _boxCollider = GetComponent<jorvel::BoxCollider>();
    if (_cameraSystem)
        directionChanged_ =
            _cameraSystem->OnDiscreteHorizontalDirectionChanged.Connect([this] { DiscreteHorizontalDirectionChanged(); });
    perspectiveChanged_ = Perspective::OnPerspectiveChanged.Connect([this](Perspective::Mode m) { PerspectiveChanged(m); });
}

void BlockBase::OnDestroy() {
    directionChanged_.Disconnect();
    perspectiveChanged_.Disconnect();
}

void BlockBase::OnCollision(GameObject& collider, Vector3 collisionDirection, const std::shared_ptr<PlayerEvent>&) {
    PlayRandomCollisionSound();
    MoveAndPlayAlignedParticles(collisionDirection);
    // Starts the recoil without asking whether one is already playing, unlike PlayRecoiled, and
    // hands over the mover's object to take part.
    if (_recoilMovement) _recoilMovement->StartRecoil(collisionDirection, {&collider});
}

void BlockBase::PlayRecoiled(Vector3 direction, GameObject* withWhatObject) {
    // A recoil in progress is left to finish, so repeated moves against the block do not restart
    // it.
    if (!_recoilMovement || _recoilMovement->CurrentlyPlaying()) return;
    std::vector<GameObject*> objects;
    if (withWhatObject) objects.push_back(withWhatObject);
    _recoilMovement->StartRecoil(direction, objects);
}

void BlockBase::ToggleLandableLock(bool locked, RecoilMovement* recoilMovementThatLocks) {
    _landableLocked = locked;
    // Unlocking forgets the recoil whatever was passed in, so StopRecoilAnimationFromOtherBlock
    // then does nothing.
    _recoilMovementFromOtherBlock = locked ? Ref<RecoilMovement>(recoilMovementThatLocks) : Ref<RecoilMovement>();
}

void BlockBase::StopRecoilAnimationFromOtherBlock() {
    if (RecoilMovement* recoil = _recoilMovementFromOtherBlock.get()) recoil->EndRecoil();
}

void BlockBase::PlayRandomCollisionSound() { PlayOtherRandomCollisionSound(_colliderSounds); }

void BlockBase::PlayOtherRandomCollisionSound(const std::vector<std::shared_ptr<AudioClip>>& audioClips) {
    if (audioClips.empty() || !_audioSource) return;
    // An empty slot in the list can be picked too, and then no sound plays.
    const auto& clip = audioClips[Random::Range(0, static_cast<int>(audioClips.size()))];
    if (clip) _audioSource->PlayOneShot(clip);
}

void BlockBase::MoveAndPlayAlignedParticles(Vector3 direction) {
    // The particles must be placed and turned before they play, or they would start at their
    // previous pose.
    ParticleHelper::MoveAndRotateToBlockCollision(_allignedParticles, direction, transform().position(),
                                                  _cameraSystem.get());
    for (const auto& particles : _allignedParticles)
        if (particles) particles->Play();
}

void BlockBase::UpdateBoxCollider() {
    jorvel::BoxCollider* collider = _boxCollider.get();
    if (!collider) return;
    // Perspective stores the new mode before raising its event, so this already sees the mode
    // being switched to.
    if (Perspective::Is3D()) {
        collider->SetSize(_size);
        return;
    }
    const jorvel::Camera* camera = _cameraSystem ? _cameraSystem->Camera() : nullptr;
    // Without a camera there is no view distance, and the collider keeps its last size.
    if (!camera) return;
    const float distance = Vector3::Distance(camera->transform().position(), transform().position());
    const Vector3 viewAxis = _cameraSystem->DiscreteHorizontalDirection();
    // The collider is off while its size changes and comes back on only if it was on before; a
    // destroyed block's collider therefore stays off.
    const bool wasEnabled = collider->enabled();
    if (wasEnabled) collider->SetEnabled(false);
    Vector3 size;
    // With size 1, view axis (0, 0, 1) and distance 20, z becomes 1 + 250 - 0.0002 = 250.9998,
    // while x and y become 0.9998. Abs makes opposite view directions stretch alike.
    for (int axis = 0; axis < 3; ++axis)
        size[axis] = _size[axis] + Mathf::Abs(viewAxis[axis]) * kDepthStretch - distance * kShrinkPerDistance;
    collider->SetSize(size);
    if (wasEnabled) collider->SetEnabled(true);
}

}  // namespace jorvel
