#pragma once

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {

// A level with a focused player that has somewhere to slide to (a block four units ahead), the
// scene's input user and hint panels built like the content's: a fade toggle, one view per scheme.
class TutorialLevel : public PlayerLevel {
public:
    TutorialLevel() {
        player = AddFullPlayer({0, 0, 0});
        AddBlock({0, 0, 4}, "Wall");
        input = &actionManager->gameObject().AddComponent<PlayerInput>();
    }

    TutorialUI& Panel(const std::string& name) {
        GameObject& root = GameObject::Create(name);
        TutorialUI& panel = root.AddComponent<TutorialUI>();
        GameObject& world = GameObject::Create(name + "World");
        world.transform().SetParent(&root.transform(), false);
        Animator& animator = world.AddComponent<Animator>();
        animator.SetController(PanelController());
        WorldUIFadeToggle& toggle = world.AddComponent<WorldUIFadeToggle>();
        toggle._animator = &animator;
        panel._worldUIFadeToggle = &toggle;
        panel._playerInput = input;
        for (const char* scheme : {"Keyboard&Mouse", "Gamepad", "Touch"}) {
            GameObject& view = GameObject::Create(name + scheme);
            view.transform().SetParent(&world.transform(), false);
            panel._deviceUISettings.push_back({scheme, &view});
        }
        return panel;
    }

    // Performs an input action as a device would, and runs the frame that reads it.
    void Perform(const char* action, Vector2 value = {1.0f, 0.0f}) {
        InputSystem::Instance().SimulateAction(action, value);
        Step();
    }

    static bool Shown(const TutorialUI& panel) { return panel.IsVisible(); }
    static bool Completed(const TutorialUI& panel) { return panel._completed; }

    PlayerParts player;
    PlayerInput* input = nullptr;
};

}  // namespace jorvel::test
