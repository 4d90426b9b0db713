/*
 * Checks the action set that is available right after an Engine is created, without loading
 * further definitions. Controls are simulated by path, the engine runs a frame, and the phases and
 * values of the bound action are compared with what the game expects. Beyond plain buttons this
 * covers the timed hold on the level reset, and the difference between inputs that keep their
 * value and inputs that last for one frame.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "tests/engine/input/InputTestSupport.h"

namespace jorvel {
namespace {

using testing::kFrame;
using testing::Phases;
using testing::PhaseLog;

class DefaultActionsTest : public ::testing::Test {
protected:
    InputSystem& input() { return InputSystem::Instance(); }

    Engine engine;
};

TEST_F(DefaultActionsTest, EveryControlPerformsItsAction) {
    // One binding to try: the control to press, the action it should reach and the value read
    // while it is down.
    struct Case {
        const char* control;
        const char* action;
        float value;
    };
    // Paired controls of an axis action give opposite signs, such as -1 for q and 1 for e. Those
    // two keys appear twice because they drive both DiscreteRotation and CameraRotate.
    const Case cases[] = {
        {"<Keyboard>/w", "Forward", 1}, {"<Keyboard>/upArrow", "Forward", 1}, {"<Gamepad>/dpad/up", "Forward", 1},
        {"<Keyboard>/s", "Back", 1}, {"<Keyboard>/downArrow", "Back", 1}, {"<Gamepad>/dpad/down", "Back", 1},
        {"<Keyboard>/a", "Left", 1}, {"<Keyboard>/leftArrow", "Left", 1}, {"<Gamepad>/dpad/left", "Left", 1},
        {"<Keyboard>/d", "Right", 1}, {"<Keyboard>/rightArrow", "Right", 1}, {"<Gamepad>/dpad/right", "Right", 1},
        {"<Keyboard>/space", "Move", 1}, {"<Keyboard>/enter", "Move", 1}, {"<Gamepad>/buttonSouth", "Move", 1},
        {"<Keyboard>/z", "Undo", 1}, {"<Keyboard>/backspace", "Undo", 1}, {"<Gamepad>/buttonEast", "Undo", 1},
        {"<Keyboard>/tab", "SwitchPlayer", 1}, {"<Gamepad>/buttonWest", "SwitchPlayer", 1},
        {"<Keyboard>/f", "TogglePerspective", 1}, {"<Keyboard>/p", "TogglePerspective", 1},
        {"<Gamepad>/buttonNorth", "TogglePerspective", 1},
        {"<Keyboard>/q", "DiscreteRotation", -1}, {"<Keyboard>/e", "DiscreteRotation", 1},
        {"<Gamepad>/leftShoulder", "DiscreteRotation", -1}, {"<Gamepad>/rightShoulder", "DiscreteRotation", 1},
        {"<Keyboard>/q", "CameraRotate", -1}, {"<Keyboard>/e", "CameraRotate", 1},
        {"<Keyboard>/minus", "CameraZoom", -1}, {"<Keyboard>/equals", "CameraZoom", 1},
        {"<Gamepad>/leftTrigger", "CameraZoom", -1}, {"<Gamepad>/rightTrigger", "CameraZoom", 1},
        {"<Keyboard>/escape", "GoToMenu", 1}, {"<Gamepad>/start", "GoToMenu", 1},
        {"<Keyboard>/l", "GoToLevelSelect", 1}, {"<Gamepad>/select", "GoToLevelSelect", 1},
    };
    for (const auto& c : cases) {
        // Names the control and action in any failure, since the checks are shared by the whole
        // table.
        SCOPED_TRACE(std::string(c.control) + " " + c.action);
        InputAction* action = input().FindAction(c.action);
        // A missing action ends the test here, because the next line dereferences it.
        ASSERT_NE(action, nullptr);
        PhaseLog log(*action);
        input().SimulateControl(c.control, true);
        engine.Step(kFrame);
        EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
        EXPECT_FLOAT_EQ(log.last().ReadValue<float>(), c.value);
        // Releasing checks the cancel phase and also leaves the control up for the next row, which
        // may use it again.
        input().SimulateControl(c.control, false);
        engine.Step(kFrame);
        EXPECT_EQ(log.Take(), Phases{"canceled"});
    }
}

TEST_F(DefaultActionsTest, ResetNeedsHoldingRForASecondAndAHalf) {
    InputAction& reset = *input().FindAction("ResetLevel");
    PhaseLog log(reset);
    input().SimulateControl("<Keyboard>/r", true);
    // Just short of the 1.5 seconds needed, so the hold has started but not performed.
    engine.Advance(1.4);
    EXPECT_EQ(log.Take(), Phases{"started"});
    // Brings the total to 1.4 + 0.1 = 1.5 seconds, which is enough to perform.
    engine.Advance(0.1);
    EXPECT_EQ(log.Take(), Phases{"performed"});
    input().SimulateControl("<Keyboard>/r", false);
    engine.Step(kFrame);
    EXPECT_EQ(log.Take(), Phases{"canceled"});

    // The runner's hold goes through the interaction; its single action does not wait.
    input().HoldAction("ResetLevel");
    // The full duration in one go, so both phases are in the log when it is read.
    engine.Advance(1.5);
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
    input().ReleaseAction("ResetLevel");
    engine.Step(kFrame);
    EXPECT_EQ(log.Take(), Phases{"canceled"});
    // Performs within a single frame, although the same action needs 1.5 seconds when held.
    input().SimulateAction("ResetLevel");
    engine.Step(kFrame);
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
}

TEST_F(DefaultActionsTest, CameraValuesFromSticksMouseAndWheel) {
    InputAction& rotate = *input().FindAction("CameraRotate");
    InputAction& zoomMouse = *input().FindAction("CameraZoomMouse");
    input().SimulateControlValue("<Gamepad>/rightStick", {0.5f, -0.25f});
    input().SimulateControlValue("<Mouse>/scroll", {0.0f, 2.0f});
    engine.Step(kFrame);
    // The stick reaches the action unchanged on both axes. The two numbers are exact in binary, so
    // they can be compared without a tolerance.
    EXPECT_EQ(rotate.ReadValue<Vector2>(), Vector2(0.5f, -0.25f));
    EXPECT_FLOAT_EQ(zoomMouse.ReadValue<float>(), 2.0f);
    // No new input comes before this frame, which separates the lasting stick value from the
    // scroll movement.
    engine.Step(kFrame);
    EXPECT_EQ(rotate.ReadValue<Vector2>(), Vector2(0.5f, -0.25f)) << "a stick stays where it is";
    EXPECT_FLOAT_EQ(zoomMouse.ReadValue<float>(), 0.0f) << "scrolling is per frame";
}

}  // namespace
}  // namespace jorvel
