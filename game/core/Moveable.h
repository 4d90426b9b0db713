/*
 * Carries one movement of a body at a time: the target, direction, start time and speed multiplier
 * below describe a single flight, not a queue. Callers pass in a search result, a single block or
 * a bare position, and learn the end of the flight through OnMovementDone. Blocks attached here
 * travel with the body, and named locks let several holders forbid movement independently.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/BusyFlag.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/core/BlockMovementData.h"
#include "game/core/LandableBlocksFinderResult.h"
#include "game/core/MovementLock.h"

namespace jorvel {

class BlockBase;
class CameraData;
class PlayerEvent;
class RecoilMovement;

// Slides its body (and the blocks attached to it) against the blocks a landing search found, with
// an accelerating speed, and tells the landed-on blocks on arrival.
class Moveable final : public Component {
    JORVEL_COMPONENT(Moveable)

    bool MovementLocked() const;
    bool IsCurrentlyMoving() const { return _isCurrentlyMoving; }
    Vector3 TargetDirection() const { return _targetDirection; }
    // In the 2D view the travel direction without its depth component.
    Vector3 VisualTargetDirection() const;

    // True when a movement started. A body already at the target bumps instead, when asked to.
    bool MoveBlockArrangementToBlocks(Vector3 sizeOfSelf, const LandableBlocksFinderResult* landablesResult,
                                      const std::shared_ptr<PlayerEvent>& playerEvent,
                                      bool playRecoilWhenAlreadyIsAtTarget);
    bool MoveToBlock(Vector3 sizeOfSelf, BlockBase& blockToLandOn, const std::shared_ptr<PlayerEvent>& playerEvent,
                     bool playRecoilWhenAlreadyIsAtTarget);
    // Being const, this only answers the question. PlayerMovementManager asks it about several
    // directions in every fixed step without starting a movement.
    bool CheckIfMovementCanOccur(Vector3 sizeOfSelf, const std::vector<LandableBlockFinderResult>& allLandables) const;
    // No obstacle checks and no collision calls on arrival.
    void ForceMovement(Vector3 position, float speedMultiplier, std::shared_ptr<PlayerEvent> playerEvent);
    void AbortMovement();
    // Locks are told apart by id. Player sets its focus lock on every Update, so repeating a call
    // with the same value has to be harmless.
    void ToggleMovementLock(bool lockMovement, std::string_view lockId);
    void SetOngoingRecoil(RecoilMovement& ongoingRecoil);
    void AttachBlock(BlockBase& blockBases);
    void DetachBlock(BlockBase& blockBases);

    // PlayerMovementManager listens here to bring stuck blocks beside the player before later
    // arrival reactions run.
    Event<bool> OnMovementDone;  // wasAborted

    void Visit(FieldVisitor& visitor) override;

    // The default curve is flat at 1, so speed does not vary until another curve is set.
    AnimationCurve _accelerationCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float _speed = 1.0f;
    float _speedMultiplier = 1.0f;
    Vector3 _targetPosition;
    // No list at all is a different state from an empty list; a forced movement has only a
    // position to go to.
    std::optional<std::vector<BlockMovementData>> _targetBlocks;
    // Kept as a double because a float near 86400 can only step by about 0.008, too coarse for
    // timing a flight.
    double _startTime = 0.0;
    Vector3 _targetDirection;
    BusyFlag _isCurrentlyMoving;
    std::vector<MovementLock> _movementLocks;
    // Shared with the caller, which goes on adding to the same turn after the movement has
    // started.
    std::shared_ptr<PlayerEvent> _playerEvent;
    std::vector<Ref<RecoilMovement>> _lastRecoils;
    Ref<CameraData> _cameraSystem;
    std::vector<Ref<BlockBase>> _attachedBlocks;
    Ref<BlockBase> _blockBase;

protected:
    void Awake() override;
    void Update() override;

private:
    bool Is2D() const;
    Vector3 ViewAxis() const;
    Vector3 WithoutDepth(Vector3 vector) const;
    Vector3 GetTargetPosition(const BlockBase& blockToLandOn, Vector3 sizeOfSelf, Vector3 travel) const;
    bool IsAlreadyAtTargetPosition(Vector3 current, Vector3 target) const;
    bool IsMovementValidToTargetPosition(Vector3 target) const;
    Vector3 GetTargetPositionFromArrangement(const std::vector<LandableBlockFinderResult>& landables,
                                             Vector3 sizeOfSelf) const;
    std::vector<LandableBlockFinderResult> FilterOutLandableThatIsToTargetSameBlock(
        const std::vector<LandableBlockFinderResult>& landables) const;
    void EndRecoilIfPlaying();
    void StartMovement(Vector3 target, float speedMultiplier, std::optional<std::vector<BlockMovementData>> pairs,
                       std::shared_ptr<PlayerEvent> playerEvent);
    void ChangeTarget(Vector3 target, std::optional<std::vector<BlockMovementData>> pairs);
    void MoveBlockToTarget();
    void CheckForObstaclesDuringFlight();
    void OnReachingTarget();
};

}  // namespace jorvel
