#include "game/blocks/BreakableBlock.h"

#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/BreakableBlockActionData.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/PlayerEvent.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(BreakableBlock)

void BreakableBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_startHealth", _startHealth);
    visitor.Field("_healthObjects", _healthObjects);
    visitor.Field("_damageParticles", _damageParticles);
    visitor.Field("_blockDestroyer", _blockDestroyer);
    visitor.Field("_health", _health);
}

void BreakableBlock::Start() {
    _blockDestroyer = GetComponent<BlockDestroyer>();
    _health = _startHealth;
    UpdateModels();
    BlockBase::Start();
}

void BreakableBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                                 const std::shared_ptr<PlayerEvent>& playerEvent) {
    // Further pairs of the arrival that broke it find nothing left to break.
    if (_health <= 0) return;
    // Struck twice in one turn (by two blocks of an arrangement), the block keeps one entry: undo
    // replays a turn in recording order, so a second entry would leave the health half restored.
    if (playerEvent && lastRecordedTurn_.lock() != playerEvent) {
        playerEvent->ActionEvents.push_back(
            ActionEvent::Bind(*this, &BreakableBlock::OnUndo, std::make_shared<BreakableBlockActionData>(_health)));
        lastRecordedTurn_ = playerEvent;
    }
    if (_health > 1) {
        BlockBase::OnCollision(collider, collisionDirection, playerEvent);
        if (_damageParticles) _damageParticles->Play();
    }
    ChangeHealth(_health - 1);
    if (_health == 0 && _blockDestroyer) _blockDestroyer->Destroy(collisionDirection, false);
}

void BreakableBlock::OnUndo(ActionData& rawData) {
    const auto& data = static_cast<const BreakableBlockActionData&>(rawData);
    if (_health == 0 && data.LastHealth > 0 && _blockDestroyer) _blockDestroyer->Restore();
    ChangeHealth(data.LastHealth);
}

void BreakableBlock::ChangeHealth(int newHealth) {
    _health = newHealth;
    UpdateModels();
}

void BreakableBlock::UpdateModels() {
    for (std::size_t i = 0; i < _healthObjects.size(); ++i)
        if (_healthObjects[i]) _healthObjects[i]->SetActive(_health == static_cast<int>(i) + 1);
}

}  // namespace jorvel
