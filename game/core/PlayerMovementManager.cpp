/*
 * Turns a chosen direction into a move of the player and the blocks stuck to it. Input directions
 * are relative to the camera and are rotated once, on entry; _currentChosenDirection is a world
 * direction from then on. Each fixed step searches along it again and stores the result, which the
 * move, the validity check and the indicator all read. A move that starts is recorded as a turn
 * with the data OnUndo needs to bring the player back. Stuck blocks are kept both here, for the
 * search, and in the Moveable, for the travel, so the two lists must change together.
 */
#include "game/core/PlayerMovementManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/StickyBlock.h"
#include "game/camera/CameraData.h"
#include "game/core/ActionManager.h"
#include "game/core/FieldAdapters.h"
#include "game/core/LandableFinder.h"
#include "game/core/MoveActionData.h"
#include "game/core/Moveable.h"
#include "game/core/PlayerBlock.h"
#include "game/core/PlayerEvent.h"
#include "engine/core/FindObjects.h"
#include "game/core/VectorHelper.h"
#include "game/services/AchievementTracker.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PlayerMovementManager)

namespace {
// A step back in undo runs at two and a half times the multiplier of 1.
constexpr float kUndoSpeedMultiplier = 2.5f;
// A refused move only hints at the dash it did not make.
constexpr float kRefusedDashVolume = 0.35f;
}  // namespace

void PlayerMovementManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_startDirection", _startDirection);
    visitor.Field("_dashSounds", _dashSounds);
    visitor.Field("_trailParticles", _trailParticles);
    visitor.Field("_dashParticles", _dashParticles);
    visitor.Field("_playerBlock", _playerBlock);
    visitor.Field("_dashAudioSource", _dashAudioSource);
    visitor.Field("_blocksStuckTo", _blocksStuckTo);
    visitor.Field("_cameraData", _cameraData);
    visitor.Field("_moveable", _moveable);
    visitor.Field("_currentChosenDirection", _currentChosenDirection);
    VisitOptional(visitor, "_currentPotentialLandable", _currentPotentialLandable);
    visitor.Field("_isAnyDirectionLandable", _isAnyDirectionLandable);
}

void PlayerMovementManager::Awake() {
    // The start direction is taken as a world direction, without the camera rotation that
    // ChangeDirection applies.
    _currentChosenDirection = _startDirection;
    _cameraData = FindObjectOfType<CameraData>();
    if (!_cameraData)
        Log::Error("The player movement manager of " + name() + " needs the camera system object in the scene");
    _moveable = GetComponent<jorvel::Moveable>();
    // A block already assigned through the visited fields takes precedence over the one on this
    // object.
    if (!_playerBlock) _playerBlock = GetComponent<PlayerBlock>();
}

void PlayerMovementManager::Start() {
    if (_moveable) movementDone_ = _moveable->OnMovementDone.Connect([this](bool aborted) { OnMovementDone(aborted); });
}

// Keeps both stored answers fresh, since blocks may move while the chosen direction stays the
// same.
void PlayerMovementManager::FixedUpdate() {
    CheckForPotentialLandable();
    _isAnyDirectionLandable = CheckIfAnyDirectionLandable();
}

Vector3 PlayerMovementManager::DirectionRelativeToCamera(Vector3 direction) const {
    if (!_cameraData) return direction;
    return _cameraData->GetDiscreteHorizontalRotation() * direction;
}

void PlayerMovementManager::ChangeDirection(Vector3 newDirection) {
    _currentChosenDirection = DirectionRelativeToCamera(newDirection);
    // Searches at once instead of waiting for the next fixed step, because Player starts the move
    // directly after this call and would otherwise use the result for the old direction.
    CheckForPotentialLandable();
}

// Expects a camera-relative direction, like ChangeDirection, and compares after the rotation with
// a small tolerance for rounding.
bool PlayerMovementManager::DirectionAlreadyChosen(Vector3 direction) const {
    return (DirectionRelativeToCamera(direction) - _currentChosenDirection).sqrMagnitude() < 1e-10f;
}

