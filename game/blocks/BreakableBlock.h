#pragma once

#include <memory>
#include <vector>

#include "game/core/BlockBase.h"

namespace jorvel {

class ActionData;
class BlockDestroyer;
class BreakableBlockActionData;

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
    void Record(const std::shared_ptr<PlayerEvent>& playerEvent);

    // The turn already holding this block's entry: a turn keeps one entry for all its hits.
    std::weak_ptr<PlayerEvent> lastRecordedTurn_;
    // Entries of hits not yet undone, oldest first. Turns may land out of order (a pushed block of
    // one turn arriving after the player of the next), so undo is not always of the newest hit.
    std::vector<std::weak_ptr<BreakableBlockActionData>> hits_;
};

}  // namespace jorvel
