#include "engine/input/InputDevice.h"

#include <algorithm>
#include <array>

#include "engine/input/InputLayouts.h"

namespace jorvel {

namespace {

// ReadWith indexes its parts by this order, so up, down, left and right must stay at 0 to 3.
constexpr std::array<std::string_view, 4> kDirections{"up", "down", "left", "right"};

constexpr std::string_view kNamedKeys[] = {
    "space", "enter", "escape", "backspace", "tab", "capsLock", "leftShift", "rightShift", "leftCtrl",
    "rightCtrl", "leftAlt", "rightAlt", "leftMeta", "rightMeta", "contextMenu", "upArrow", "downArrow",
    "leftArrow", "rightArrow", "insert", "delete", "home", "end", "pageUp", "pageDown", "printScreen",
    "scrollLock", "pause", "minus", "equals", "leftBracket", "rightBracket", "backslash", "semicolon", "quote",
    "backquote", "comma", "period", "slash", "numLock", "numpadDivide", "numpadMultiply", "numpadMinus",
    "numpadPlus", "numpadEnter", "numpadPeriod", "numpad0", "numpad1", "numpad2", "numpad3", "numpad4",
    "numpad5", "numpad6", "numpad7", "numpad8", "numpad9", "f1", "f2", "f3", "f4"};

constexpr std::string_view kGamepadButtons[] = {
    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder",
    "start", "select", "leftStickPress", "rightStickPress", "leftTrigger", "rightTrigger"};

// The part of a 2D value that a child name reads, as a one-axis value.
std::optional<float> Part(Vector2 v, std::string_view child) {
    // x and y keep their sign, while the four directions stop at zero: for (-0.8, 0.3), x gives
    // -0.8, left gives 0.8 and right gives 0.
    if (child == "x") return v.x;
    if (child == "y") return v.y;
    if (child == "up") return std::max(0.0f, v.y);
    if (child == "down") return std::max(0.0f, -v.y);
    if (child == "left") return std::max(0.0f, -v.x);
    if (child == "right") return std::max(0.0f, v.x);
    return std::nullopt;
}

}  // namespace

InputDevice::InputDevice(int id, std::string layout, std::string displayName)
    : id_(id), layout_(std::move(layout)), layoutLineage_(InputLayouts::LineageOf(layout_)), displayName_(std::move(displayName)) {
    std::string_view family = InputLayouts::GenericOf(layout_);
    if (family == "Keyboard") {
        for (char c = 'a'; c <= 'z'; ++c) AddControl(std::string(1, c), InputControlType::Button);
        for (char c = '0'; c <= '9'; ++c) AddControl(std::string(1, c), InputControlType::Button);
        for (std::string_view key : kNamedKeys) AddControl(std::string(key), InputControlType::Button);
        for (int f = 5; f <= 12; ++f) AddControl("f" + std::to_string(f), InputControlType::Button);
    } else if (family == "Mouse") {
        AddControl("position", InputControlType::Vector2);
        AddControl("delta", InputControlType::Vector2, true);
        AddControl("scroll", InputControlType::Vector2, true);
        for (std::string_view button : {"leftButton", "rightButton", "middleButton", "forwardButton", "backButton"})
            AddControl(std::string(button), InputControlType::Button);
    } else if (family == "Gamepad") {
        for (std::string_view button : kGamepadButtons) AddControl(std::string(button), InputControlType::Button);
        for (std::string_view direction : kDirections) AddControl("dpad/" + std::string(direction), InputControlType::Button);
        AddControl("leftStick", InputControlType::Vector2);
        AddControl("rightStick", InputControlType::Vector2);
    } else if (family == "Touchscreen") {
        AddControl("press", InputControlType::Button);
        AddControl("position", InputControlType::Vector2);
        AddControl("delta", InputControlType::Vector2, true);
    }
}

void InputDevice::AddControl(std::string name, InputControlType type, bool resetsEachFrame) {
    controls_.push_back({std::move(name), type, {}, {}, resetsEachFrame});
}

// The pointer refers into controls_, which grows only during construction, so value writes don't
// invalidate it.
InputControl* InputDevice::Find(std::string_view name) {
    for (auto& control : controls_)
        if (control.name == name) return &control;
    return nullptr;
}

const InputControl* InputDevice::Find(std::string_view name) const {
    return const_cast<InputDevice*>(this)->Find(name);
}

bool InputDevice::HasControl(std::string_view name) const { return ReadWith(name, false).has_value(); }

std::optional<Vector2> InputDevice::ReadWith(std::string_view name, bool previous) const {
    if (const InputControl* control = Find(name)) return previous ? control->previous : control->value;
    if (auto slash = name.rfind('/'); slash != std::string_view::npos) {
        const InputControl* parent = Find(name.substr(0, slash));
        // Only Vector2 parents have parts. "leftStick/up" is resolved here, while "dpad/up" was
        // already found above as a button of its own.
        if (parent && parent->type == InputControlType::Vector2) {
            auto part = Part(previous ? parent->previous : parent->value, name.substr(slash + 1));
            if (part) return Vector2(*part, 0.0f);
        }
    }
    // A d-pad is four buttons, read together as one 2D control.
    std::string prefix = std::string(name) + "/";
    std::array<float, 4> parts{};
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        const InputControl* button = Find(prefix + std::string(kDirections[i]));
        // All four buttons must exist, otherwise the name counts as absent.
        if (!button) return std::nullopt;
        parts[i] = previous ? button->previous.x : button->value.x;
    }
    // Right minus left, up minus down: up and right held give (1, 1), left and right together
    // cancel to 0.
    return Vector2(parts[3] - parts[2], parts[0] - parts[1]);
}

