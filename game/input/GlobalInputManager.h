#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputActionReference.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

class LevelManager;

// The two ways out of any scene: back to the main menu, and back to the current world's hub.
class GlobalInputManager final : public Component {
    JORVEL_COMPONENT(GlobalInputManager)

    static constexpr const char* MainMenuSceneName = "MainMenu";

    void OnMenuButtonClicked();
    void OnLevelSelectButtonClicked();
    // Nothing while a transition runs or when that scene is already shown.
    void TryToLoadScene(const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent);

    void Visit(FieldVisitor& visitor) override;

    InputActionReference _goToMenuActionReference;
    InputActionReference _goToLevelSelectActionReference;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    Ref<LevelManager> _levelManager;

protected:
    void Start() override;

private:
    ScopedConnection menuAction_;
    ScopedConnection levelSelectAction_;
    ScopedConnection touchMenu_;
};

}  // namespace jorvel