// Turns an input by the angle left between the camera's stepped and its actual heading. With a
// stepped heading of 90 degrees and an actual one of 100, the input is turned by 10. The 2D y is
// carried as z during the rotation and read back from there.
Vector2 PlayerMovementManager::DirectionRoundedToHorizontalCameraAngle(Vector2 direction) const {
    if (!_cameraData) return direction;
    const Quaternion q =
        Quaternion::Inverse(_cameraData->GetDiscreteHorizontalRotation()) * _cameraData->GetContinuousHorizontalRotation();
    const Vector3 turned = q * Vector3{direction.x, 0.0f, direction.y};
    return {turned.x, turned.z};
}

float PlayerMovementManager::FlipHorizontalDirectionFactor() const {
    const jorvel::Camera* camera = _cameraData ? _cameraData->Camera() : nullptr;
    if (!camera) return 1.0f;
    const float pitch = camera->transform().eulerAngles().x;
    // Angles below the horizon of zero wrap around: a pitch of -30 reads as 330 and flips the
    // factor to -1, while -10 reads as 350 and does not. Both limits are exclusive.
    return pitch > 180.0f && pitch < 340.0f ? -1.0f : 1.0f;
}

// Searches for the player block together with everything stuck to it. An empty optional means
// there is no player block, which differs from a search that found nothing.
std::optional<LandableBlocksFinderResult> PlayerMovementManager::FindPotentialLandableOfPlayer(Vector3 direction) const {
    if (!_playerBlock) return std::nullopt;
    return LandableFinder::FindBlocks(*_playerBlock, _blocksStuckTo, direction, LandableFinder::Unlimited);
}

void PlayerMovementManager::CheckForPotentialLandable() {
    _currentPotentialLandable = FindPotentialLandableOfPlayer(_currentChosenDirection);
}

// Runs a fresh search for the given world direction and leaves the stored one untouched, so trying
// directions does not disturb the current choice.
bool PlayerMovementManager::CheckIfDirectionIsLandable(Vector3 direction) const {
    if (!_moveable) return false;
    const auto found = FindPotentialLandableOfPlayer(direction);
    if (!found) return false;
    return _moveable->CheckIfMovementCanOccur(Vector3::one(), found->GetAllLandableBlocksFound());
}

bool PlayerMovementManager::CheckIfAnyDirectionLandable() const {
    for (Vector3 axis : VectorHelper::AllAxis)
        if (CheckIfDirectionIsLandable(axis)) return true;
    return false;
}

// Judges the stored search without casting again, so the answer is as old as the last refresh.
bool PlayerMovementManager::IsCurrentPotentialLandableValid() const {
    if (!_currentPotentialLandable || !_moveable) return false;
    return _moveable->CheckIfMovementCanOccur(Vector3::one(), _currentPotentialLandable->GetAllLandableBlocksFound());
}

void PlayerMovementManager::ChangeDirectionToAnyLandable() {
    // A direction that already leads somewhere is kept, so the player's own choice is not replaced
    // needlessly.
    if (CheckIfDirectionIsLandable(_currentChosenDirection)) return;
    for (Vector3 axis : VectorHelper::AllAxis) {
        const Vector3 world = DirectionRelativeToCamera(axis);
        if (!CheckIfDirectionIsLandable(world)) continue;
        // This is already a world direction; passing it to ChangeDirection would rotate it by the
        // camera a second time.
        _currentChosenDirection = world;
        CheckForPotentialLandable();
    }
}

