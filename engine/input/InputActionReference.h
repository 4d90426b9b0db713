#pragma once

#include <string>

namespace jorvel {

class FieldVisitor;
class InputAction;

// A component field naming an action of the game's action asset ("Undo" or "Player/Undo").
// In content: "_undoInput": {"action": "Undo"}.
struct InputActionReference {
    std::string action;

    // The current input system's action of that name; null when there is none.
    InputAction* Resolve() const;
    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
