/*
 * Records the collisions a block receives, so tests can count them and check directions and
 * strikers.
 */
#pragma once

#include <vector>

#include "game/core/BlockBase.h"

namespace jorvel::test {

// A plain block that remembers the collision calls it receives.
class CountingBlock final : public BlockBase {
public:
    // Notes the direction, then passes the call on, so the block still reacts like any other.
    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override {
        directions.push_back(collisionDirection);
        BlockBase::OnCollision(collider, collisionDirection, playerEvent);
    }
    // Keeps only the name of the attached block that struck; the base reaction is not run.
    void OnAttachedCollision(GameObject&, GameObject& attachedCollider, Vector3,
                             const std::shared_ptr<PlayerEvent>&) override {
        strikers.push_back(attachedCollider.name());
    }
    int collisions() const { return static_cast<int>(directions.size()); }

    std::vector<Vector3> directions;
    std::vector<std::string> strikers;
};

}  // namespace jorvel::test
