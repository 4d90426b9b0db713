/*
 * Forwards motor speeds to the input system's current gamepad, looked up anew on each call, so the
 * target changes when the player picks up another one.
 */
#include "engine/platform/GamepadRumble.h"

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace jorvel {

namespace {

// Null both without an input system and without a gamepad, so callers need one check.
InputDevice* Gamepad() { return InputSystem::Exists() ? InputSystem::Instance().currentGamepad() : nullptr; }

}  // namespace

bool GamepadRumble::IsGamepadConnected() { return Gamepad() != nullptr; }

void GamepadRumble::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    if (InputDevice* gamepad = Gamepad()) gamepad->SetMotorSpeeds(lowFrequency, highFrequency);
}

void GamepadRumble::ResetHaptics() { SetMotorSpeeds(0.0f, 0.0f); }

Vector2 GamepadRumble::motorSpeeds() {
    InputDevice* gamepad = Gamepad();
    return gamepad ? gamepad->motorSpeeds() : Vector2();
}

}  // namespace jorvel
