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
// up to date lazily, at the first query after something moved, changed shape, joined or left. At
// every fixed step the world moves the bodies and then updates the trigger overlaps.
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
        const Transform* transform;
        unsigned long long transformVersion;
        unsigned long long shapeVersion;
    };

    void Sync();
    bool Accepts(const Collider& collider, int layerMask) const;
    RaycastHit MakeHit(int entry, Vector3 origin, Vector3 direction, int axis, float distance) const;
    void UpdateTriggers();

    std::vector<Entry> entries_;
    std::vector<Bounds> bounds_;
    std::vector<Collider*> triggers_;
    std::vector<Rigidbody*> bodies_;
    BoxGrid grid_;
    BoxTree tree_;
    bool useGrid_ = false;
    // The tree holds the current colliders (perhaps at old places, which a refit fixes).
    bool treeCurrent_ = false;
    TriggerTracker tracker_;
    bool membershipChanged_ = false;
    bool shapeChanged_ = false;
    unsigned long long seenTransformVersion_ = ~0ull;
};

}  // namespace jorvel
