#pragma once

#include <vector>

#include "game/core/BlockBase.h"

namespace jorvel {

class DecorationTree;

// A platform that shakes the decorative trees standing on it when it is hit or bumped.
class PlatformBlock final : public BlockBase {
    JORVEL_COMPONENT(PlatformBlock)

    void OnCollision(GameObject& collider, Vector3 collisionDirection,
                     const std::shared_ptr<PlayerEvent>& playerEvent) override;
    void PlayRecoiled(Vector3 direction, GameObject* withWhatObject) override;

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<DecorationTree>> _treesOnBlock;

private:
    void NotifyTrees(Vector3 direction);
};

}  // namespace jorvel
