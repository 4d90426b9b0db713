/*
 * Tests membership in a ';'-separated list by comparing whole entries, case included, so "Pad" is
 * not found in "Gamepad;Touch".
 */
#include "engine/input/InputBinding.h"

#include <string_view>

namespace jorvel {

bool InputBinding::InGroup(const std::string& group) const {
    std::string_view rest = groups;
    while (!rest.empty()) {
        auto end = rest.find(';');
        if (rest.substr(0, end) == group) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace jorvel
