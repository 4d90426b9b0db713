/*
 * Connects each menu option's trigger block to a transition into that option's scene. The scene
 * name is settled once in Start, and the handler only carries it to the transition manager.
 */
#include "game/levels/MenuManager.h"

#include "engine/core/FindObjects.h"
#include "engine/platform/Application.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/SelectBlock.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MenuManager)

const std::string& MenuManager::GetSceneNameToUse(const MenuNavigationOption& option) {
    if (Application::isMobilePlatform() && !option.MobileSceneName.empty()) return option.MobileSceneName;
    return option.SceneName;
}

void MenuManager::Start() {
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    for (const MenuNavigationOption& option : _menuNavigationOptions) {
        const std::string& sceneName = GetSceneNameToUse(option);
        if (!option.Trigger || sceneName.empty()) continue;
        // The capture copies the string although sceneName is a reference, so the handler does not
        // depend on the option staying where it is in the vector. The manager is tested at
        // selection time, so without one a selection does nothing.
        selections_.emplace_back(option.Trigger->OnSelect.Connect([this, sceneName] {
            if (_sceneTransitionManager)
                _sceneTransitionManager->TransitionToNewScene(sceneName, SceneTransitionManager::TransitionEvent::LevelAbove);
        }));
    }
}

void MenuManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_menuNavigationOptions", _menuNavigationOptions);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
}

}  // namespace jorvel
