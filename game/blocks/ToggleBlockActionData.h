/*
 * Carries the state a toggle had before a hit, so that undoing the hit can restore it.
 */
#pragma once

#include "game/core/ActionData.h"

namespace jorvel {

class ToggleBlockActionData final : public ActionData {
public:
    ToggleBlockActionData() = default;
    explicit ToggleBlockActionData(bool lastActiveState) : LastActiveState(lastActiveState) {}

    bool LastActiveState = false;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
