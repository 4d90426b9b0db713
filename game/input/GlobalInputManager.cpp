/*
 * Routes the menu and level select inputs to scene changes. Start connects two input actions and
 * the touch menu event to the two button handlers; each handler chooses a scene and a transition
 * event, and TryToLoadScene decides whether the change may go ahead. Keeping that check in one
 * place gives all inputs the same guard.
 */
#include "game/input/GlobalInputManager.h"

#include "engine/core/FindObjects.h"
#include "engine/input/InputAction.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/input/TouchInputManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/WorldTypeManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(GlobalInputManager)

void GlobalInputManager::Start() {
    // References set in the scene take precedence; the lookups only fill the gaps.
    if (!_sceneTransitionManager) _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    if (!_levelManager) _levelManager = Ref(LevelManager::Instance());
    // An action reference that does not resolve is skipped, and the other inputs still work.
    if (InputAction* menu = _goToMenuActionReference.Resolve())
        menuAction_ = menu->performed.Connect([this](const InputAction::CallbackContext&) { OnMenuButtonClicked(); });
    if (InputAction* levelSelect = _goToLevelSelectActionReference.Resolve())
        levelSelectAction_ =
            levelSelect->performed.Connect([this](const InputAction::CallbackContext&) { OnLevelSelectButtonClicked(); });
    // Touch is connected here for the menu only; level select comes from its input action.
    if (TouchInputManager* touch = TouchInputManager::Instance())
        touchMenu_ = touch->OnMenuInput.Connect([this] { OnMenuButtonClicked(); });
}

void GlobalInputManager::OnMenuButtonClicked() { TryToLoadScene(MainMenuSceneName, SceneTransitionManager::TransitionEvent::Other); }

void GlobalInputManager::OnLevelSelectButtonClicked() {
    // The target depends on the level being played, so without a level manager or a current level
    // the input does nothing.
    const LevelData* level = _levelManager ? _levelManager->CurrentLevel() : nullptr;
    if (!level) return;
    // The level's world type and its demo flag together select the scene name.
    TryToLoadScene(WorldTypeManager::GetSceneFromWorldType(level->WorldTypeItExistIn, level->DemoMode),
                   SceneTransitionManager::TransitionEvent::LevelAbove);
}

void GlobalInputManager::TryToLoadScene(const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent) {
    // The null test has to come first because the other two call through the pointer. A refused
    // request is dropped, not queued, so pressing menu during a transition has no later effect.
    if (!_sceneTransitionManager || _sceneTransitionManager->IsCurrentlyTransitioning() ||
        _sceneTransitionManager->IsAlreadyAtScene(sceneName))
        return;
    _sceneTransitionManager->TransitionToNewScene(sceneName, transitionEvent);
}

// The three connections are not visited; Start creates them.
void GlobalInputManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_goToMenuActionReference", _goToMenuActionReference);
    visitor.Field("_goToLevelSelectActionReference", _goToLevelSelectActionReference);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_levelManager", _levelManager);
}

}  // namespace jorvel
