#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/BoxGrid.h"
#include "engine/physics/BoxTree.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"

namespace jorvel {

class Collider;
class Rigidbody;
class Transform;

// The Engine's colliders and bodies. Colliders join while enabled on an active object. Queries run on a
// grid when the colliders suit one (a level of blocks) and on a box tree otherwise; either is brought
// up to date lazily, at the first query after something moved, changed shape, joined or left. Moved
// and reshaped colliders are listed as they change (colliders watch their transforms), so keeping up
// with a sliding block costs the same in any level; joining or leaving rebuilds. Rays whose layers hold
// only a few colliders (touch targets) test those directly. At every fixed step the world moves the
// bodies and then updates the trigger overlaps.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current Engine's world, or null without an Engine.
    static PhysicsWorld* Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void TriggerChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask);

    void FixedStep(float fixedDeltaTime) override;
    // An unloaded scene's objects leave their triggers silently.
    void SceneUnloading(Scene& scene) override;

    Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f);
    bool queriesHitTriggers = true;

private:
    struct Entry {
        Collider* collider;
        Transform* transform;
        // Listed in changed_ for the next sync.
        bool changed;
    };

    void Sync();
    void NoteMovedTransforms();
    void NoteChanged(int entry);
    void Rebuild();
    // The colliders on the mask's layers when there are few of them; null when there are more.
    const std::vector<int>* FewOnLayers(int layerMask);
    bool Accepts(const Collider& collider, int layerMask) const;
    RaycastHit MakeHit(int entry, Vector3 origin, Vector3 direction, int axis, float distance) const;
    void UpdateTriggers();

    std::vector<Entry> entries_;
    std::vector<int> changed_;
    std::vector<Bounds> bounds_;
    std::vector<Collider*> triggers_;
    std::vector<Rigidbody*> bodies_;
    BoxGrid grid_;
    BoxTree tree_;
    bool useGrid_ = false;
    TriggerTracker tracker_;
    bool membershipChanged_ = false;
    // Entries by layer, refreshed when colliders join or leave or any layer changes.
    std::vector<int> onLayer_[32];
    bool layersCurrent_ = false;
    unsigned long long seenLayerVersion_ = 0;
    // The answer for the last mask asked, while the layers stay as they are.
    int fewMask_ = 0;
    bool fewKnown_ = false;
    bool fewAreFew_ = false;
    std::vector<int> few_;
};

}  // namespace jorvel
