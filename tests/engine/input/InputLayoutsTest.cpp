#include "engine/input/InputLayouts.h"

#include <gtest/gtest.h>

#include "engine/input/InputControlPath.h"

namespace jorvel {
namespace {

// Matching by layout bits must answer exactly as walking the layout names does, for known layouts,
// unknown ones and paths that name no layout.
TEST(InputLayouts, BitMatchingAgreesWithTheNamesForEveryPair) {
    const char* layouts[] = {"Keyboard",         "Pointer",          "Mouse",
                             "Touchscreen",      "Gamepad",          "XInputController",
                             "DualShockGamepad", "DualShock4GamepadHID", "DualSenseGamepadHID",
                             "SwitchProControllerHID", "Joystick", "MyPad", ""};
    for (const char* device : layouts)
        for (const char* base : layouts) {
            bool expected = InputLayouts::IsFirstLayoutBasedOnSecond(device, base);
            InputControlPath path = InputControlPath::Parse(std::string("<") + base + ">/button");
            EXPECT_EQ(InputLayouts::IsBasedOn(device, InputLayouts::LineageOf(device), base, path.layoutBit), expected)
                << device << " on " << base;
        }
    EXPECT_TRUE(InputLayouts::IsBasedOn("DualSenseGamepadHID", InputLayouts::LineageOf("DualSenseGamepadHID"), "Gamepad",
                                        InputLayouts::BitOf("Gamepad")));
    EXPECT_TRUE(InputLayouts::IsBasedOn("MyPad", 0, "MyPad", 0)) << "unknown layouts match by name";
}

}  // namespace
}  // namespace jorvel
