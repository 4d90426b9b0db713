/*
 * Creates and owns a group's actions, and passes enabling, disabling and override removal on to
 * each of them in turn.
 */
#include "engine/input/InputActionMap.h"

namespace jorvel {

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, InputValueKind valueKind) {
    // Held by pointer, so references to earlier actions survive growth of the list.
    actions_.push_back(std::make_unique<InputAction>(std::move(name), type, valueKind));
    actions_.back()->AttachTo(*this);
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& action : actions_)
        if (action->name() == name) return action.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
    for (auto& action : actions_) action->Disable();
}

// Derived from the actions on each call: one enabled action is enough, and an empty map counts as
// disabled.
bool InputActionMap::enabled() const {
    for (const auto& action : actions_)
        if (action->enabled()) return true;
    return false;
}

void InputActionMap::RemoveAllBindingOverrides() {
    for (auto& action : actions_) action->RemoveAllBindingOverrides();
}

}  // namespace jorvel
