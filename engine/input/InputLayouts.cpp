/*
 * Answers questions about device layouts from one constant table whose entries each name a base.
 * Ancestry queries climb from a layout through BaseOf until an empty name ends the walk. A name
 * missing from the table has no base, so its walk visits only itself.
 */
#include "engine/input/InputLayouts.h"

#include <array>

namespace jorvel {

namespace {

struct LayoutEntry {
    std::string_view name;
    std::string_view base;
    bool generic;
};

// Bases must not form a cycle, or the loops that climb them would never end.
constexpr std::array kLayouts{
    LayoutEntry{"Keyboard", "", true},
    LayoutEntry{"Pointer", "", false},
    LayoutEntry{"Mouse", "Pointer", true},
    LayoutEntry{"Touchscreen", "Pointer", true},
    LayoutEntry{"Gamepad", "", true},
    LayoutEntry{"XInputController", "Gamepad", false},
    LayoutEntry{"DualShockGamepad", "Gamepad", false},
    LayoutEntry{"DualShock3GamepadHID", "DualShockGamepad", false},
    LayoutEntry{"DualShock4GamepadHID", "DualShockGamepad", false},
    LayoutEntry{"DualSenseGamepadHID", "DualShockGamepad", false},
    LayoutEntry{"SwitchProControllerHID", "Gamepad", false},
};

const LayoutEntry* Find(std::string_view layout) {
    for (const auto& entry : kLayouts)
        if (entry.name == layout) return &entry;
    return nullptr;
}

}  // namespace

bool InputLayouts::IsKnown(std::string_view layout) { return Find(layout) != nullptr; }

std::string_view InputLayouts::BaseOf(std::string_view layout) {
    const LayoutEntry* entry = Find(layout);
    return entry ? entry->base : std::string_view();
}

bool InputLayouts::IsFirstLayoutBasedOnSecond(std::string_view layout, std::string_view base) {
    if (base.empty()) return false;
    for (std::string_view current = layout; !current.empty(); current = BaseOf(current))
        if (current == base) return true;
    return false;
}

std::uint32_t InputLayouts::BitOf(std::string_view layout) {
    const LayoutEntry* entry = Find(layout);
    // The shift is the entry's index, so the mask has room for 32 entries. "Mouse" at index 2
    // gives 4, and its lineage adds "Pointer" at index 1, making 6.
    return entry ? 1u << (entry - kLayouts.data()) : 0u;
}

std::uint32_t InputLayouts::LineageOf(std::string_view layout) {
    std::uint32_t lineage = 0;
    for (std::string_view current = layout; !current.empty(); current = BaseOf(current)) lineage |= BitOf(current);
    return lineage;
}

std::string_view InputLayouts::GenericOf(std::string_view layout) {
    for (std::string_view current = layout; !current.empty(); current = BaseOf(current)) {
        const LayoutEntry* entry = Find(current);
        if (entry && entry->generic) return entry->name;
    }
    // Reached by "Pointer" and by unknown layouts; the view returned is then the caller's own
    // text, not the table's.
    return layout;
}

}  // namespace jorvel
