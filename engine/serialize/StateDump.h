#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/serialize/Json.h"

namespace jorvel {

class GameObject;

// The headless runner's view of the running game: one JSON line with the time, frame, active scene,
// undo depth and the state of objects, every field as its component's visitor writes it.
class StateDump {
public:
    // Objects whose name or path is one of names (every object when empty), in hierarchy order.
    static std::string Line(const std::vector<std::string>& names);
    // {"name", "path", "active", "layer", "position", "rotation", "components": {type: {field: value}}}.
    static Json Object(const GameObject& object);
    // The game tells how many turns its undo history holds; 0 until it does.
    static void SetUndoCount(std::function<int()> count);
};

}  // namespace jorvel
