#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace jorvel {

enum class InputControlType { Button, Axis, Vector2 };

// One control of a device. Buttons and axes keep their value in x.
struct InputControl {
    std::string name;
    InputControlType type = InputControlType::Button;
    Vector2 value;
    Vector2 previous;
    // Deltas (mouse movement, scroll) count what happened in one frame and fall back to zero.
    bool resetsEachFrame = false;
};

// A keyboard, mouse, gamepad or touchscreen: a layout name and its controls by name ("space",
// "leftStick", "dpad/up"). Child names of a 2D control read one part of it: "scroll/y",
// "leftStick/x", "leftStick/up" (the positive half of y, as a button).
class InputDevice {
public:
    // Press point of buttons, and of sticks and axes read as buttons.
    static constexpr float kPressPoint = 0.5f;

    // A device with the controls of its layout's family (keyboard keys, gamepad buttons and sticks...).
    InputDevice(int id, std::string layout, std::string displayName);

    int id() const { return id_; }
    const std::string& layout() const { return layout_; }
    // InputLayouts::LineageOf(layout()).
    std::uint32_t layoutLineage() const { return layoutLineage_; }
    const std::string& displayName() const { return displayName_; }
    const std::vector<InputControl>& controls() const { return controls_; }
    bool HasControl(std::string_view name) const;

    // Nothing when the device has no such control.
    std::optional<Vector2> Read(std::string_view control) const;
    std::optional<Vector2> ReadPrevious(std::string_view control) const;
    // How far the control is pushed: |value| for buttons and axes, the length for 2D controls.
    float Actuation(std::string_view control) const;
    bool IsPressed(std::string_view control) const { return Actuation(control) >= kPressPoint; }
    bool WasPressedThisFrame(std::string_view control) const;
    bool WasReleasedThisFrame(std::string_view control) const;

    // False when the device has no such control. A child name writes its part of the parent.
    bool SetValue(std::string_view control, Vector2 value);
    bool AddDelta(std::string_view control, Vector2 delta);
    // Start of a frame: remember the values, zero the deltas.
    void BeginFrame();
    // Everything back to rest (focus lost, device removed).
    void ResetAll();

    // Gamepad motors, 0..1. The backend installs what drives the hardware.
    void SetMotorSpeeds(float lowFrequency, float highFrequency);
    Vector2 motorSpeeds() const { return motorSpeeds_; }
    void SetMotorDriver(std::function<void(float, float)> driver) { motorDriver_ = std::move(driver); }

private:
    void AddControl(std::string name, InputControlType type, bool resetsEachFrame = false);
    InputControl* Find(std::string_view name);
    const InputControl* Find(std::string_view name) const;
    std::optional<Vector2> ReadWith(std::string_view control, bool previous) const;

    int id_;
    std::string layout_;
    std::uint32_t layoutLineage_ = 0;
    std::string displayName_;
    std::vector<InputControl> controls_;
    Vector2 motorSpeeds_;
    std::function<void(float, float)> motorDriver_;
};

}  // namespace jorvel
