/*
 * Slides a body in straight lines to a landing position and tells the blocks it struck.
 * MoveToBlock and MoveBlockArrangementToBlocks work out the target, refuse or recoil where needed,
 * and hand over to StartMovement; ForceMovement goes there directly. While _isCurrentlyMoving is
 * set, Update advances the body and may divert it, until OnReachingTarget puts it in place and
 * reports the arrival. _targetBlocks holds the landing pairs of the flight; when it is absent,
 * obstacle checks and collision reports are both skipped. In 2D, depth along the view axis is left
 * out of landing offsets and already-there tests.
 */
#include "game/core/Moveable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/camera/CameraData.h"
#include "game/camera/Perspective.h"
#include "game/core/BlockBase.h"
#include "game/core/FieldAdapters.h"
#include "game/core/LandableFinder.h"
#include "game/core/PlayerEvent.h"
#include "game/core/RecoilMovement.h"
#include "engine/core/FindObjects.h"
#include "game/core/VectorHelper.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Moveable)

namespace {

constexpr float kAtTargetDistance = 0.01f;
constexpr float kTargetGrid = 0.25f;
// Within this distance of its end a body is never diverted by a new obstacle.
constexpr float kNoDiversionDistance = 1.0f;

std::vector<BlockMovementData> PairsOf(const std::vector<LandableBlockFinderResult>& landables) {
    std::vector<BlockMovementData> pairs;
    pairs.reserve(landables.size());
    for (const auto& landable : landables) pairs.push_back({landable.SourceBlock, landable.TargetBlock});
    return pairs;
}

}  // namespace

void Moveable::Visit(FieldVisitor& visitor) {
    visitor.Field("_accelerationCurve", _accelerationCurve);
    visitor.Field("_speed", _speed);
    visitor.Field("_speedMultiplier", _speedMultiplier);
    visitor.Field("_targetPosition", _targetPosition);
    // Absent and empty differ: an absent list turns off the obstacle check in flight, an empty one
    // does not.
    VisitOptional(visitor, "_targetBlocks", _targetBlocks);
    VisitTimestamp(visitor, "_startTime", _startTime);
    visitor.Field("_targetDirection", _targetDirection);
    VisitBusyFlag(visitor, "_isCurrentlyMoving", _isCurrentlyMoving);
    visitor.Field("_movementLocks", _movementLocks);
    VisitOptional(visitor, "_playerEvent", _playerEvent);
    visitor.Field("_lastRecoils", _lastRecoils);
    visitor.Field("_cameraSystem", _cameraSystem);
    visitor.Field("_attachedBlocks", _attachedBlocks);
    visitor.Field("_blockBase", _blockBase);
}

void Moveable::Awake() {
    _cameraSystem = FindObjectOfType<CameraData>();
    // May stay empty on a body that is no block; such a body is never diverted, and its own object
    // stands in as the striking one.
    _blockBase = GetComponent<BlockBase>();
}

void Moveable::Update() {
    if (_isCurrentlyMoving) MoveBlockToTarget();
}

bool Moveable::MovementLocked() const {
    return std::any_of(_movementLocks.begin(), _movementLocks.end(), [](const MovementLock& l) { return l.locked; });
}

bool Moveable::Is2D() const { return Perspective::Is2D(); }

// Without a camera the axis is zero, which makes WithoutDepth return its input unchanged.
Vector3 Moveable::ViewAxis() const { return _cameraSystem ? _cameraSystem->DiscreteHorizontalDirection() : Vector3{}; }

Vector3 Moveable::WithoutDepth(Vector3 vector) const {
    const Vector3 axis = ViewAxis();
    // Removes the part along the axis, which must have length 1: with axis (0, 0, 1), (3, 2, 5)
    // becomes (3, 2, 0).
    return vector - axis * Vector3::Dot(vector, axis);
}

Vector3 Moveable::VisualTargetDirection() const {
    if (!Is2D()) return _targetDirection;
    // Normalized again because dropping depth shortens the vector: (0.6, 0, 0.8) seen along z
    // becomes (0.6, 0, 0), then (1, 0, 0).
    return WithoutDepth(_targetDirection).normalized();
}

