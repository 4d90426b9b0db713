/*
 * Tilts a tree's container when its platform is hit. NotifyCollision stores the push and the start
 * time, draws a new sway, then plays a sound and the particles. From then on Update calls
 * SwayTree, which works out the pose from the elapsed wall-clock time alone. The sway data stays
 * set after the sway has ended, so SwayTree goes on writing the rest rotation.
 */
#include "game/blocks/DecorationTree.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/FieldAdapters.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DecorationTree)

DecorationTree::DecorationTree() : _collisionStarted(Engine::Exists() ? Time::WallClock() : 0.0) {}

void DecorationTree::Visit(FieldVisitor& visitor) {
    visitor.Field("_treeSwayContainer", _treeSwayContainer);
    VisitOptional(visitor, "_treeSwayData", _treeSwayData);
    visitor.Field("_treeSwayCurve", _treeSwayCurve);
    visitor.Field("_treeSwayDurationMin", _treeSwayDurationMin);
    visitor.Field("_treeSwayDurationMax", _treeSwayDurationMax);
    visitor.Field("_treeStiffnessMin", _treeStiffnessMin);
    visitor.Field("_treeStiffnessMax", _treeStiffnessMax);
    visitor.Field("_collisionParticleSystems", _collisionParticleSystems);
    visitor.Field("_collisionSoundSource", _collisionSoundSource);
    visitor.Field("_collisionSounds", _collisionSounds);
    visitor.Field("_collisionDirection", _collisionDirection);
    VisitTimestamp(visitor, "_collisionStarted", _collisionStarted);
}

void DecorationTree::NotifyCollision(Vector3 collisionDirection) {
    _collisionDirection = collisionDirection;
    _collisionStarted = Time::WallClock();
    // The call reads the previous _treeSwayData before the assignment replaces it; clearing the
    // field first would lose the rest rotation.
    _treeSwayData = CreateTreeSwayingData();
    PlayRandomSound();
    PlayCollisionParticleSystems();
}

TreeSwayingData DecorationTree::CreateTreeSwayingData() const {
    TreeSwayingData data;
    data.Tree = _treeSwayContainer;
    data.Duration = Random::Range(_treeSwayDurationMin, _treeSwayDurationMax);
    data.Stiffness = Random::Range(_treeStiffnessMin, _treeStiffnessMax);
    // A tree hit again mid-sway keeps the rest pose of the running sway, or it would settle tilted.
    data.StartRotation = _treeSwayData ? _treeSwayData->StartRotation
                         : _treeSwayContainer ? _treeSwayContainer->transform().rotation()
                                              : Quaternion::identity();
    return data;
}

void DecorationTree::SwayTree() {
    if (!_treeSwayData || !_treeSwayData->Tree) return;
    const TreeSwayingData& sway = *_treeSwayData;
    Transform& tree = sway.Tree->transform();
    // The subtraction is done in double, so the float only has to hold the short elapsed time and
    // not a large clock value.
    const float t = static_cast<float>(Time::WallClock() - _collisionStarted);
    if (t > sway.Duration) {
        tree.SetRotation(sway.StartRotation);
        return;
    }
    // Halfway through a 2-second sway the curve is read at 0.5; a Duration of 0 reads it at 1
    // instead of dividing by zero.
    const float a = _treeSwayCurve.Evaluate(sway.Duration > 0.0f ? t / sway.Duration : 1.0f);
    // A quarter turn about up makes the push into the axis across it: a push along (0, 0, 1) gives
    // (1, 0, 0). With an identity rest rotation, a curve value of 0.5 and a stiffness of 2, the
    // tree then tilts 1 degree about x.
    const Vector3 axis =
        Quaternion::Inverse(sway.StartRotation) * (Quaternion::AngleAxis(90.0f, Vector3::up()) * _collisionDirection);
    tree.SetLocalRotation(Quaternion::Euler(axis * (a * sway.Stiffness)));
}

void DecorationTree::PlayRandomSound() {
    if (_collisionSounds.empty() || !_collisionSoundSource) return;
    _collisionSoundSource->pitch = Random::Range(0.9f, 1.1f);
    const auto& clip = _collisionSounds[Random::Range(0, static_cast<int>(_collisionSounds.size()))];
    // A null entry makes this hit silent, though the new pitch stays set on the source.
    if (clip) _collisionSoundSource->PlayOneShot(clip);
}

void DecorationTree::PlayCollisionParticleSystems() {
    for (const auto& particles : _collisionParticleSystems)
        if (particles) particles->Play();
}

}  // namespace jorvel
