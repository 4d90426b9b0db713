/*
 * Records an action's started, performed and canceled callbacks in the order they arrive, and
 * fixes the frame length by which tests step the engine. A log is built before input is simulated,
 * the engine is stepped, and the phase names are then taken and compared.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSource.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"

namespace jorvel::testing {

// Writes down every callback of an action as "started", "performed" or "canceled", with the value.
class PhaseLog {
public:
    // The lambdas capture this, so the log must stay at the address where it was built while its
    // connections live.
    explicit PhaseLog(InputAction& action) {
        connections_.emplace_back(action.started.Connect([this](const auto& c) { Add("started", c); }));
        connections_.emplace_back(action.performed.Connect([this](const auto& c) { Add("performed", c); }));
        connections_.emplace_back(action.canceled.Connect([this](const auto& c) { Add("canceled", c); }));
    }
    // Leaves the list of names empty, so each call reports only what came since the one before;
    // values_ is not cleared.
    std::vector<std::string> Take() { return std::exchange(phases_, {}); }
    const InputAction::CallbackContext& last() const { return last_; }
    const std::vector<Vector2>& values() const { return values_; }

private:
    void Add(const char* phase, const InputAction::CallbackContext& context) {
        phases_.push_back(phase);
        values_.push_back(context.value);
        last_ = context;
    }
    std::vector<std::string> phases_;
    std::vector<Vector2> values_;
    InputAction::CallbackContext last_;
    // As the last member it is destroyed first, before the vectors its callbacks write to.
    std::vector<ScopedConnection> connections_;
};

using Phases = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;

}  // namespace jorvel::testing