// Tries the stored search result. A lock stops it silently, and having nothing to land on counts
// as a refusal, shown only while the player is at rest. The turn is recorded only if a movement
// really started, so a mere bump adds no undo step.
void PlayerMovementManager::MoveToCurrentPotentialLandable(bool playEffects) {
    if (!_moveable || _moveable->MovementLocked()) return;
    if (!_currentPotentialLandable || _currentPotentialLandable->GetAllLandableBlocksFound().empty()) {
        if (!_moveable->IsCurrentlyMoving() && playEffects) RefuseMove();
        return;
    }
    // This has to come before the move call, which may itself set the moving state that is tested
    // here. The effects therefore also accompany an attempt that ends in a bump.
    if (!_moveable->IsCurrentlyMoving() && playEffects) PlayTryEffects();

    auto turn = std::make_shared<PlayerEvent>();
    if (!_moveable->MoveBlockArrangementToBlocks(Vector3::one(), &*_currentPotentialLandable, turn, true)) return;

    if (playEffects && _trailParticles) {
        _trailParticles->Play();
        _trailParticles->transform().LookAt(transform().position() + _currentPotentialLandable->Direction);
    }
    if (_currentPotentialLandable->CoreResult && _currentPotentialLandable->CoreResult->TargetBlock)
        if (AchievementTracker* tracker = AchievementTracker::Instance())
            tracker->TrackPlayerMovement(_currentPotentialLandable->CoreResult->TargetBlock->transform().position());
    ActionManager::AddPlayerEvent(turn);
    // The turn is a shared object, so this entry still reaches the event handed over just before.
    // Position and direction stored here are what OnUndo later restores.
    turn->ActionEvents.push_back(ActionEvent::Bind(
        *this, &PlayerMovementManager::OnUndo,
        std::make_shared<MoveActionData>(transform().position(), _currentChosenDirection), true));
}

// Requires a filled _currentPotentialLandable, which the caller has checked.
void PlayerMovementManager::PlayTryEffects() {
    PlayDashSound(1.0f);
    if (_dashParticles) {
        _dashParticles->transform().LookAt(transform().position() + _currentPotentialLandable->Direction);
        _dashParticles->Play();
    }
}

void PlayerMovementManager::PlayDashSound(float volumeScale) {
    if (_dashSounds.empty() || !_dashAudioSource) return;
    const auto& clip = _dashSounds[Random::Range(0, static_cast<int>(_dashSounds.size()))];
    if (clip) _dashAudioSource->PlayOneShot(clip, volumeScale);
}

// The invoked event is what makes the direction indicator shake its line.
void PlayerMovementManager::RefuseMove() {
    PlayDashSound(kRefusedDashVolume);
    OnMoveRefused.Invoke();
}

// The cast relies on the binding above, which always supplies MoveActionData. The null event means
// the way back is not recorded as a turn of its own. The direction was stored in world space, so
// it is assigned without another rotation.
void PlayerMovementManager::OnUndo(ActionData& rawData) {
    auto& data = static_cast<MoveActionData&>(rawData);
    if (_moveable) _moveable->ForceMovement(data.LastPosition, kUndoSpeedMultiplier, nullptr);
    _currentChosenDirection = data.LastDirection;
}

void PlayerMovementManager::AttachToStickyBlock(BlockBase& stickyBlock) {
    _blocksStuckTo.emplace_back(stickyBlock);
    if (_moveable) _moveable->AttachBlock(stickyBlock);
}

void PlayerMovementManager::DetachFromStickyBlock(BlockBase& stickyBlock) {
    // Matches by address, so every entry for this block goes, even if it was added twice.
    std::erase_if(_blocksStuckTo, [&](const Ref<BlockBase>& b) { return b.get() == &stickyBlock; });
    if (_moveable) _moveable->DetachBlock(stickyBlock);
}

void PlayerMovementManager::OnPlayerIsToBeDestroyed() {
    // Loops over a copy because detaching erases from _blocksStuckTo, which would break an
    // iteration over the list itself.
    const std::vector<Ref<BlockBase>> stuck = _blocksStuckTo;
    for (const Ref<BlockBase>& block : stuck)
        if (auto* sticky = dynamic_cast<StickyBlock*>(block.get())) sticky->DetachFromPlayer();
        else if (block) DetachFromStickyBlock(*block);
}

// Runs for aborted movements as well, since the blocks must be beside the player and the trail
// must end in either case.
void PlayerMovementManager::OnMovementDone(bool) {
    // The stuck blocks catch up only after the frame's updates; the arrival reactions that follow
    // this event must find them beside the player already.
    for (const Ref<BlockBase>& block : _blocksStuckTo)
        if (auto* sticky = dynamic_cast<StickyBlock*>(block.get())) sticky->FollowPlayer();
    if (!_trailParticles) return;
    // Stopping ends the cycle; the next Play starts it from its beginning.
    _trailParticles->Stop();
}

}  // namespace jorvel