std::optional<Vector2> InputDevice::Read(std::string_view control) const { return ReadWith(control, false); }

std::optional<Vector2> InputDevice::ReadPrevious(std::string_view control) const { return ReadWith(control, true); }

float InputDevice::Actuation(std::string_view control) const {
    // An absent control reads as 0, so IsPressed is false for it. The result can exceed 1: a
    // diagonal d-pad gives about 1.41.
    auto value = Read(control);
    return value ? value->magnitude() : 0.0f;
}

// Compares the value at the start of the frame with the present one: 0.3 to 0.6 is a press, 0.5 to
// 0.9 is not, because 0.5 already counted as pressed.
bool InputDevice::WasPressedThisFrame(std::string_view control) const {
    auto before = ReadPrevious(control);
    return before && before->magnitude() < kPressPoint && IsPressed(control);
}

bool InputDevice::WasReleasedThisFrame(std::string_view control) const {
    auto before = ReadPrevious(control);
    return before && before->magnitude() >= kPressPoint && !IsPressed(control);
}

bool InputDevice::SetValue(std::string_view name, Vector2 value) {
    if (InputControl* control = Find(name)) {
        // One-axis controls keep y at 0, so that their magnitude is |x|.
        control->value = control->type == InputControlType::Vector2 ? value : Vector2(value.x, 0.0f);
        return true;
    }
    if (auto slash = name.rfind('/'); slash != std::string_view::npos) {
        InputControl* parent = Find(name.substr(0, slash));
        std::string_view child = name.substr(slash + 1);
        // Writing x or y leaves the other axis alone: with the stick at (0.2, 0.5), writing 1 to
        // "leftStick/x" gives (1, 0.5). The directions of a stick can be read but not written, and
        // end in false below.
        if (parent && parent->type == InputControlType::Vector2 && (child == "x" || child == "y")) {
            (child == "x" ? parent->value.x : parent->value.y) = value.x;
            return true;
        }
    }
    std::string prefix = std::string(name) + "/";
    if (!Find(prefix + "up")) return false;
    // A 2D write becomes digital presses: (0.7, -0.2) sets right to 1 and the others to 0, since
    // down reaches only 0.2.
    for (std::string_view direction : kDirections)
        if (InputControl* button = Find(prefix + std::string(direction)))
            button->value = Vector2(Part(value, direction).value_or(0.0f) >= kPressPoint ? 1.0f : 0.0f, 0.0f);
    return true;
}

// Adds to the present value, so several deltas in one frame sum up until BeginFrame clears them.
bool InputDevice::AddDelta(std::string_view name, Vector2 delta) {
    auto current = Read(name);
    return current && SetValue(name, *current + delta);
}

void InputDevice::BeginFrame() {
    for (auto& control : controls_) {
        // The copy must come before the reset, so that last frame's delta can still be read as the
        // previous value.
        control.previous = control.value;
        if (control.resetsEachFrame) control.value = {};
    }
}

// Leaves previous alone, so a button held since before this frame reads as released now. Position
// is kept, because zero would be a real point and not a state of rest.
void InputDevice::ResetAll() {
    for (auto& control : controls_)
        if (control.name != "position") control.value = {};
}

void InputDevice::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    // Speeds are clamped and stored even without a driver: (1.5, -0.2) becomes (1, 0).
    motorSpeeds_ = {std::clamp(lowFrequency, 0.0f, 1.0f), std::clamp(highFrequency, 0.0f, 1.0f)};
    if (motorDriver_) motorDriver_(motorSpeeds_.x, motorSpeeds_.y);
}

}  // namespace jorvel
