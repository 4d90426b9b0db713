#pragma once

#include <cstdint>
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

    // For matching without comparing names: a known layout's own bit, and the bits of it and every
    // layout it derives from; both 0 for a layout the engine does not know.
    static std::uint32_t BitOf(std::string_view layout);
    static std::uint32_t LineageOf(std::string_view layout);
    // IsFirstLayoutBasedOnSecond with the bits above worked out once; names are compared only for
    // layouts the engine does not know.
    static bool IsBasedOn(std::string_view layout, std::uint32_t lineage, std::string_view base, std::uint32_t baseBit) {
        if (lineage != 0 && baseBit != 0) return (lineage & baseBit) != 0;
        return IsFirstLayoutBasedOnSecond(layout, base);
    }
};

}  // namespace jorvel
