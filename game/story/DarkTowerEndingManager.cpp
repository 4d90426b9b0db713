/*
 * Runs the blinking line and the hand-over to the next level. From Start on, a repeating call
 * plays the blink sound and animation. The player's entry starts a coroutine that pauses the
 * descent sound, plays the freeze sound, holds the clock and then has the level manager load the
 * next level.
 */
#include "game/story/DarkTowerEndingManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/Player.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DarkTowerEndingManager)

namespace {
constexpr float kFirstBlink = 1.0f;
constexpr float kBlinkInterval = 3.0f;
}  // namespace

void DarkTowerEndingManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_blinkingAudioSound", _blinkingAudioSound);
    visitor.Field("_corruptionDesendAudioSource", _corruptionDesendAudioSource);
    visitor.Field("_blinkingAnimator", _blinkingAnimator);
    visitor.Field("_freezeSoundSource", _freezeSoundSource);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_levelManager", _levelManager);
}

void DarkTowerEndingManager::Start() {
    _levelManager = Ref(FindObjectOfType<jorvel::LevelManager>());
    _sceneTransitionManager = Ref(FindObjectOfType<jorvel::SceneTransitionManager>());
    // With these values the blinks fall 1, 4, 7 seconds and so on after Start.
    InvokeRepeating([this] { PlayBlinkingEffect(); }, kFirstBlink, kBlinkInterval);
}

// Covers an object destroyed during the freeze, before the coroutine reaches its own Release.
void DarkTowerEndingManager::OnDestroy() { freeze_.Release(); }

void DarkTowerEndingManager::PlayBlinkingEffect() {
    if (_blinkingAudioSound) _blinkingAudioSound->Play();
    if (_blinkingAnimator) _blinkingAnimator->Play("DesendLevelEndingLineAnimation", 0, 0.0f);
}

void DarkTowerEndingManager::OnTriggerEnter(Collider& other) {
    // Colliders whose own object carries no Player are ignored.
    if (!other.gameObject().GetComponent<Player>()) return;
    StartRoutine(StartNewLevelCoroutine());
}

Routine DarkTowerEndingManager::StartNewLevelCoroutine() {
    if (_corruptionDesendAudioSource) _corruptionDesendAudioSource->Pause();
    if (_freezeSoundSource) _freezeSoundSource->Play();
    Log::Info("Triggered");
    freeze_.Freeze();
    // The wait has to be in real seconds, as the game clock is frozen while it runs.
    co_await RealSeconds{FreezeSeconds};
    freeze_.Release();
    if (_levelManager) _levelManager->LoadNextLevelDirectly();
}

}  // namespace jorvel
