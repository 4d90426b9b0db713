#include "game/blocks/SelectBlock.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/core/Player.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SelectBlock)

void SelectBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                              const std::shared_ptr<PlayerEvent>& playerEvent) {
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
    if (collider.GetComponent<Player>()) StartRoutine(OnSelectDelayed());
}

Routine SelectBlock::OnSelectDelayed() {
    co_await Seconds{SelectDelaySeconds};
    OnSelect.Invoke();
}

}  // namespace jorvel
