/*
 * Takes one health per hit, shows the model for what is left and breaks the block through its
 * BlockDestroyer at zero. Each turn's hits go into the player event as one entry, and OnUndo can
 * give back the health of a turn that is not the newest.
 */
#include "game/blocks/BreakableBlock.h"

#include <algorithm>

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
    // Runs before ChangeHealth, as the entry stores the health found before the hit.
    if (playerEvent) Record(playerEvent);
    // The base reaction and the particles belong to hits the block survives; the last one goes to
    // the destroyer.
    if (_health > 1) {
        BlockBase::OnCollision(collider, collisionDirection, playerEvent);
        if (_damageParticles) _damageParticles->Play();
    }
    ChangeHealth(_health - 1);
    if (_health == 0 && _blockDestroyer) _blockDestroyer->Destroy(collisionDirection, false);
}

void BreakableBlock::Record(const std::shared_ptr<PlayerEvent>& playerEvent) {
    // Expired entries are dropped first, so the entry at the back is known to be alive below.
    std::erase_if(hits_, [](const auto& hit) { return hit.expired(); });
    // playerEvent is not null here, so an expired lastRecordedTurn_, which locks to null, cannot
    // match it.
    if (lastRecordedTurn_.lock() == playerEvent && !hits_.empty()) {
        ++hits_.back().lock()->Hits;
        return;
    }
    auto data = std::make_shared<BreakableBlockActionData>(_health);
    playerEvent->ActionEvents.push_back(ActionEvent::Bind(*this, &BreakableBlock::OnUndo, data));
    hits_.push_back(data);
    lastRecordedTurn_ = playerEvent;
}

// Say health is 3 and turns A and B each hit once, storing 3 and 2. Undoing A raises B's stored
// health to 3 and leaves 3 - 1 = 2; undoing B then gives 3.
void BreakableBlock::OnUndo(ActionData& rawData) {
    auto& data = static_cast<BreakableBlockActionData&>(rawData);
    auto undone = std::find_if(hits_.begin(), hits_.end(), [&](const auto& hit) { return hit.lock().get() == &data; });
    // Hits recorded after the undone one stay; each of them found the health this one leaves.
    int laterHits = 0;
    if (undone != hits_.end()) {
        for (auto later = std::next(undone); later != hits_.end(); ++later)
            if (auto hit = later->lock()) {
                hit->LastHealth += data.Hits;
                laterHits += hit->Hits;
            }
        hits_.erase(undone);
    }
    // A later hit of a turn still under way gets an entry of its own.
    lastRecordedTurn_.reset();
    const int health = data.LastHealth - laterHits;
    // Restores only a block that was broken and now has health again; it may still be missing
    // later hits.
    if (_health == 0 && health > 0 && _blockDestroyer) _blockDestroyer->Restore();
    ChangeHealth(health);
}

void BreakableBlock::ChangeHealth(int newHealth) {
    _health = newHealth;
    UpdateModels();
}

void BreakableBlock::UpdateModels() {
    // Model i stands for health i + 1: at health 2 only index 1 is on, and at 0 none is.
    for (std::size_t i = 0; i < _healthObjects.size(); ++i)
        if (_healthObjects[i]) _healthObjects[i]->SetActive(_health == static_cast<int>(i) + 1);
}

}  // namespace jorvel
