#pragma once

#include <vector>

#include "engine/input/InputActionReference.h"

namespace jorvel {

class RebindingOperation;

class JorvelInputActionRebindingExtensions {
public:
    // Keeps the controls bound to any of these actions out of a rebind.
    static RebindingOperation& WithExcludingInputActions(RebindingOperation& operation,
                                                         const std::vector<InputActionReference>& inputActions);
};

}  // namespace jorvel
