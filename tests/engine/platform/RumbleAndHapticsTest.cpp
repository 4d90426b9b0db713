/*
 * Checks which device rumble goes to and when haptics count as played, without hardware. Gamepads
 * are added to the InputSystem by hand, a simulated button press followed by an Engine step makes
 * one of them current, and GamepadRumble then drives that one. Haptics keeps a count and the last
 * values played, which the test reads back.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TimeSource.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/GamepadRumble.h"
#include "engine/platform/Haptics.h"

namespace jorvel {
namespace {

TEST(GamepadRumbleTest, DrivesTheGamepadUsedLast) {
    Engine engine;
    EXPECT_FALSE(GamepadRumble::IsGamepadConnected());
    GamepadRumble::SetMotorSpeeds(0.5f, 0.1f);  // nothing to rumble: harmless

    InputSystem& input = InputSystem::Instance();
    InputDevice& first = input.AddDevice("XInputController", "First");
    InputDevice& second = input.AddDevice("DualShock4GamepadHID", "Second");
    EXPECT_TRUE(GamepadRumble::IsGamepadConnected());
    // The press has to go through a step before the second gamepad counts as the one used last.
    input.SimulateControl("<DualShock4GamepadHID>/buttonSouth", true);
    engine.Step(1.0 / 60.0);
    GamepadRumble::SetMotorSpeeds(0.5f, 1.5f);
    EXPECT_EQ(second.motorSpeeds(), Vector2(0.5f, 1.0f)) << "clamped to 0..1";
    EXPECT_EQ(first.motorSpeeds(), Vector2());
    GamepadRumble::ResetHaptics();
    EXPECT_EQ(GamepadRumble::motorSpeeds(), Vector2());

    input.RemoveDevice(second.id());
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(input.currentGamepad(), &first) << "another connected gamepad takes over";
}

TEST(HapticsTest, HeadlessHasNoneUnlessSimulated) {
    Engine engine;
    EXPECT_FALSE(Haptics::SupportsRichHaptics());
    // Without support the call is dropped and not counted, so the next one, after support is
    // simulated, is number 1.
    Haptics::PlayTransient(0.5f, 0.5f);
    EXPECT_EQ(Haptics::playedCount(), 0);
    Haptics::SimulateSupport(true);
    // Intensity 2.0 is cut to 1.0, while sharpness 0.25 is in range and stays.
    Haptics::PlayTransient(2.0f, 0.25f);
    EXPECT_EQ(Haptics::playedCount(), 1);
    EXPECT_FLOAT_EQ(Haptics::lastIntensity(), 1.0f);
    EXPECT_FLOAT_EQ(Haptics::lastSharpness(), 0.25f);
}

}  // namespace
}  // namespace jorvel
