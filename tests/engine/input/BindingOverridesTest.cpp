/*
 * Checks that players' key bindings can be overridden, saved as JSON, loaded again and chosen
 * interactively. An override sits beside the default path of a binding and wins over it, so
 * removing it brings the default back. The tests change bindings through an action or a rebinding
 * operation, then feed simulated controls through engine frames and compare the phases recorded by
 * a PhaseLog. Binding indices are looked up by control path before an override is applied, since
 * they identify the binding afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/RebindingOperation.h"
#include "tests/engine/input/InputTestSupport.h"

namespace jorvel {
namespace {

using testing::kFrame;
using testing::Phases;
using testing::PhaseLog;

class BindingOverridesTest : public ::testing::Test {
protected:
    InputSystem& input() { return InputSystem::Instance(); }
    // The name has to exist in the loaded actions, because the lookup result is dereferenced
    // directly.
    InputAction& Action(std::string_view name) { return *input().FindAction(name); }
    void Frame() { engine.Step(kFrame); }
    // Press and release get a frame each, so a bound action starts and performs in the first and
    // is canceled in the second.
    void Tap(const std::string& path) {
        input().SimulateControl(path, true);
        Frame();
        input().SimulateControl(path, false);
        Frame();
    }

    Engine engine;
};

TEST_F(BindingOverridesTest, OverridesRoundTripThroughJsonIntoAFreshAsset) {
    // Parsed before comparing, so that whitespace in the saved text does not matter.
    EXPECT_EQ(nlohmann::json::parse(input().actions().SaveBindingOverridesAsJson()),
              nlohmann::json::parse(R"({"bindings": []})"));

    InputAction& forward = Action("Forward");
    int w = forward.GetBindingIndexForControl("<Keyboard>/w");
    // Stops the test here if the control is not bound, as the index is used to access the bindings
    // below.
    ASSERT_GE(w, 0);
    forward.ApplyBindingOverride(w, "<Keyboard>/t");
    InputAction& undo = Action("Undo");
    undo.ApplyBindingOverride(undo.GetBindingIndexForControl("<Gamepad>/buttonEast"), "<Gamepad>/buttonNorth");
    std::string saved = input().actions().SaveBindingOverridesAsJson();

    // Moves the live state away from the saved one in both directions: one saved override is
    // missing and one unsaved override is present. Loading has to restore the first and drop the
    // second.
    forward.RemoveAllBindingOverrides();
    undo.ApplyBindingOverride(0, "<Keyboard>/u");  // replaced by the load
    ASSERT_TRUE(input().actions().LoadBindingOverridesFromJson(saved));
    EXPECT_EQ(forward.bindings()[w].effectivePath(), "<Keyboard>/t");
    EXPECT_EQ(forward.bindings()[w].path, "<Keyboard>/w");
    EXPECT_EQ(undo.bindings()[0].overridePath, "");
    EXPECT_EQ(input().actions().SaveBindingOverridesAsJson(), saved);

    // The override acts: T moves forward, W no longer does.
    PhaseLog log(forward);
    Tap("<Keyboard>/w");
    EXPECT_EQ(log.Take(), Phases{});
    Tap("<Keyboard>/t");
    EXPECT_EQ(log.Take(), (Phases{"started", "performed", "canceled"}));
    std::string layout, control;
    // The binding index still means the same binding, but its display text, layout and control now
    // come from the override.
    EXPECT_EQ(forward.GetBindingDisplayString(w, &layout, &control), "T");
    EXPECT_EQ(layout, "Keyboard");
    EXPECT_EQ(control, "t");

    input().actions().RemoveAllBindingOverrides();
    EXPECT_EQ(nlohmann::json::parse(input().actions().SaveBindingOverridesAsJson())["bindings"].size(), 0u);
}

TEST_F(BindingOverridesTest, BadOverrideTextsLeaveTheBindingsAlone) {
    InputAction& forward = Action("Forward");
    // Put in place first, so that a rejected text that wiped the overrides would be noticed.
    forward.ApplyBindingOverride(0, "<Keyboard>/t");
    int errors = 0;
    auto previous = Log::SetSink([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    for (const char* text : {"", "not json", "[]", R"({"bindings": 3})"})
        EXPECT_FALSE(input().actions().LoadBindingOverridesFromJson(text)) << text;
    EXPECT_EQ(forward.bindings()[0].effectivePath(), "<Keyboard>/t");

    // Readable, but naming what does not exist: those entries are skipped, the rest applied.
    EXPECT_TRUE(input().actions().LoadBindingOverridesFromJson(R"({"bindings": [
        {"action": "Player/Nothing", "id": "x", "path": "<Keyboard>/q"},
        {"action": "Player/Back", "id": "nope", "originalPath": "<Keyboard>/s", "path": "<Keyboard>/g"},
        {"action": "Player/Left", "id": "nope", "originalPath": "<Keyboard>/a", "path": "garbage"}]})"));
    // The sink refers to a local counter, so it is taken out before the test ends.
    Log::SetSink(previous);
    // Four unreadable texts give one error each, and the unknown action and the unusable path add
    // one each: 4 + 2 = 6. The entry for Back adds none, since its original path still identifies
    // the binding.
    EXPECT_EQ(errors, 6);
    EXPECT_EQ(forward.bindings()[0].overridePath, "") << "loading replaced the old overrides";
    InputAction& back = Action("Back");
    EXPECT_EQ(back.bindings()[back.GetBindingIndexForControl("<Keyboard>/g")].path, "<Keyboard>/s")
        << "found again by its default path";
}

TEST_F(BindingOverridesTest, InteractiveRebindingTakesTheNextPressedControl) {
    InputAction& undo = Action("Undo");
    int z = undo.GetBindingIndexForControl("<Keyboard>/z");
    int completed = 0, canceled = 0;
    auto operation = undo.PerformInteractiveRebinding(z);
    // An exclusion can name a single control or, as with the mouse, a whole device.
    operation->WithControlsExcluding("<Keyboard>/w")
        .WithControlsExcluding("<Mouse>")
        .WithCancelingThrough("<Keyboard>/escape")
        .OnComplete([&](RebindingOperation&) { ++completed; })
        .OnCancel([&](RebindingOperation&) { ++canceled; })
        .Start();

    // Created after the operation has started, so it would record any press that leaks through to
    // the action while choosing.
    PhaseLog log(undo);
    input().SimulateControlValue("<Mouse>/delta", {5.0f, 5.0f});
    Tap("<Keyboard>/w");
    Tap("<Mouse>/leftButton");
    EXPECT_TRUE(operation->started()) << "excluded controls and mouse motion are passed over";
    EXPECT_EQ(completed, 0);

    Tap("<Keyboard>/u");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(canceled, 0);
    EXPECT_FALSE(operation->started());
    EXPECT_EQ(operation->selectedControl(), "<Keyboard>/u");
    EXPECT_EQ(undo.bindings()[z].effectivePath(), "<Keyboard>/u");
    EXPECT_EQ(log.Take(), Phases{}) << "the choosing press does not act";
    // The key was released in the meantime, so this is a fresh press and runs the action through
    // its new binding.
    Tap("<Keyboard>/u");
    EXPECT_EQ(log.Take(), (Phases{"started", "performed", "canceled"}));
}

TEST_F(BindingOverridesTest, RebindingCancelsThroughItsCancelControl) {
    InputAction& menu = Action("GoToMenu");
    InputAction& move = Action("Move");
    int space = move.GetBindingIndexForControl("<Keyboard>/space");
    int canceled = 0;
    auto operation = move.PerformInteractiveRebinding(space);
    operation->WithCancelingThrough("<Keyboard>/escape").OnCancel([&](RebindingOperation&) { ++canceled; }).Start();
    // Escape is bound to GoToMenu by default, so this log would show the press if the operation
    // let it through.
    PhaseLog menuLog(menu);
    Tap("<Keyboard>/escape");
    EXPECT_EQ(canceled, 1);
    EXPECT_TRUE(operation->canceled());
    EXPECT_EQ(move.bindings()[space].overridePath, "");
    EXPECT_EQ(menuLog.Take(), Phases{}) << "the canceling press is used up";
}

TEST_F(BindingOverridesTest, GamepadRebindingNamesTheGenericLayoutAndStickDirections) {
    // A pad with a specific layout, while the bindings are written for the generic one. The chosen
    // path has to come out in the generic form, or it would fit this kind of pad alone.
    input().AddDevice("DualShock4GamepadHID", "Pad");
    InputAction& forward = Action("Forward");
    int dpadUp = forward.GetBindingIndexForControl("<Gamepad>/dpad/up");
    auto operation = forward.PerformInteractiveRebinding(dpadUp);
    operation->Start();
    // The stick leans mostly along y (0.9 against 0.1), so the direction chosen is "up" rather
    // than "right".
    input().SimulateControlValue("<DualShock4GamepadHID>/rightStick", {0.1f, 0.9f});
    Frame();
    EXPECT_EQ(operation->selectedControl(), "<Gamepad>/rightStick/up");
    std::string layout, control;
    forward.GetBindingDisplayString(dpadUp, &layout, &control);
    EXPECT_EQ(layout, "Gamepad");
    EXPECT_EQ(control, "rightStick/up");

    // Choosing the default path again leaves no override behind.
    auto again = forward.PerformInteractiveRebinding(dpadUp);
    again->Start();
    // The binding's default is this very path, so storing it as an override would be redundant and
    // the earlier rightStick override is cleared.
    Tap("<Gamepad>/dpad/up");
    EXPECT_TRUE(again->completed());
    EXPECT_EQ(forward.bindings()[dpadUp].overridePath, "");
}

}  // namespace
}  // namespace jorvel
