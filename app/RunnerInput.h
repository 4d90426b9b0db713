#pragma once

#include <string>

#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace jorvel {

// The headless runner's way into the input system. Each call is applied at the start of the next frame.
class RunnerInput {
public:
    // False when the action or control does not exist.
    bool Action(const std::string& name, Vector2 value);
    bool Hold(const std::string& name, Vector2 value);
    void Release(const std::string& name);
    bool Control(const std::string& bindingPath, bool pressed);
    bool Touch(TouchPhase phase, int id, Vector2 screenPosition);
};

}  // namespace jorvel
