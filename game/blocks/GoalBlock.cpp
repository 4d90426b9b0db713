/*
 * Ends a level when the player cube touches the goal. The collision handler latches
 * _isCompletingLevel, counts the moves, clears the undo history and removes the player, then hands
 * over to a routine. That routine marks and records the completion at once, waits, and asks the
 * level manager for the next scene. The latch also feeds the busy check while the wait lasts.
 */
#include "game/blocks/GoalBlock.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Activity.h"
#include "engine/core/FindObjects.h"
#include "engine/platform/GamepadRumble.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/audio/MusicManager.h"
#include "game/audio/PersistentSound.h"
#include "game/core/ActionManager.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/Player.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelRecords.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(GoalBlock)

namespace {

// Registered during static initialisation; the bool exists only to make that call run.
const bool busyRegistered = Activity::RegisterBusyCheck(
    [] { return AnyObjectOfType<GoalBlock>([](const GoalBlock& goal) { return goal.IsCompletingLevel(); }); });

}  // namespace

void GoalBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_levelCompleteSound", _levelCompleteSound);
    visitor.Field("_persistentSoundSource", _persistentSoundSource);
    visitor.Field("_blockDestroyer", _blockDestroyer);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_musicManager", _musicManager);
    visitor.Field("_isCompletingLevel", _isCompletingLevel);
}

void GoalBlock::Start() {
    // The scene's managers are looked up here and replace whatever Visit put into these fields.
    _musicManager = Ref(FindObjectOfType<MusicManager>());
    _levelManager = Ref(FindObjectOfType<LevelManager>());
    _blockDestroyer = GetComponent<BlockDestroyer>();
    BlockBase::Start();
}

void GoalBlock::OnAttachedCollision(GameObject&, GameObject& attachedCollider, Vector3 collisionDirection,
                                    const std::shared_ptr<PlayerEvent>&) {
    // Only the player cube itself reaches the goal; a block stuck to it or pushed into it does not.
    Player* player = attachedCollider.GetComponent<Player>();
    if (!player || _isCompletingLevel) return;
    // Latched before anything else, since a second touch would otherwise count, record and load
    // again.
    _isCompletingLevel = true;
    // The turns standing in the undo history are the moves that finished the level.
    movesToFinish_ = static_cast<int>(ActionManager::PlayerEvents.size());
    // The move count has to be taken before the history cleanup that follows.
    if (_blockDestroyer) _blockDestroyer->Destroy(collisionDirection, false);
    // The turns of this level would re-attach blocks to a player that is gone.
    if (ActionManager* history = ActionManager::Instance()) history->CleanupForNextScene({}, {});
    player->DestroyAndDisablePlayer();
    // The next scene comes in while the sound plays on.
    MusicManager* music = _musicManager.get();
    if (_persistentSoundSource)
        _persistentSoundSource->PlayOneShot(music ? music->GoalSoundOr(_levelCompleteSound) : _levelCompleteSound, 0.5f);
    // Started last, because the routine records movesToFinish_.
    StartRoutine(StartCompleteLevelAnimation());
}

Routine GoalBlock::StartCompleteLevelAnimation() {
    // Runs as a routine of its own, so its 0.1 s is not added to the load delay.
    StartRoutine(PlayRumble());
    LevelManager* levels = _levelManager.get();
    // Read before the level is marked below; afterwards even a first completion would look like a
    // repeat.
    const bool alreadyCompleted =
        levels && GameState::Instance().ActiveProfile().GameProgress.LevelIsCompleted(levels->CurrentLevel());
    if (levels) {
        levels->MarkCurrentLevelCompleted();
        if (const LevelData* level = levels->CurrentLevel())
            LevelRecords::Record(GameState::ProfileName(GameState::Instance().CurrentUsedProfile()), level->SceneName,
                                 movesToFinish_);
    }
    co_await Seconds{LoadDelaySeconds};
    // Cleared before the load is requested, so this goal no longer reports busy when the scene
    // change begins. The manager is fetched through its Ref again because it may have gone during
    // the wait.
    _isCompletingLevel = false;
    if (LevelManager* manager = _levelManager.get()) manager->LoadNextLevelOrLevelSelect(alreadyCompleted);
}

Routine GoalBlock::PlayRumble() {
    if (!GamepadRumble::IsGamepadConnected()) co_return;
    // The motors keep these speeds until ResetHaptics, which makes a pulse of 0.1 s.
    GamepadRumble::SetMotorSpeeds(0.5f, 0.1f);
    co_await Seconds{0.1};
    GamepadRumble::ResetHaptics();
}

}  // namespace jorvel
