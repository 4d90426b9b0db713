#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/story/GameClockFreeze.h"

namespace jorvel {

class Animator;
class AudioSource;
class LevelManager;
class SceneTransitionManager;

// The end of a descent: a blinking line, and when the player reaches it, a second of frozen time
// before the next level loads.
class DarkTowerEndingManager final : public Component {
    JORVEL_COMPONENT(DarkTowerEndingManager)

    static constexpr float FreezeSeconds = 1.0f;

    void PlayBlinkingEffect();
    Routine StartNewLevelCoroutine();

    void Visit(FieldVisitor& visitor) override;

    Ref<AudioSource> _blinkingAudioSound;
    Ref<AudioSource> _corruptionDesendAudioSource;
    Ref<Animator> _blinkingAnimator;
    Ref<AudioSource> _freezeSoundSource;
    Ref<jorvel::SceneTransitionManager> _sceneTransitionManager;
    Ref<jorvel::LevelManager> _levelManager;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

private:
    GameClockFreeze freeze_;
};

}  // namespace jorvel
