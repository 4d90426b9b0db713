/*
 * Checks how PlayerInput picks its control scheme from the device used last, and how its enabled
 * state switches the input actions on and off. Each test works with a fresh Engine, adds the
 * component to a new object and feeds simulated controls or touches into the shared InputSystem. A
 * frame is stepped after simulated input, so that the input is processed before the assertions
 * read the result.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"
#include "tests/engine/input/InputTestSupport.h"

namespace jorvel {
namespace {

using testing::kFrame;
using testing::Phases;
using testing::PhaseLog;

class PlayerInputTest : public ::testing::Test {
protected:
    InputSystem& input() { return InputSystem::Instance(); }
    void Frame() { engine.Step(kFrame); }

    Engine engine;
};

TEST_F(PlayerInputTest, SchemeFollowsTheDeviceUsedLast) {
    PlayerInput& player = GameObject::Create("Player").AddComponent<PlayerInput>();
    EXPECT_EQ(player.currentControlScheme(), "Keyboard&Mouse") << "the first scheme whose devices are there";
    std::vector<std::string> changes;
    ScopedConnection changed = player.onControlsChanged.Connect(
        [&](PlayerInput& p) { changes.push_back(p.currentControlScheme()); });

    struct Use {
        const char* path;
        const char* scheme;
    };
    // Row order matters for the list of changes checked afterwards. The six rows form four runs,
    // gamepad twice, keyboard and mouse twice, gamepad once, mouse once, so four changes are
    // expected: a second device of the current scheme must not report one.
    const Use uses[] = {
        {"<XInputController>/buttonSouth", "Gamepad"},
        {"<Gamepad>/leftStick", "Gamepad"},
        {"<Keyboard>/space", "Keyboard&Mouse"},
        {"<Mouse>/delta", "Keyboard&Mouse"},
        {"<DualShock4GamepadHID>/start", "Gamepad"},
        {"<Mouse>/leftButton", "Keyboard&Mouse"},
    };
    for (const auto& use : uses) {
        // One Vector2 serves buttons, stick and mouse delta alike. The return to zero gets its own
        // frame, so that nothing is still held when the next row begins.
        input().SimulateControlValue(use.path, {1.0f, 0.0f});
        Frame();
        input().SimulateControlValue(use.path, {0.0f, 0.0f});
        Frame();
        EXPECT_EQ(player.currentControlScheme(), use.scheme) << use.path;
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"Gamepad", "Keyboard&Mouse", "Gamepad", "Keyboard&Mouse"}));

    input().SimulateTouch(TouchPhase::Began, 1, {10.0f, 10.0f});
    Frame();
    EXPECT_EQ(player.currentControlScheme(), "Touch");
    // Compared by address: the device must be the input system's own touchscreen object, not
    // merely one of the same kind.
    EXPECT_EQ(input().lastUsedDevice(), &input().touchscreen());
}

TEST_F(PlayerInputTest, ResolvesTheRightLayoutsForSchemes) {
    const InputControlScheme* gamepad = input().actions().FindControlScheme("Gamepad");
    // A fatal check, since the pointer is dereferenced right below.
    ASSERT_NE(gamepad, nullptr);
    for (const char* layout : {"Gamepad", "XInputController", "DualShock4GamepadHID", "DualSenseGamepadHID"})
        EXPECT_TRUE(gamepad->SupportsDevice(layout)) << layout;
    EXPECT_FALSE(gamepad->SupportsDevice("Keyboard"));
    EXPECT_FALSE(input().actions().FindControlScheme("Touch")->SupportsDevice("Mouse"));
}

TEST_F(PlayerInputTest, DisablingItSilencesTheActionsUntilEnabledAgain) {
    PlayerInput& player = GameObject::Create("Player").AddComponent<PlayerInput>();
    // The log listens to the action directly and is connected before the component is disabled, so
    // the silence must come from the action being off.
    PhaseLog log(*input().FindAction("Move"));
    player.SetEnabled(false);
    input().SimulateControl("<Keyboard>/space", true);
    Frame();
    EXPECT_EQ(log.Take(), Phases{});
    player.SetEnabled(true);
    // The key is still down when the component is enabled again. It is released first so that the
    // next press is a new one; the release itself must log nothing, because the expected list
    // holds just the two phases of that press.
    input().SimulateControl("<Keyboard>/space", false);
    Frame();
    input().SimulateControl("<Keyboard>/space", true);
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
}

TEST_F(PlayerInputTest, DestroyingADisabledPlayerInputLeavesTheActionsOn) {
    GameObject& object = GameObject::Create("Player");
    PlayerInput& player = object.AddComponent<PlayerInput>();
    player.SetEnabled(false);
    EXPECT_FALSE(input().FindAction("Move")->enabled());
    Object::Destroy(object);
    // The destroyed component had switched the actions off, and after this step they must be on
    // again, or they would stay dead with no component left to enable them.
    Frame();
    EXPECT_TRUE(input().FindAction("Move")->enabled());
}

TEST_F(PlayerInputTest, ExplicitSchemeSwitchAndUnknownSchemes) {
    PlayerInput& player = GameObject::Create("Player").AddComponent<PlayerInput>();
    EXPECT_TRUE(player.SwitchCurrentControlScheme("Touch"));
    EXPECT_EQ(player.currentControlScheme(), "Touch");
    // An unknown name returns false and leaves the earlier choice standing instead of clearing it.
    EXPECT_FALSE(player.SwitchCurrentControlScheme("Joystick"));
    EXPECT_EQ(player.currentControlScheme(), "Touch");
}

}  // namespace
}  // namespace jorvel
