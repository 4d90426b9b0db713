/*
 * Drives the input system with simulated keys, sticks, mouse movement and whole actions, and
 * checks which phases the actions go through. A test queues input with one of the Simulate calls,
 * runs a frame, then takes the phases logged since the last Take and compares them in order.
 * Queued input has no effect until a frame runs, whereas disabling an action cancels it at once.
 * The first fixture uses the default actions; the derived one loads definitions of its own for
 * composites, processors and holds.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "tests/engine/input/InputTestSupport.h"

namespace jorvel {
namespace {

using testing::kFrame;
using testing::Phases;
using testing::PhaseLog;

class InputActionTest : public ::testing::Test {
protected:
    InputSystem& input() { return InputSystem::Instance(); }
    // Meant for names that the loaded actions must contain. The test of an unknown name calls
    // FindAction itself, because null is the answer it wants.
    InputAction& Action(std::string_view name) {
        InputAction* action = input().FindAction(name);
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }
    void Frame() { engine.Step(kFrame); }

    Engine engine;
};

TEST_F(InputActionTest, SimulatedButtonIsStartedAndPerformedThenCanceledInTheNextFrame) {
    PhaseLog log(Action("Move"));
    input().SimulateAction("Move");
    EXPECT_EQ(log.Take(), Phases{}) << "nothing happens before the next frame";
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
    EXPECT_TRUE(Action("Move").WasPerformedThisFrame());
    // A simulated action has no key to let go of, so its release comes by itself one frame later.
    Frame();
    EXPECT_EQ(log.Take(), Phases{"canceled"});
    EXPECT_FALSE(Action("Move").triggered());
}

TEST_F(InputActionTest, TwoSimulatedPressesBeforeAFrameBothCount) {
    PhaseLog log(Action("Undo"));
    input().SimulateAction("Undo");
    input().SimulateAction("Undo");
    Frame();
    // The first press has to end before the second can start, hence the canceled in the middle.
    // Merging the two into one would lose an undo. The second press is released in the following
    // frame, like a single one.
    EXPECT_EQ(log.Take(), (Phases{"started", "performed", "canceled", "started", "performed"}));
    Frame();
    EXPECT_EQ(log.Take(), Phases{"canceled"});
}

TEST_F(InputActionTest, SimulatedValuesReachTheCallbacks) {
    struct Case {
        const char* action;
        Vector2 value;
        Vector2 read;
    };
    const Case cases[] = {
        {"DiscreteRotation", {-1.0f, 0.0f}, {-1.0f, 0.0f}},
        {"CameraZoom", {0.25f, 0.0f}, {0.25f, 0.0f}},
        {"CameraRotate", {0.5f, -0.5f}, {0.5f, -0.5f}},
        // A one-axis action has no second axis.
        {"CameraZoomMouse", {2.0f, 3.0f}, {2.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        PhaseLog log(Action(c.action));
        input().SimulateAction(c.action, c.value);
        Frame();
        EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
        // The value must be the same whether it is read from the callback's context or from the
        // action.
        EXPECT_EQ(log.last().ReadValue<Vector2>(), c.read);
        EXPECT_EQ(Action(c.action).ReadValue<Vector2>(), c.read);
        Frame();
        EXPECT_EQ(log.Take(), Phases{"canceled"});
        EXPECT_EQ(Action(c.action).ReadValue<float>(), 0.0f);
    }
}

TEST_F(InputActionTest, KeysGoThroughTheBindings) {
    InputAction& move = Action("Move");
    PhaseLog log(move);
    input().SimulateControl("<Keyboard>/space", true);
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
    EXPECT_EQ(log.last().controlPath, "<Keyboard>/space");
    EXPECT_EQ(log.last().device, &input().keyboard());
    EXPECT_TRUE(move.WasPressedThisFrame());
    EXPECT_TRUE(move.IsPressed());
    // Holding a key is not a new press: WasPressedThisFrame lasts for one frame, IsPressed for as
    // long as the key is down, and no further phases are logged.
    Frame();
    EXPECT_FALSE(move.WasPressedThisFrame());
    EXPECT_TRUE(move.IsPressed());
    EXPECT_EQ(log.Take(), Phases{});

    // A second key of the same action held meanwhile keeps it pressed.
    input().SimulateControl("<Keyboard>/enter", true);
    // Enter was queued before this release, so at no point in the frame is the action without a
    // pressed key, and neither canceled nor a second started may appear.
    input().SimulateControl("<Keyboard>/space", false);
    Frame();
    EXPECT_EQ(log.Take(), Phases{});
    input().SimulateControl("<Keyboard>/enter", false);
    Frame();
    EXPECT_EQ(log.Take(), Phases{"canceled"});
    EXPECT_TRUE(move.WasReleasedThisFrame());
}

TEST_F(InputActionTest, PressAndReleaseInOneFrameRunAllPhases) {
    PhaseLog log(Action("SwitchPlayer"));
    input().SimulateControl("<Keyboard>/tab", true);
    // Both changes are queued before the frame. Comparing only the key's state at the two ends of
    // the frame would show no difference and miss the press.
    input().SimulateControl("<Keyboard>/tab", false);
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"started", "performed", "canceled"}));
}

TEST_F(InputActionTest, UnboundControlsAndUnknownNamesDoNothing) {
    PhaseLog log(Action("Move"));
    int errors = 0;
    // The sink counts errors in a local variable captured by reference, so it has to be replaced
    // before the test returns. The comparison adds 1 for an error and 0 for other levels.
    auto previous = Log::SetSink([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    input().SimulateControl("<Keyboard>/k", true);
    input().SimulateControl("<Keyboard>/noSuchKey", true);
    input().SimulateControl("<Joystick>/trigger", true);
    input().SimulateAction("NoSuchAction");
    // Put back before the frame runs, so the errors must come from the Simulate calls themselves.
    Log::SetSink(previous);
    Frame();
    EXPECT_EQ(log.Take(), Phases{});
    // The unknown key, the joystick path and the unknown action give one error each. The k key
    // exists and is merely unbound, which is no error.
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(input().FindAction("NoSuchAction"), nullptr);
}

TEST_F(InputActionTest, StickDirectionsActAsButtonsWithSomeHysteresis) {
    PhaseLog log(Action("Forward"));
    struct Step {
        float y;
        Phases expected;
    };
    // The steps build on each other, as the stick stays where it was last put. 0.3 is too little
    // to press and little enough to release, while 0.45 keeps a press that 0.8 began. With a
    // single threshold, a stick trembling around it would start and cancel the action over and
    // over.
    const Step steps[] = {
        {0.3f, {}},
        {0.8f, {"started", "performed"}},
        {0.45f, {}},  // below the press point, above the release point
        {0.3f, {"canceled"}},
    };
    for (const auto& step : steps) {
        input().SimulateControlValue("<Gamepad>/leftStick", {0.0f, step.y});
        Frame();
        EXPECT_EQ(log.Take(), step.expected) << step.y;
    }
    ASSERT_NE(input().currentGamepad(), nullptr) << "a gamepad path connects a gamepad";
}

TEST_F(InputActionTest, DisabledActionsStaySilentAndAHeldKeyMustBePressedAnew) {
    InputAction& undo = Action("Undo");
    PhaseLog log(undo);
    undo.Disable();
    EXPECT_EQ(undo.phase(), InputActionPhase::Disabled);
    input().SimulateControl("<Keyboard>/z", true);
    Frame();
    EXPECT_EQ(log.Take(), Phases{});
    EXPECT_EQ(undo.ReadValue<float>(), 0.0f);

    // Enabling must not take the key's present state for a press. Only a change from up to down
    // counts, so the test releases z and presses it again before it expects any phase.
    undo.Enable();
    Frame();
    EXPECT_EQ(log.Take(), Phases{}) << "the key was already down";
    input().SimulateControl("<Keyboard>/z", false);
    Frame();
    input().SimulateControl("<Keyboard>/z", true);
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
}

TEST_F(InputActionTest, DisablingARunningActionCancelsIt) {
    InputAction& forward = Action("Forward");
    PhaseLog log(forward);
    input().SimulateControl("<Keyboard>/w", true);
    Frame();
    // Discards started and performed, so that the next Take shows only what Disable causes. No
    // frame runs between the two.
    log.Take();
    forward.Disable();
    EXPECT_EQ(log.Take(), Phases{"canceled"});
}

TEST_F(InputActionTest, MouseMovementIsAValueForOneFrame) {
    InputAction& rotate = Action("CameraRotateMouse");
    PhaseLog log(rotate);
    input().SimulateControlValue("<Mouse>/delta", {12.0f, -3.0f});
    Frame();
    EXPECT_EQ(log.Take(), Phases{}) << "dragging needs a mouse button";

    input().SimulateControl("<Mouse>/rightButton", true);
    // Movement from the earlier frame must be gone by now. This frame's two add up to (12 + 3, -3
    // + 1) = (15, -2); with the earlier one carried over, the sum would be (27, -5).
    input().SimulateControlValue("<Mouse>/delta", {12.0f, -3.0f});
    input().SimulateControlValue("<Mouse>/delta", {3.0f, 1.0f});
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
    EXPECT_EQ(rotate.ReadValue<Vector2>(), Vector2(15.0f, -2.0f)) << "a frame's movements add up";
    // The button is still down, but a frame without movement brings the value back to zero, and
    // that alone cancels the action.
    Frame();
    EXPECT_EQ(log.Take(), Phases{"canceled"});
    EXPECT_EQ(rotate.ReadValue<Vector2>(), Vector2());
}

// Actions of their own, for what the default asset does not show.
class CustomActionsTest : public InputActionTest {
protected:
    // Runs after the Engine member is built and before each test body, so Action() can find these
    // four names. Look has processors on both the action and its binding, and Charge needs its key
    // held for half a second.
    void SetUp() override {
        input().LoadActionsFromJson(R"json({"maps": [{"name": "Test", "actions": [
            {"name": "Walk", "type": "Value", "valueType": "Vector2", "bindings": [
                {"composite": "2DVector", "parts": [
                    {"part": "up", "path": "<Keyboard>/w"}, {"part": "down", "path": "<Keyboard>/s"},
                    {"part": "left", "path": "<Keyboard>/a"}, {"part": "right", "path": "<Keyboard>/d"}]}]},
            {"name": "Throttle", "type": "Value", "bindings": [
                {"composite": "1DAxis", "parts": [
                    {"part": "negative", "path": "<Gamepad>/leftTrigger"},
                    {"part": "positive", "path": "<Gamepad>/rightTrigger"}]}]},
            {"name": "Look", "type": "Value", "valueType": "Vector2", "processors": "invertVector2(invertX=false)",
             "bindings": [{"path": "<Gamepad>/rightStick", "processors": "scaleVector2(x=2,y=2)"}]},
            {"name": "Charge", "type": "Button", "interactions": "hold(duration=0.5)",
             "bindings": [{"path": "<Keyboard>/c"}]}
        ]}]})json");
    }
};

TEST_F(CustomActionsTest, TwoDimensionalCompositeOfKeys) {
    InputAction& walk = Action("Walk");
    struct Step {
        const char* key;
        bool pressed;
        Vector2 value;
    };
    const float diagonal = 0.70710678f;
    // Keys stay down from one step to the next, so each value depends on all steps before it.
    // After w, d and a are pressed, the sideways parts cancel and leave (0, 1); releasing w then
    // leaves d and a, which give zero.
    const Step steps[] = {
        {"w", true, {0.0f, 1.0f}},
        {"d", true, {diagonal, diagonal}},
        {"a", true, {0.0f, 1.0f}},  // left and right cancel out
        {"w", false, {0.0f, 0.0f}},
        {"s", true, {0.0f, -1.0f}},
        {"d", false, {-1.0f, -1.0f}},
    };
    for (const auto& step : steps) {
        input().SimulateControl(std::string("<Keyboard>/") + step.key, step.pressed);
        Frame();
        // The last step lists the raw sum (-1, -1), whose squared length is 2, so it is shortened
        // to length 1, about -0.7071 on each axis. Without this limit diagonal walking would be
        // faster than straight walking.
        Vector2 expected = step.value.sqrMagnitude() > 1.0f ? step.value.normalized() : step.value;
        EXPECT_EQ(walk.ReadValue<Vector2>(), expected) << step.key << " " << step.pressed;
    }
}

TEST_F(CustomActionsTest, OneDimensionalCompositeKeepsAnalogValues) {
    InputAction& throttle = Action("Throttle");
    input().SimulateControlValue("<Gamepad>/rightTrigger", {0.75f, 0.0f});
    input().SimulateControlValue("<Gamepad>/leftTrigger", {0.25f, 0.0f});
    Frame();
    // Positive minus negative: 0.75 - 0.25 = 0.5. Once the right trigger is back at 0, the left
    // one still holds its 0.25 and the result is -0.25.
    EXPECT_FLOAT_EQ(throttle.ReadValue<float>(), 0.5f);
    input().SimulateControlValue("<Gamepad>/rightTrigger", {0.0f, 0.0f});
    Frame();
    EXPECT_FLOAT_EQ(throttle.ReadValue<float>(), -0.25f);
}

TEST_F(CustomActionsTest, BindingProcessorsRunBeforeActionProcessors) {
    input().SimulateControlValue("<Gamepad>/rightStick", {0.25f, 0.5f});
    Frame();
    // The binding doubles (0.25, 0.5) to (0.5, 1), then the action flips y alone, because invertX
    // is false.
    EXPECT_EQ(Action("Look").ReadValue<Vector2>(), Vector2(0.5f, -1.0f));
}

TEST_F(CustomActionsTest, HoldPerformsOnceHeldForItsDuration) {
    InputAction& charge = Action("Charge");
    PhaseLog log(charge);
    input().SimulateControl("<Keyboard>/c", true);
    // Short of the 0.5 seconds, so the press has started the action without performing it, and
    // letting go leads straight to canceled.
    engine.Advance(0.4);
    EXPECT_EQ(log.Take(), Phases{"started"});
    input().SimulateControl("<Keyboard>/c", false);
    Frame();
    EXPECT_EQ(log.Take(), Phases{"canceled"}) << "let go early";

    input().SimulateControl("<Keyboard>/c", true);
    // Read before time advances, so it marks the moment of the press. The performed phase must
    // carry a time half a second later, to within 1e-4.
    double pressedAt = Time::realtimeSinceStartup();
    engine.Advance(0.5);
    EXPECT_EQ(log.Take(), (Phases{"started", "performed"}));
    EXPECT_NEAR(log.last().time - pressedAt, 0.5, 1e-4);
    // The key has now been down for 1.5 seconds, three times the duration, and a hold that started
    // over would have performed again.
    engine.Advance(1.0);
    EXPECT_EQ(log.Take(), Phases{}) << "performed once per hold";
    input().SimulateControl("<Keyboard>/c", false);
    Frame();
    EXPECT_EQ(log.Take(), Phases{"canceled"});
}

TEST_F(CustomActionsTest, MalformedDefinitionsAreReportedAndSkipped) {
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    input().LoadActionsFromJson(R"json({"maps": [{"name": "M", "actions": [
        {"name": "Good", "bindings": [{"path": "<Keyboard>/g"}, {"path": "not a path"}]},
        {"name": "BadType", "type": "Sometimes"},
        {"name": "BadHold", "interactions": "hold(duration=soon)", "bindings": [{"path": "<Keyboard>/h"}]},
        {"name": "EndlessHold", "interactions": "hold(duration=inf)", "bindings": [{"path": "<Keyboard>/e"}]},
        {"name": "ScaleToNoNumber", "processors": "scale(factor=nan)", "bindings": [{"path": "<Keyboard>/n"}]},
        {"name": "BadComposite", "bindings": [{"composite": "3DVector", "parts": []}]}
    ]}]})json");
    // Text that cannot be parsed at all must be reported as well, without an exception leaving the
    // call.
    input().LoadActionsFromJson("{ not json");
    Log::SetSink(previous);
    // One error each for the binding that is not a path, the unknown type, the three numbers soon,
    // inf and nan, the unknown composite and the unparsable text. An infinite hold could never be
    // performed, and scaling by nan would turn every value into nan.
    EXPECT_EQ(errors.size(), 7u);
}

}  // namespace
}  // namespace jorvel
