#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace jorvel {

class Animator;

// Moves the game between scenes: loads the next one in the background, holds it back until the
// transition has played for its minimum time, and remembers why every faded transition happened.
class SceneTransitionManager final : public Component {
    JORVEL_COMPONENT(SceneTransitionManager)

    enum class TransitionEvent { Other = 0, LevelBelow = 1, LevelAbove = 2, LevelSelectBelow = 3, LevelSelectAbove = 4 };

    static constexpr float MinimumTransitionSeconds = 1.0f;

    // A scene the build does not contain is refused with an error; nothing starts then.
    void TransitionToNewScene(const std::string& sceneName, TransitionEvent transitionEvent);
    // At once and without a fade; records nothing.
    void LoadSceneDirectly(const std::string& sceneName, TransitionEvent transitionEvent);
    bool IsAlreadyAtScene(const std::string& sceneName) const;
    bool IsCurrentlyTransitioning() const { return _isCurrentlyTransitioning; }
    const std::vector<TransitionEvent>& EventHistory() const { return _eventHistory; }
    // 0 at a request, 0.5 while waiting for the new scene, 1 a second after it became active.
    float TransitionFactor() const;

    void Visit(FieldVisitor& visitor) override;

    Ref<Animator> _sceneTransitionSoundAnimator;
    Event<const std::string&, TransitionEvent> OnGoingToLoadNewScene;
    Event<const std::string&> OnGoingToLoadNewSceneDirectly;
    bool _isCurrentlyTransitioning = false;
    std::vector<TransitionEvent> _eventHistory;
    double _lastTransitionStarted = 0.0;
    std::optional<double> _lastTransitionEnded;

protected:
    void Awake() override;
    void Start() override;

private:
    static bool SceneCanBeLoaded(const std::string& sceneName);
    Routine LoadSceneAsync(std::string sceneName, double minimumSeconds, double startTime);

    ScopedConnection sceneChanged_;
};

}  // namespace jorvel
