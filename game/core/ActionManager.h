#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputActionReference.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

class Animator;
class AudioClip;
class AudioSource;
class PlayerEvent;

// The undo history: a stack of turns, replayed newest first, and each turn's changes newest first.
class ActionManager final : public Component {
    JORVEL_COMPONENT(ActionManager)

    static ActionManager* Instance() { return instance_.get(); }
    // The history; newest turn at the back.
    static inline std::vector<std::shared_ptr<PlayerEvent>> PlayerEvents;
    // Raised just before a turn is replayed, so every bounce is back in place first.
    static inline Event<> OnGoingToPerformUndo;

    static void AddPlayerEvent(std::shared_ptr<PlayerEvent> eventToAdd);
    // Refused while a glitch holds a player: its throw-back owns the next undo.
    void PerformUndo();
    // Takes back this turn only while it is still the newest one.
    void PerformUndoOfTurn(const std::shared_ptr<PlayerEvent>& turn);
    static bool GlitchHoldsAPlayer();
    // The history never spans scenes: emptied when a scene change is announced.
    void CleanupForNextScene(const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent);

    void Visit(FieldVisitor& visitor) override;

    InputActionReference _undoInput;
    Ref<Animator> _reverseEffectAnimator;
    Ref<AudioSource> _audioSource;
    std::shared_ptr<AudioClip> _reverseSound;
    Ref<jorvel::SceneTransitionManager> _sceneTransitionManager;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayUndoEffects();
    void UndoNewestTurn();

    static inline Ref<ActionManager> instance_;
    static const bool resetRegistered_;
    ScopedConnection undoInput_;
    ScopedConnection touchUndo_;
    ScopedConnection sceneChange_;
};

}  // namespace jorvel
