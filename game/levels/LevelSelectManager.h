#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// One per hub scene: counts the completion ticks played in this visit, so that each sounds higher.
// Leaving the hub drops whatever the queue still holds.
class LevelSelectManager final : public Component {
    JORVEL_COMPONENT(LevelSelectManager)

    void Visit(FieldVisitor& visitor) override;

    int NumberOfCompletedLevels = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Completions of levels that have no block in this hub: nothing here would ever play them, and
    // an unplayed head holds up every event behind it.
    static void DropUnclaimedEvents();
};

}  // namespace jorvel
