#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace jorvel {

// A change applied to a binding's or an action's value: "invert", "invertVector2(invertX=false)",
// "scale(factor=2)", "scaleVector2(x=0.1,y=0.1)", "normalize".
struct InputProcessor {
    enum class Kind { Invert, Scale, Normalize };
    Kind kind = Kind::Scale;
    Vector2 factor{1.0f, 1.0f};

    Vector2 Apply(Vector2 value) const;

    // A comma-separated list. On a malformed entry returns false and names it in `error`.
    static bool ParseList(std::string_view text, std::vector<InputProcessor>& out, std::string& error);
    static Vector2 ApplyAll(const std::vector<InputProcessor>& processors, Vector2 value);
};

}  // namespace jorvel
