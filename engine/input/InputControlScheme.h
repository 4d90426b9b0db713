#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jorvel {

// "Keyboard&Mouse", "Gamepad", "Touch": the device layouts a player uses together, and the binding
// group that marks their bindings.
struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> deviceLayouts;

    // Whether a device of this layout belongs to the scheme ("XInputController" to "Gamepad").
    bool SupportsDevice(std::string_view layout) const;
};

}  // namespace jorvel
