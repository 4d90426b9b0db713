#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/LandableBlocksFinderResult.h"

namespace jorvel {

class ActionData;
class AudioClip;
class AudioSource;
class BlockBase;
class CameraData;
class Moveable;
class ParticleSystem;
class PlayerBlock;

// The player's move logic: the chosen direction, a fresh landing search for it, and the move itself,
// recorded as a turn for undo.
class PlayerMovementManager final : public Component {
    JORVEL_COMPONENT(PlayerMovementManager)

    const std::vector<Ref<BlockBase>>& BlocksStuckTo() const { return _blocksStuckTo; }
    // A cached answer from the last FixedUpdate; it starts as true, so nobody counts as stuck
    // before the first check.
    bool IsAnyDirectionLandable() const { return _isAnyDirectionLandable; }
    // Empty before the first search and whenever there is no player block to search from.
    const std::optional<LandableBlocksFinderResult>& CurrentPotentialLandable() const {
        return _currentPotentialLandable;
    }
    // Null until Awake has run, and afterwards if the object has no such component.
    jorvel::Moveable* Moveable() const { return _moveable.get(); }
    Vector3 CurrentChosenDirection() const { return _currentChosenDirection; }
    // -1 while the camera looks up from below by more than 20 degrees: vertical swipes are mirrored.
    float FlipHorizontalDirectionFactor() const;

    // A camera-relative direction in world axes.
    Vector3 DirectionRelativeToCamera(Vector3 direction) const;
    void ChangeDirection(Vector3 newDirection);
    bool DirectionAlreadyChosen(Vector3 direction) const;
    Vector2 DirectionRoundedToHorizontalCameraAngle(Vector2 direction) const;
    void MoveToCurrentPotentialLandable(bool playEffects = true);
    bool CheckIfDirectionIsLandable(Vector3 direction) const;
    bool IsCurrentPotentialLandableValid() const;
    void ChangeDirectionToAnyLandable();
    void AttachToStickyBlock(BlockBase& stickyBlock);
    void DetachFromStickyBlock(BlockBase& stickyBlock);
    // Lets go of every stuck block before the player disappears.
    void OnPlayerIsToBeDestroyed();
    void OnUndo(ActionData& rawData);

    // A move asked for where nothing would stop the player: it is refused, with a soft dash sound.
    Event<> OnMoveRefused;

    void Visit(FieldVisitor& visitor) override;

    Vector3 _startDirection = Vector3::forward();
    std::vector<std::shared_ptr<AudioClip>> _dashSounds;
    Ref<ParticleSystem> _trailParticles;
    Ref<ParticleSystem> _dashParticles;
    Ref<PlayerBlock> _playerBlock;
    Ref<AudioSource> _dashAudioSource;
    // Changed through the attach and detach methods, which keep the mover in step.
    std::vector<Ref<BlockBase>> _blocksStuckTo;
    Ref<CameraData> _cameraData;
    Ref<jorvel::Moveable> _moveable;
    Vector3 _currentChosenDirection = Vector3::forward();
    std::optional<LandableBlocksFinderResult> _currentPotentialLandable;
    bool _isAnyDirectionLandable = true;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void CheckForPotentialLandable();
    std::optional<LandableBlocksFinderResult> FindPotentialLandableOfPlayer(Vector3 direction) const;
    bool CheckIfAnyDirectionLandable() const;
    void PlayTryEffects();
    void PlayDashSound(float volumeScale);
    void RefuseMove();
    void OnMovementDone(bool wasAborted);

    // Keeps the subscription to the mover's end-of-movement event, made in Start.
    ScopedConnection movementDone_;
};

}  // namespace jorvel
