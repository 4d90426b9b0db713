#pragma once

#include "game/core/ActionData.h"

namespace jorvel {

class BreakableBlockActionData final : public ActionData {
public:
    BreakableBlockActionData() = default;
    explicit BreakableBlockActionData(int lastHealth) : LastHealth(lastHealth) {}

    int LastHealth = 0;
    // Health the turn took: more than one when several blocks of an arrangement struck it.
    int Hits = 1;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
