/*
 * Declares the component that turns a list of menu options into live scene transitions; the list
 * is visited as data, while the connections made from it in Start are run-time state that Visit
 * leaves out.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/levels/MenuNavigationOption.h"

namespace jorvel {

class SceneTransitionManager;

// Gives a menu scene's select blocks their destinations.
class MenuManager final : public Component {
    JORVEL_COMPONENT(MenuManager)

    static const std::string& GetSceneNameToUse(const MenuNavigationOption& option);

    void Visit(FieldVisitor& visitor) override;

    std::vector<MenuNavigationOption> _menuNavigationOptions;
    Ref<SceneTransitionManager> _sceneTransitionManager;

protected:
    void Start() override;

private:
    std::vector<ScopedConnection> selections_;
};

}  // namespace jorvel