Vector3 Moveable::GetTargetPosition(const BlockBase& blockToLandOn, Vector3 sizeOfSelf, Vector3 travel) const {
    const Vector3 blockPosition = blockToLandOn.transform().position();
    // A soft block is entered, not landed against, so the target is its centre.
    if (blockToLandOn.IsSoftBlock()) return blockPosition;
    const Vector3 u = (Is2D() ? WithoutDepth(travel) : travel).normalized();
    // Backs off half of each size along the travel. For sizes of 1 and a block at x = 5, travel
    // towards +x ends at 4 and towards -x at 6. In 2D the direction has no depth, so the result
    // keeps the block's own depth.
    return blockPosition - Vector3::Scale(sizeOfSelf, u) * 0.5f - Vector3::Scale(u, blockToLandOn.Size()) * 0.5f;
}

bool Moveable::IsAlreadyAtTargetPosition(Vector3 current, Vector3 target) const {
    const Vector3 offset = current - target;
    // In 2D a body that differs from the target only in depth counts as already there.
    return (Is2D() ? WithoutDepth(offset) : offset).magnitude() < kAtTargetDistance;
}

bool Moveable::IsMovementValidToTargetPosition(Vector3 target) const {
    if (MovementLocked() || _isCurrentlyMoving) return false;
    return !IsAlreadyAtTargetPosition(transform().position(), target);
}

Vector3 Moveable::GetTargetPositionFromArrangement(const std::vector<LandableBlockFinderResult>& landables,
                                                   Vector3 sizeOfSelf) const {
    // The list must not be empty. In 3D the first entry is the reference; in 2D it is the one with
    // the smallest block distance, the earlier on a tie.
    const LandableBlockFinderResult* reference = &landables.front();
    if (Is2D())
        for (const auto& landable : landables)
            if (landable.BlockDistance() < reference->BlockDistance()) reference = &landable;
    const Vector3 sourcePosition = reference->SourceBlock->transform().position();
    const Vector3 travel = reference->TargetBlock->transform().position() - sourcePosition;
    const Vector3 sourceTarget = GetTargetPosition(*reference->TargetBlock, sizeOfSelf, travel);
    // The whole body shifts by what the striking block has to travel. With the body at x = 0, its
    // attached block at 1 and a target block at 5, all of size 1, that block must reach 4, so the
    // body goes to 3.
    return transform().position() + (sourceTarget - sourcePosition);
}

// Despite the name, entries are grouped by the on-screen position of their source block. In 2D,
// sources that differ only in depth overlap on screen, and just the one nearest the camera is
// kept. Input that is not empty never comes back empty, which GetTargetPositionFromArrangement
// relies on.
std::vector<LandableBlockFinderResult> Moveable::FilterOutLandableThatIsToTargetSameBlock(
    const std::vector<LandableBlockFinderResult>& landables) const {
    if (!Is2D()) return landables;
    const Vector3 cameraPosition =
        _cameraSystem && _cameraSystem->Camera() ? _cameraSystem->Camera()->transform().position() : Vector3{};
    struct Group {
        Vector3 screenPosition;
        const LandableBlockFinderResult* nearest;
        float nearestDistance;
    };
    std::vector<Group> groups;
    for (const auto& landable : landables) {
        const Vector3 source = landable.SourceBlock->transform().position();
        const Vector3 screenPosition = WithoutDepth(source);
        const float distance = Vector3::Distance(source, cameraPosition);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.screenPosition == screenPosition; });
        // A nearer source replaces its group in place, so groups keep the order in which their
        // screen positions first appeared. The stored pointers refer into landables, which
        // outlives them.
        if (group == groups.end()) groups.push_back({screenPosition, &landable, distance});
        else if (distance < group->nearestDistance) *group = {screenPosition, &landable, distance};
    }
    std::vector<LandableBlockFinderResult> survivors;
    survivors.reserve(groups.size());
    for (const auto& group : groups) survivors.push_back(*group.nearest);
    return survivors;
}

void Moveable::EndRecoilIfPlaying() {
    for (const auto& recoil : _lastRecoils)
        if (recoil && recoil->CurrentlyPlaying()) recoil->EndRecoil();
    _lastRecoils.clear();
}

