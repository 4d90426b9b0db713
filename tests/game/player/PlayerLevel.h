/*
 * Sets up levels for player tests, with the level systems, the touch components and players wired
 * by hand as the prefab would wire them. The PlayerLevel constructor fixes the screen and adds the
 * systems on top of TestLevel; AddFullPlayer then builds the child objects of a player, connects
 * their references and returns pointers to the parts. Touches are simulated through the input
 * system, and ScreenPointOf turns a world position into the screen position they need. The
 * indicator tests show the usual order: add players and blocks, call Begin, then step.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/LevelSettings.h"
#include "game/core/Player.h"
#include "game/core/PlayerDirectionIndicator.h"
#include "game/core/PlayerSwitchManager.h"
#include "game/core/PlayerTouchCollider.h"
#include "game/input/PlayerMovementControlsDelegate.h"
#include "game/input/TouchInputCameraChecker.h"
#include "game/input/TouchInputHelper.h"
#include "game/input/TouchInputManager.h"
#include "game/input/TouchInputPlayerChecker.h"
#include "game/input/TouchInputUndoChecker.h"
#include "game/ui/TutorialUI.h"
#include "game/ui/WorldUIFadeToggle.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {

// A player as the Player prefab builds it: move logic, focus, indicator with line and signals, touch
// target, model and the undo hint panel.
struct PlayerParts {
    // The pointers are borrowed from the level's objects. The struct can be copied freely but is
    // only good while those objects live.
    Player* player = nullptr;
    PlayerMovementManager* movement = nullptr;
    PlayerDirectionIndicator* indicator = nullptr;
    LineRenderer* line = nullptr;
    LineRenderer* signal = nullptr;
    LineRenderer* cross = nullptr;
    GameObject* touchTarget = nullptr;
    MeshRenderer* model = nullptr;
    TutorialUI* undoTutorial = nullptr;

    // Needs the Moveable on the same object as the movement manager, and dereferences what it
    // finds at once.
    Moveable& mover() const { return *movement->GetComponent<Moveable>(); }
    Vector3 position() const { return player->transform().position(); }
};

// A level with the level systems (undo, switching, settings), the touch layer, a camera looking
// along +z from 20 units in front of the origin, and players built like the prefab's.
class PlayerLevel : public TestLevel {
public:
    // The layer AddFullPlayer gives to each touch target. Code that filters touches by layer has
    // to use the same number.
    static constexpr int kPlayerTouchLayer = 8;

    explicit PlayerLevel(float cameraPitch = 0.0f) : TestLevel(0.0f, cameraPitch) {
        // A fixed screen size keeps projected points, and so the simulated touches, the same on
        // every machine.
        Screen::Set(1280, 720, 96.0f);
        camera->gameObject().SetTag("MainCamera");
        // Switching and settings join the ActionManager on its object, so the level systems sit
        // together.
        GameObject& systems = actionManager->gameObject();
        switchManager = &systems.AddComponent<PlayerSwitchManager>();
        settings = &systems.AddComponent<LevelSettings>();
        GameObject& touch = GameObject::Create("TouchInput");
        touchHelper = &touch.AddComponent<TouchInputHelper>();
        undoChecker = &touch.AddComponent<TouchInputUndoChecker>();
        playerChecker = &touch.AddComponent<TouchInputPlayerChecker>();
        cameraChecker = &touch.AddComponent<TouchInputCameraChecker>();
        // Added last, when the helper and the three checkers are already on the object and can be
        // found there.
        hub = &touch.AddComponent<TouchInputManager>();
    }

    // Builds one player at the position and connects what the prefab would connect. The order
    // follows the references: the indicator, touch target, model and panel come first, then
    // Player, which points to all of them, and last the PlayerTouchCollider, which points back to
    // Player. Give each player a name of its own when a level holds several.
    PlayerParts AddFullPlayer(Vector3 position, const std::string& name = "Player") {
        PlayerParts parts;
        parts.movement = &AddPlayer(position, name);
        GameObject& root = parts.movement->gameObject();
        root.AddComponent<PlayerMovementControlsDelegate>();

        GameObject& indicator = Child(root, "Indicator");
        // Keeps the source quiet until the indicator itself plays something.
        indicator.AddComponent<AudioSource>().playOnAwake = false;
        parts.indicator = &indicator.AddComponent<PlayerDirectionIndicator>();
        parts.line = &Child(indicator, "Line").AddComponent<LineRenderer>();
        parts.signal = &Child(indicator, "Signal").AddComponent<LineRenderer>();
        parts.cross = &Child(indicator, "Cross").AddComponent<LineRenderer>();
        parts.indicator->_dottedLine = parts.line;
        parts.indicator->_signalEffectObject = parts.signal;
        parts.indicator->_crossSignal = parts.cross;
        parts.indicator->_playerMovementManager = parts.movement;
        parts.indicator->_directionSounds = {Clip()};

        parts.touchTarget = &Child(root, "TouchTarget");
        parts.touchTarget->SetLayer(kPlayerTouchLayer);
        parts.touchTarget->AddComponent<BoxCollider>();

        GameObject& model = Child(root, "Model");
        parts.model = &model.AddComponent<MeshRenderer>();

        GameObject& panel = Child(root, "UndoTutorial");
        // The panel goes inactive before it gets any component, so it starts out hidden.
        panel.SetActive(false);
        Animator& animator = panel.AddComponent<Animator>();
        animator.SetController(PanelController());
        WorldUIFadeToggle& toggle = panel.AddComponent<WorldUIFadeToggle>();
        toggle._animator = &animator;
        parts.undoTutorial = &panel.AddComponent<TutorialUI>();
        parts.undoTutorial->_worldUIFadeToggle = &toggle;

        parts.player = &root.AddComponent<Player>();
        parts.player->_directionIndicator = parts.indicator;
        parts.player->_movementManager = parts.movement;
        parts.player->_undoTutorialUI = parts.undoTutorial;
        parts.player->_playerModel = &model;
        parts.player->_touchCollider = parts.touchTarget;
        parts.player->_playerFocusedColor = kFocused;
        parts.player->_playerUnfocusedColor = kUnfocused;
        parts.touchTarget->AddComponent<PlayerTouchCollider>()._player = parts.player;
        return parts;
    }

    // Drops the depth of the projected point and keeps x and y, which fit the touch calls below.
    // The world point should lie in front of the camera.
    Vector2 ScreenPointOf(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // One touch keeps its id from Began through Moved to Ended; the ids tell simultaneous fingers
    // apart.
    void TouchDown(int id, Vector2 at) { InputSystem::Instance().SimulateTouch(TouchPhase::Began, id, at); }
    void TouchMove(int id, Vector2 at) { InputSystem::Instance().SimulateTouch(TouchPhase::Moved, id, at); }
    void TouchUp(int id, Vector2 at) { InputSystem::Instance().SimulateTouch(TouchPhase::Ended, id, at); }

    // 800 samples at 8000 per second on one channel make a clip of 0.1 seconds. The vector's
    // parentheses matter: they mean 800 samples of value 100, where braces would make a list of
    // two.
    static std::shared_ptr<AudioClip> Clip() {
        return std::make_shared<AudioClip>("tick", 8000, 1, std::vector<std::int16_t>(800, 100));
    }

    // The fade toggle's four states, each a second long.
    static std::shared_ptr<AnimatorController> PanelController() {
        // The states carry a name and a length but no clip, and the controller has no parameters,
        // so a test can follow which state plays and for how long without animation data.
        AnimatorController::Layer layer;
        layer.name = "Base";
        for (const char* state : {"Hide", "Show", "ShowReverse", "HideReverse"}) layer.states.push_back({state, nullptr, 1.0f});
        return std::make_shared<AnimatorController>(std::vector<AnimatorController::Parameter>{},
                                                    std::vector<AnimatorController::Layer>{layer});
    }

    // Two colours far apart, so the model's colour tells whether the player has the focus. The 2
    // in green and blue lies above the usual range of 0 to 1, so a clamped copy would not compare
    // equal.
    static constexpr Color kFocused{0.0f, 2.0f, 2.0f, 1.0f};
    static constexpr Color kUnfocused{0.2f, 0.2f, 0.2f, 1.0f};

    PlayerSwitchManager* switchManager = nullptr;
    LevelSettings* settings = nullptr;
    TouchInputHelper* touchHelper = nullptr;
    TouchInputUndoChecker* undoChecker = nullptr;
    TouchInputPlayerChecker* playerChecker = nullptr;
    TouchInputCameraChecker* cameraChecker = nullptr;
    TouchInputManager* hub = nullptr;

private:
    // The false keeps the child's local placement, so it sits at its parent's origin: under a
    // player at (5, 0, 0) it is at (5, 0, 0) too, not at the world's origin.
    static GameObject& Child(GameObject& parent, const std::string& name) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
};

}  // namespace jorvel::test
