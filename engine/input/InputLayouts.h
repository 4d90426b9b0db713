#pragma once

#include <string>
#include <string_view>

namespace jorvel {

// The device layouts the engine knows and what each is based on: "XInputController" is a "Gamepad",
// "Touchscreen" and "Mouse" are "Pointer"s. Binding icons and control schemes match on these.
class InputLayouts {
public:
    static bool IsKnown(std::string_view layout);
    // True when `layout` is `base` or derives from it, directly or through other layouts.
    static bool IsFirstLayoutBasedOnSecond(std::string_view layout, std::string_view base);
    // The layout `layout` derives from; empty for a root layout.
    static std::string_view BaseOf(std::string_view layout);
    // The layout that bindings name for a device of this layout: "Gamepad" for every gamepad,
    // "Keyboard", "Mouse", "Touchscreen".
    static std::string_view GenericOf(std::string_view layout);
};

}  // namespace jorvel
