#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

class Animator;

// Moves the view up or down with the camera's animator as a scene is entered or left, the way the
// player travels between levels.
class CameraLevelTransition final : public Component {
    JORVEL_COMPONENT(CameraLevelTransition)

    void OnGoingToLoadLevel(const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent);

    void Visit(FieldVisitor& visitor) override;

    Ref<Animator> _animator;
    bool _playFocusAnimationOnStart = true;
    Ref<SceneTransitionManager> _sceneTransitionManager;

protected:
    void Start() override;

private:
    static bool GoesBelow(SceneTransitionManager::TransitionEvent transitionEvent);
    void Play(const char* state);

    ScopedConnection sceneChange_;
};

}  // namespace jorvel
