/*
 * Passes hits and recoils of a platform on to its trees, after the base class has reacted. Both
 * routes end in NotifyTrees, so a tree answers a landing and a bump alike, each with its own
 * direction.
 */
#include "game/blocks/PlatformBlock.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/DecorationTree.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PlatformBlock)

void PlatformBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_treesOnBlock", _treesOnBlock);
}

void PlatformBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                                const std::shared_ptr<PlayerEvent>& playerEvent) {
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
    NotifyTrees(collisionDirection);
}

void PlatformBlock::PlayRecoiled(Vector3 direction, GameObject* withWhatObject) {
    BlockBase::PlayRecoiled(direction, withWhatObject);
    NotifyTrees(direction);
}

void PlatformBlock::NotifyTrees(Vector3 direction) {
    // Empty entries are skipped; a tree listed twice would be notified twice.
    for (const auto& tree : _treesOnBlock)
        if (tree) tree->NotifyCollision(direction);
}

}  // namespace jorvel