bool Moveable::MoveBlockArrangementToBlocks(Vector3 sizeOfSelf, const LandableBlocksFinderResult* landablesResult,
                                            const std::shared_ptr<PlayerEvent>& playerEvent,
                                            bool playRecoilWhenAlreadyIsAtTarget) {
    // A moving body takes no new move; judged from mid-path it would bump and recoil from there.
    if (!landablesResult || _isCurrentlyMoving) return false;
    const auto landables = landablesResult->GetAllLandableBlocksFound();
    if (landables.empty()) return false;
    // Recoils end before the target is computed, because the target is derived from the current
    // positions of the body and the blocks.
    EndRecoilIfPlaying();
    for (const auto& landable : landables) landable.TargetBlock->StopRecoilAnimationFromOtherBlock();
    const auto filtered = FilterOutLandableThatIsToTargetSameBlock(landables);
    const Vector3 target = GetTargetPositionFromArrangement(filtered, sizeOfSelf);
    // Tested ahead of the movement locks, so a locked body that already stands at its target still
    // makes the blocks recoil.
    if (IsAlreadyAtTargetPosition(transform().position(), target) && playRecoilWhenAlreadyIsAtTarget) {
        // Only the first block is given this body; the others get null, so the body is not handed
        // to several recoils at once.
        for (std::size_t i = 0; i < filtered.size(); ++i)
            if (BlockBase* block = filtered[i].TargetBlock.get())
                block->PlayRecoiled(landablesResult->Direction, i == 0 ? &gameObject() : nullptr);
        return false;
    }
    if (!IsMovementValidToTargetPosition(target)) return false;
    // True is returned only when a movement has started; a recoil counts as false.
    StartMovement(target, 1.0f, PairsOf(filtered), playerEvent);
    return true;
}

bool Moveable::MoveToBlock(Vector3 sizeOfSelf, BlockBase& blockToLandOn,
                           const std::shared_ptr<PlayerEvent>& playerEvent, bool playRecoilWhenAlreadyIsAtTarget) {
    // Unlike the arrangement version, this takes the given block as it is and does not ask whether
    // it is landable.
    if (_isCurrentlyMoving) return false;
    EndRecoilIfPlaying();
    blockToLandOn.StopRecoilAnimationFromOtherBlock();
    const Vector3 travel = blockToLandOn.transform().position() - transform().position();
    const Vector3 target = GetTargetPosition(blockToLandOn, sizeOfSelf, travel);
    if (IsAlreadyAtTargetPosition(transform().position(), target) && playRecoilWhenAlreadyIsAtTarget) {
        blockToLandOn.PlayRecoiled(travel, &gameObject());
        return false;
    }
    if (!IsMovementValidToTargetPosition(target)) return false;
    StartMovement(target, 1.0f, std::vector<BlockMovementData>{{_blockBase, Ref<BlockBase>(blockToLandOn)}},
                  playerEvent);
    return true;
}

// A dry run of the target and lock tests: it ends no recoil and starts nothing.
bool Moveable::CheckIfMovementCanOccur(Vector3 sizeOfSelf,
                                       const std::vector<LandableBlockFinderResult>& allLandables) const {
    if (allLandables.empty()) return false;
    return IsMovementValidToTargetPosition(GetTargetPositionFromArrangement(allLandables, sizeOfSelf));
}

// Skips the lock, in-flight and already-there tests, so it also replaces a movement under way.
// Having no pairs, it flies past obstacles and strikes nothing on arrival.
void Moveable::ForceMovement(Vector3 position, float speedMultiplier, std::shared_ptr<PlayerEvent> playerEvent) {
    StartMovement(position, speedMultiplier, std::nullopt, std::move(playerEvent));
}

// The body stays where it is and no block gets a collision. Listeners receive true for an abort
// and false for an arrival, even if nothing was moving.
void Moveable::AbortMovement() {
    _isCurrentlyMoving = false;
    OnMovementDone.Invoke(true);
}

// Locks are kept per id and not counted: two locks under one id are lifted by one unlock, while a
// lock under another id still holds the body.
void Moveable::ToggleMovementLock(bool lockMovement, std::string_view lockId) {
    auto lock = std::find_if(_movementLocks.begin(), _movementLocks.end(),
                             [&](const MovementLock& l) { return l.id == lockId; });
    if (lock == _movementLocks.end()) _movementLocks.push_back({std::string(lockId), lockMovement});
    else lock->locked = lockMovement;
}

void Moveable::SetOngoingRecoil(RecoilMovement& ongoingRecoil) { _lastRecoils.emplace_back(ongoingRecoil); }

void Moveable::AttachBlock(BlockBase& blockBases) { _attachedBlocks.emplace_back(blockBases); }

void Moveable::DetachBlock(BlockBase& blockBases) {
    // Removes every matching entry, so a block attached twice is gone after one detach.
    std::erase_if(_attachedBlocks, [&](const Ref<BlockBase>& b) { return b.get() == &blockBases; });
}

