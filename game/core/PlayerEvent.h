#pragma once

#include <vector>

#include "game/core/ActionEvent.h"

namespace jorvel {

// One turn: every change one move caused, in recording order.
class PlayerEvent {
public:
    std::vector<ActionEvent> ActionEvents;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
