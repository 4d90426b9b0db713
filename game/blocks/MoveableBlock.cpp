/*
 * Turns a hit into a push along the hit's direction. OnCollision first puts an undo step on the
 * player event, then looks for a block ahead: if there is one, the block moves to it, otherwise it
 * flies off and a routine destroys it 2 seconds later. OnUndo has to cover each of these outcomes,
 * whether the block is still moving, waiting to be destroyed or already destroyed.
 */
#include "game/blocks/MoveableBlock.h"

#include "engine/core/Routine.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/MoveableBlockActionData.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/FieldAdapters.h"
#include "game/core/LandableFinder.h"
#include "game/core/Moveable.h"
#include "game/core/PlayerEvent.h"
#include "game/core/RecoilMovement.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MoveableBlock)

namespace {
constexpr float kFlyOffDistance = 100.0f;
constexpr double kFlyOffLifetime = 2.0;
}  // namespace

void MoveableBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_moveable", _moveable);
    visitor.Field("_blockDestroyer", _blockDestroyer);
    VisitRoutineId(visitor, "_destroyCoroutine", _destroyCoroutine);
}

void MoveableBlock::Awake() {
    BlockBase::Awake();
    if (!_moveable) _moveable = GetComponent<Moveable>();
    if (!_blockDestroyer) _blockDestroyer = GetComponent<BlockDestroyer>();
}

bool MoveableBlock::IsLandable() const {
    return !(_moveable && _moveable->IsCurrentlyMoving()) && !_landableLocked;
}

void MoveableBlock::OnCollision(GameObject& collider, Vector3 collisionDirection,
                                const std::shared_ptr<PlayerEvent>& playerEvent) {
    // The position is taken before the base call and the movement, so undo returns the block to
    // where it stood when hit.
    if (playerEvent)
        playerEvent->ActionEvents.push_back(ActionEvent::Bind(
            *this, &MoveableBlock::OnUndo, std::make_shared<MoveableBlockActionData>(transform().position())));
    BlockBase::OnCollision(collider, collisionDirection, playerEvent);
    if (!_moveable) return;
    // A landing found ahead ends the push here even if its target block is null; the block flies
    // off only when nothing is found.
    if (auto next = LandableFinder::FindBlockFromBlock(*this, collisionDirection, LandableFinder::Unlimited)) {
        if (BlockBase* target = next->TargetBlock.get())
            _moveable->MoveToBlock(Vector3::one(), *target, playerEvent, false);
        return;
    }
    // As before a push against a block, the bounce ends first: it would fight the flight for the
    // block's position and drag the player along.
    if (_recoilMovement) _recoilMovement->EndRecoil();
    // Hit along (1, 0, 0) at (2, 0, 0), the block heads for (102, 0, 0).
    _moveable->ForceMovement(transform().position() + collisionDirection * kFlyOffDistance, 1.0f, playerEvent);
    _destroyCoroutine = StartRoutine(DestroyAfterFlyingOff());
}

Routine MoveableBlock::DestroyAfterFlyingOff() {
    co_await Seconds{kFlyOffLifetime};
    if (_blockDestroyer) _blockDestroyer->Destroy(Vector3::zero(), false);
}

void MoveableBlock::OnUndo(ActionData& rawData) {
    const auto& data = static_cast<const MoveableBlockActionData&>(rawData);
    // The movement is aborted before the position is set, or it could carry the block away again.
    // Stopping the routine then keeps a block undone within the 2 seconds from being destroyed
    // later.
    if (_moveable) _moveable->AbortMovement();
    transform().SetPosition(data.LastPosition);
    if (_destroyCoroutine != 0) StopRoutine(_destroyCoroutine);
    if (_blockDestroyer && _blockDestroyer->IsDestroyed()) _blockDestroyer->Restore();
}

}  // namespace jorvel
