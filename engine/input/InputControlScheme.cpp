/*
 * Matches a device to a scheme when its layout equals or derives from one the scheme lists.
 */
#include "engine/input/InputControlScheme.h"

#include "engine/input/InputLayouts.h"

namespace jorvel {

bool InputControlScheme::SupportsDevice(std::string_view layout) const {
    for (const auto& required : deviceLayouts)
        if (InputLayouts::IsFirstLayoutBasedOnSecond(layout, required)) return true;
    return false;
}

}  // namespace jorvel
