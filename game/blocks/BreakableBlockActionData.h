/*
 * Holds the health a BreakableBlock had before a hit, so that its OnUndo can put it back.
 */
#pragma once

#include "game/core/ActionData.h"

namespace jorvel {

class BreakableBlockActionData final : public ActionData {
public:
    BreakableBlockActionData() = default;
    explicit BreakableBlockActionData(int lastHealth) : LastHealth(lastHealth) {}

    int LastHealth = 0;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
