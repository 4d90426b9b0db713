#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jorvel {

// A binding path "<Layout>/control[/child]": the layout names the device kind, the rest the control
// on it ("<Keyboard>/space", "<Gamepad>/leftStick/up", "<Mouse>/scroll/y").
struct InputControlPath {
    std::string layout;
    std::string control;
    // InputLayouts::BitOf(layout), so that matching devices compares no names.
    std::uint32_t layoutBit = 0;

    // Empty layout when the text is not a path.
    static InputControlPath Parse(std::string_view path);
    static std::string Make(std::string_view layout, std::string_view control);

    bool valid() const { return !layout.empty(); }
    // Whether the control `control` of a device with layout `deviceLayout` is named by this path.
    // A path without a control names the whole device; "leftStick" also names "leftStick/up".
    bool Matches(std::string_view deviceLayout, std::string_view controlName) const;

    // What a player reads on a keycap or button prompt: "Space", "W", "Up Arrow", "Button South".
    static std::string ToHumanReadableString(std::string_view path);
};

}  // namespace jorvel
