/*
 * Ends the level when the player enters the volume. The trigger hides the direction indicator and
 * starts a coroutine, which stops the music, plays the freeze sound, holds the clock and then
 * records the level as completed before asking for the next one.
 */
#include "game/story/CorruptionBlockGoal.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/audio/MusicManager.h"
#include "game/core/Player.h"
#include "game/core/PlayerDirectionIndicator.h"
#include "game/levels/LevelManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CorruptionBlockGoal)

void CorruptionBlockGoal::Visit(FieldVisitor& visitor) {
    visitor.Field("_freezeSoundSource", _freezeSoundSource);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_musicManager", _musicManager);
    visitor.Field("_nextSceneName", _nextSceneName);
}

void CorruptionBlockGoal::Start() {
    _musicManager = Ref(FindObjectOfType<jorvel::MusicManager>());
    _levelManager = Ref(FindObjectOfType<jorvel::LevelManager>());
}

// If the goal is destroyed during the freeze, the coroutine may not reach its own Release, so the
// clock is given back here.
void CorruptionBlockGoal::OnDestroy() { freeze_.Release(); }

void CorruptionBlockGoal::OnTriggerEnter(Collider& other) {
    Player* player = other.gameObject().GetComponent<Player>();
    if (!player) return;
    if (PlayerDirectionIndicator* indicator = player->DirectionIndicator()) indicator->Hide();
    StartRoutine(StartNextSceneCoroutine());
}

Routine CorruptionBlockGoal::StartNextSceneCoroutine() {
    co_await RealSeconds{0.1};
    if (_musicManager) _musicManager->StopAudioTrackPlayer(0.0f);
    co_await RealSeconds{0.01};
    if (_freezeSoundSource) _freezeSoundSource->Play();
    freeze_.Freeze();
    // Counted in real time, so the wait still ends while the game clock stands still.
    co_await RealSeconds{FreezeSeconds};
    freeze_.Release();
    if (_levelManager) {
        _levelManager->MarkCurrentLevelCompleted();
        _levelManager->LoadNextLevelDirectly();
    }
}

}  // namespace jorvel
