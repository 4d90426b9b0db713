/*
 * Turns a player's collision into a delayed OnSelect: the collision stamps a deadline and starts a
 * routine that waits just as long before raising the event. The busy check registered during
 * static initialisation asks the blocks for that deadline, so a pending selection counts as
 * activity.
 */
#include "game/blocks/SelectBlock.h"

#include "engine/core/Activity.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "game/core/Player.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SelectBlock)

namespace {

const bool busyRegistered = Activity::RegisterBusyCheck(
    [] { return AnyObjectOfType<SelectBlock>([](const SelectBlock& block) { return block.IsSelecting(); }); });

}  // namespace

bool SelectBlock::IsSelecting() const { return Time::time() < selectAt_; }

void SelectBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                              const std::shared_ptr<PlayerEvent>& playerEvent) {
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
    if (!collider.GetComponent<Player>()) return;
    // Landing at time 10.0 gives 10.3, and IsSelecting holds while the clock reads less.
    selectAt_ = Time::time() + SelectDelaySeconds;
    StartRoutine(OnSelectDelayed());
}

Routine SelectBlock::OnSelectDelayed() {
    co_await Seconds{SelectDelaySeconds};
    OnSelect.Invoke();
}

}  // namespace jorvel