void Moveable::StartMovement(Vector3 target, float speedMultiplier,
                             std::optional<std::vector<BlockMovementData>> pairs,
                             std::shared_ptr<PlayerEvent> playerEvent) {
    // Only a new start goes through the 0.25 rounding; a diversion sets its target directly with
    // ChangeTarget.
    ChangeTarget(VectorHelper::Round(target, kTargetGrid), std::move(pairs));
    _playerEvent = std::move(playerEvent);
    _startTime = Time::WallClock();
    _isCurrentlyMoving = true;
    _speedMultiplier = speedMultiplier;
}

// Leaves the start time, speed multiplier and player event alone, so a diverted body keeps its
// place on the acceleration curve and still belongs to the same turn.
void Moveable::ChangeTarget(Vector3 target, std::optional<std::vector<BlockMovementData>> pairs) {
    _targetPosition = target;
    _targetBlocks = std::move(pairs);
    _targetDirection = (target - transform().position()).normalized();
}

void Moveable::MoveBlockToTarget() {
    // Comes first, since a diversion changes the direction and target used below.
    CheckForObstaclesDuringFlight();
    const float elapsed = static_cast<float>(Time::WallClock() - _startTime);
    // The curve is read at seconds since the start, not at a fraction of the path, and its value
    // scales the speed.
    const Vector3 step =
        _targetDirection * (_speed * _speedMultiplier * _accelerationCurve.Evaluate(elapsed) * Time::deltaTime());
    const Vector3 position = transform().position();
    // A step that would reach or pass the target becomes an arrival, so the body never overshoots:
    // with 0.3 left, a step of 0.4 ends the movement.
    if (step.magnitude() >= Vector3::Distance(position, _targetPosition)) {
        OnReachingTarget();
        return;
    }
    // World axes: an authored rotation of the body must not bend its path.
    transform().SetPosition(position + step);
}

void Moveable::CheckForObstaclesDuringFlight() {
    if (!_targetBlocks || !_blockBase) return;
    const auto found = LandableFinder::FindBlocks(*_blockBase, _attachedBlocks, _targetDirection, LandableFinder::Unlimited);
    if (!found) return;
    const auto landables = found->GetAllLandableBlocksFound();
    const float remaining = Vector3::Distance(transform().position(), _targetPosition);
    for (const auto& landable : landables) {
        // Blocks farther away than the rest of the path do not count: with 4 left, one at distance
        // 3 is considered and one at 5 is not.
        if (landable.BlockDistance() > remaining) continue;
        if (remaining <= kNoDiversionDistance) continue;
        const bool alreadyTargeted = std::any_of(_targetBlocks->begin(), _targetBlocks->end(),
                                                 [&](const BlockMovementData& pair) {
                                                     return pair.TargetBlock == landable.TargetBlock;
                                                 });
        // A block already in the pairs is the expected landing, not an obstacle; without this test
        // the body could be diverted to it again and again.
        if (alreadyTargeted) continue;
        Log::Info("Abort movement due to new obstacle");
        // All landables found become the new pairs, not just the one that caused the diversion.
        // The caller's size is not stored, so the target is computed for size one.
        ChangeTarget(GetTargetPositionFromArrangement(landables, Vector3::one()), PairsOf(landables));
        // Stops here because remaining and the pairs compared above belonged to the old target.
        return;
    }
}

void Moveable::OnReachingTarget() {
    // Handlers and block reactions may start new movements of this body; keep what this arrival struck.
    const std::optional<std::vector<BlockMovementData>> pairs = _targetBlocks;
    const std::shared_ptr<PlayerEvent> playerEvent = _playerEvent;
    const Vector3 direction = VisualTargetDirection();
    // Cleared before the handlers run, as the move methods refuse a body that is still moving. The
    // position is set first too, so handlers find the body at its landing place.
    _isCurrentlyMoving = false;
    transform().SetPosition(_targetPosition);
    OnMovementDone.Invoke(false);
    // A forced movement ends here, with listeners told but no block struck.
    if (!pairs) return;
    for (const auto& pair : *pairs) {
        BlockBase* target = pair.TargetBlock.get();
        if (!target) continue;
        target->OnCollision(gameObject(), direction, playerEvent);
        GameObject& striking = pair.SourceBlock ? pair.SourceBlock->gameObject() : gameObject();
        // The reference is read again because OnCollision may have removed the block.
        if (pair.TargetBlock) pair.TargetBlock->OnAttachedCollision(gameObject(), striking, direction, playerEvent);
    }
}

}  // namespace jorvel
