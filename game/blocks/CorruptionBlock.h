#pragma once

#include <vector>

#include "game/core/BlockBase.h"

namespace jorvel {

class ActionData;
class GlitchEffectPlayer;

// Swallowed by the player cube that lands against it; any other body only bounces off.
class CorruptionBlock final : public BlockBase {
    JORVEL_COMPONENT(CorruptionBlock)

    bool IsConsumed() const { return _isConsumed; }

    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void OnUndo(ActionData& rawData);

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<GameObject>> _models;
    std::vector<Ref<GameObject>> _decorationObjects;
    Ref<GlitchEffectPlayer> _glitchEffectPlayer;
    bool _isConsumed = false;
};

}  // namespace jorvel
