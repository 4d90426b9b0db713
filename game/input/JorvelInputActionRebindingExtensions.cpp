/*
 * Adds the current bindings of a list of actions to a rebind's excluded controls and returns the
 * same operation, so that calls can be chained.
 */
#include "game/input/JorvelInputActionRebindingExtensions.h"

#include "engine/core/Log.h"
#include "engine/input/InputAction.h"
#include "engine/input/RebindingOperation.h"

namespace jorvel {

RebindingOperation& JorvelInputActionRebindingExtensions::WithExcludingInputActions(
    RebindingOperation& operation, const std::vector<InputActionReference>& inputActions) {
    for (const InputActionReference& reference : inputActions) {
        InputAction* action = reference.Resolve();
        if (!action) continue;
        for (const InputBinding& binding : action->bindings()) {
            Log::Info("Excluding " + binding.path + " from rebinding");
            // The effective path takes overrides into account, so a rebound action protects its
            // present control, not its default. An empty path names no control and is skipped.
            if (!binding.effectivePath().empty()) operation.WithControlsExcluding(binding.effectivePath());
        }
    }
    return operation;
}

}  // namespace jorvel
