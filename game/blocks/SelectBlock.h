#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/core/BlockBase.h"

namespace jorvel {

// A menu trigger: the player landing against it raises OnSelect a moment later.
class SelectBlock final : public BlockBase {
    JORVEL_COMPONENT(SelectBlock)

    static constexpr float SelectDelaySeconds = 0.3f;

    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    Routine OnSelectDelayed();
    // Between a player's landing and the selection it makes.
    bool IsSelecting() const;

    Event<> OnSelect;

private:
    float selectAt_ = -1.0f;
};

}  // namespace jorvel
