/*
 * Keeps a tree's sway, sound and particle settings beside the state of its latest hit.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/blocks/TreeSwayingData.h"

namespace jorvel {

class AudioClip;
class AudioSource;
class ParticleSystem;

// A tree on a platform block; it sways about an axis across the push when its platform is hit.
class DecorationTree final : public Component {
    JORVEL_COMPONENT(DecorationTree)

    DecorationTree();

    void NotifyCollision(Vector3 collisionDirection);
    void SwayTree();
    void PlayRandomSound();
    void PlayCollisionParticleSystems();
    TreeSwayingData CreateTreeSwayingData() const;

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _treeSwayContainer;
    // Empty until the first hit and kept after the sway ends; the next hit takes its StartRotation
    // from here.
    std::optional<TreeSwayingData> _treeSwayData;
    AnimationCurve _treeSwayCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _treeSwayDurationMin = 2.0f;
    float _treeSwayDurationMax = 2.0f;
    // Scales the curve value into degrees: for a push of length 1, a curve value of 1 and a
    // stiffness of 2 tilt the tree by 2 degrees.
    float _treeStiffnessMin = 1.0f;
    float _treeStiffnessMax = 2.0f;
    std::vector<Ref<ParticleSystem>> _collisionParticleSystems;
    Ref<AudioSource> _collisionSoundSource;
    std::vector<std::shared_ptr<AudioClip>> _collisionSounds;
    Vector3 _collisionDirection;
    // Wall-clock time of the latest hit, from which SwayTree measures its progress.
    double _collisionStarted = 0.0;

protected:
    void Update() override { SwayTree(); }
};

}  // namespace jorvel
