#pragma once

#include <memory>
#include <vector>

#include "game/core/BlockBase.h"

namespace jorvel {

class ActionData;
class BlockDestroyer;

// Breaks after a number of hits; one model per remaining health.
class BreakableBlock final : public BlockBase {
    JORVEL_COMPONENT(BreakableBlock)

    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void OnUndo(ActionData& rawData);
    void ChangeHealth(int newHealth);

    void Visit(FieldVisitor& visitor) override;

    int _startHealth = 2;
    std::vector<Ref<GameObject>> _healthObjects;
    Ref<ParticleSystem> _damageParticles;
    Ref<BlockDestroyer> _blockDestroyer;
    int _health = 0;

protected:
    void Start() override;

private:
    void UpdateModels();

    // The turn already holding this block's entry: a turn restores the health it found.
    std::weak_ptr<PlayerEvent> lastRecordedTurn_;
};

}  // namespace jorvel
