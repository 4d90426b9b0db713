/*
 * Drives a RebindPanel through showing, interactively replacing and resetting one binding. The
 * fixture builds the panel on an inactive object, fills its serialized fields through a visitor,
 * connects to its display event and only then activates it, so the first display update is caught
 * as well. Tests start a rebind, tap simulated controls and compare what the panel last reported
 * with the expected text, layout and control path.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/RebindPanel.h"
#include "engine/input/RebindingOperation.h"
#include "engine/serialize/FieldVisitor.h"
#include "tests/engine/input/InputTestSupport.h"

namespace jorvel {
namespace {

using testing::kFrame;

// Groups the three strings of a display update, so that one comparison checks them together.
struct Display {
    std::string text, layout, control;
    bool operator==(const Display&) const = default;
};

// GoogleTest uses this operator for failure messages: the first expected display prints as Z |
// Keyboard | z.
std::ostream& operator<<(std::ostream& out, const Display& d) {
    return out << d.text << " | " << d.layout << " | " << d.control;
}

class RebindPanelTest : public ::testing::Test {
protected:
    InputSystem& input() { return InputSystem::Instance(); }
    // Press and release are processed in separate frames; if both fell before one step, the
    // control would already be back at rest when the frame ran.
    void Tap(const std::string& path) {
        input().SimulateControl(path, true);
        engine.Step(kFrame);
        input().SimulateControl(path, false);
        engine.Step(kFrame);
    }
    // A panel for one binding of an action, set up the way content would.
    RebindPanel& Panel(const char* action, int bindingIndex) {
        GameObject& object = GameObject::Create("Panel");
        // Stays inactive until the fields are set and the listener is connected. The panel reports
        // its binding as soon as it is enabled, and that first update would otherwise describe
        // unset fields and reach nobody.
        object.SetActive(false);
        RebindPanel& panel = object.AddComponent<RebindPanel>();
        // Writes just the two fields it knows by name and type, and leaves the others at their
        // defaults. The name must match exactly, so renaming a serialized field in the panel would
        // leave it unset here.
        struct Setter final : FieldVisitor {
            const char* action;
            int index;
            void Field(std::string_view, bool&) override {}
            void Field(std::string_view name, int& value) override {
                if (name == "_bindingIndex") value = index;
            }
            void Field(std::string_view, float&) override {}
            void Field(std::string_view name, std::string& value) override {
                if (name == "action") value = action;
            }
            void Field(std::string_view, Vector2&) override {}
            void Field(std::string_view, Vector3&) override {}
            void Field(std::string_view, Vector4&) override {}
            void Field(std::string_view, Quaternion&) override {}
            void Field(std::string_view, Color&) override {}
            void Field(std::string_view, AnimationCurve&) override {}
            void Field(std::string_view, Gradient&) override {}
            void Reference(std::string_view, ReferenceSlot&) override {}
            void AssetField(std::string_view, AssetSlot&) override {}
            void List(std::string_view, ListSlot&) override {}
            // Descends into nested records with the same visitor, so the action name is found even
            // when it sits inside a record.
            void Record(std::string_view, RecordSlot& slot) override { slot.Visit(*this); }
        } setter;
        // The visitor borrows this pointer and is finished with it before Panel returns, so a
        // string literal or a caller's buffer will do.
        setter.action = action;
        setter.index = bindingIndex;
        panel.Visit(setter);
        // The fixture holds a single connection and a single display, so a second panel in the
        // same test would replace the first one's connection.
        connection = panel.updateBindingUIEvent.Connect(
            [this](RebindPanel&, const std::string& text, const std::string& layout, const std::string& control) {
                shown = {text, layout, control};
            });
        object.SetActive(true);
        return panel;
    }

    Engine engine;
    Display shown;
    // Declared after shown and engine, hence destroyed before both, so the callback's target
    // outlives the connection.
    ScopedConnection connection;
};

TEST_F(RebindPanelTest, RebindsOneKeyboardBindingAndResetsIt) {
    // The index is looked up by control path, which keeps the test independent of the order of the
    // action's bindings.
    int undoIndex = input().FindAction("Undo")->GetBindingIndexForControl("<Keyboard>/z");
    RebindPanel& panel = Panel("Undo", undoIndex);
    panel.UpdateBindingDisplay();
    EXPECT_EQ(shown, (Display{"Z", "Keyboard", "z"}));

    int stops = 0;
    ScopedConnection stopped = panel.stopRebindEvent.Connect([&](RebindPanel&, RebindingOperation& op) {
        ++stops;
        // Tells a finished rebind from a canceled one, as the same event reports both.
        EXPECT_TRUE(op.completed());
    });
    // Connected before the rebind starts: the event hands over the operation early enough for a
    // listener to narrow it, which the ignored tap on w below confirms.
    ScopedConnection starting = panel.startRebindEvent.Connect(
        [](RebindPanel&, RebindingOperation& op) { op.WithControlsExcluding("<Keyboard>/w"); });
    panel.StartInteractiveRebind();
    EXPECT_TRUE(panel.rebinding());
    Tap("<Gamepad>/buttonSouth");  // not a keyboard control
    Tap("<Mouse>/leftButton");     // excluded by default
    Tap("<Keyboard>/w");           // excluded by the listener
    // Rejected controls neither end the operation nor use it up; it goes on waiting until x is
    // tapped.
    EXPECT_EQ(stops, 0);
    Tap("<Keyboard>/x");
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(panel.rebinding());
    EXPECT_EQ(shown, (Display{"X", "Keyboard", "x"}));

    panel.ResetToDefault();
    EXPECT_EQ(shown, (Display{"Z", "Keyboard", "z"}));
}

TEST_F(RebindPanelTest, GamepadBindingsShowTheLayoutOfTheGamepadInHand) {
    int index = input().FindAction("Forward")->GetBindingIndexForControl("<Gamepad>/dpad/up");
    RebindPanel& panel = Panel("Forward", index);
    EXPECT_EQ(shown, (Display{"D-Pad Up", "Gamepad", "dpad/up"})) << "shown as soon as it is enabled";
    // Only the layout name may change once a specific gamepad is present: text and control path
    // stay as they were for the generic layout.
    input().AddDevice("DualShock4GamepadHID", "Pad");
    panel.UpdateBindingDisplay();
    EXPECT_EQ(shown, (Display{"D-Pad Up", "DualShock4GamepadHID", "dpad/up"}));
}

TEST_F(RebindPanelTest, DisablingThePanelCancelsItsRebind) {
    RebindPanel& panel = Panel("Move", 0);
    bool canceled = false;
    ScopedConnection stopped =
        panel.stopRebindEvent.Connect([&](RebindPanel&, RebindingOperation& op) { canceled = op.canceled(); });
    panel.StartInteractiveRebind();
    panel.gameObject().SetActive(false);
    // No frame is stepped between deactivation and this check, so the cancel has to be reported
    // during SetActive itself.
    EXPECT_TRUE(canceled);
    // A key tapped after the cancel must not reach the binding as a late override.
    Tap("<Keyboard>/x");
    EXPECT_EQ(input().FindAction("Move")->bindings()[0].overridePath, "");
}

}  // namespace
}  // namespace jorvel
