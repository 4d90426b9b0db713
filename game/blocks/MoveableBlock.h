#pragma once

#include "game/core/BlockBase.h"

namespace jorvel {

class ActionData;
class BlockDestroyer;
class Moveable;

// Pushed ahead by whatever lands against it, until it lands against the next block or flies off.
class MoveableBlock final : public BlockBase {
    JORVEL_COMPONENT(MoveableBlock)

    bool IsLandable() const override;
    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void OnUndo(ActionData& rawData);

    void Visit(FieldVisitor& visitor) override;

    Ref<Moveable> _moveable;
    Ref<BlockDestroyer> _blockDestroyer;
    RoutineId _destroyCoroutine = 0;

protected:
    void Awake() override;

private:
    Routine DestroyAfterFlyingOff();
};

}  // namespace jorvel
