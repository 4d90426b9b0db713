/*
 * Turns a stored action name into the live action by asking the input system anew on each call,
 * keeping no pointer.
 */
#include "engine/input/InputActionReference.h"

#include "engine/input/InputSystem.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

InputAction* InputActionReference::Resolve() const {
    if (action.empty() || !InputSystem::Exists()) return nullptr;
    return InputSystem::Instance().FindAction(action);
}

void InputActionReference::Visit(FieldVisitor& visitor) { visitor.Field("action", action); }

}  // namespace jorvel
