#pragma once

#include "engine/math/Vector2.h"

namespace jorvel {

// The motors of the current gamepad (the one used last). Speeds hold until changed or reset.
class GamepadRumble {
public:
    static bool IsGamepadConnected();
    // Low- and high-frequency motor, 0..1. Nothing without a gamepad.
    static void SetMotorSpeeds(float lowFrequency, float highFrequency);
    static void ResetHaptics();
    // The current gamepad's speeds; zero without one.
    static Vector2 motorSpeeds();
};

}  // namespace jorvel
