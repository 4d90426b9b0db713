#pragma once

#include "game/core/BlockBase.h"

namespace jorvel {

class ActionData;
class Rigidbody;

// A loose corruption block: whatever lands against it knocks it away with an impulse.
class CorruptionBlockMoveable final : public BlockBase {
    JORVEL_COMPONENT(CorruptionBlockMoveable)

    static constexpr float ImpulseStrength = 10.0f;

    // Not while it flies: a move ending against it would leave the mover off the grid.
    bool IsLandable() const override;
    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void OnUndo(ActionData& rawData);

    void Visit(FieldVisitor& visitor) override;

    Ref<Rigidbody> _rigidbody;

protected:
    void Awake() override;
};

}  // namespace jorvel
