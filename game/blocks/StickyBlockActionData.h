#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/ActionData.h"

namespace jorvel {

class Player;

enum class StickyBlockActionEventType { Attach = 0, Detach = 1 };

class StickyBlockActionData final : public ActionData {
public:
    Ref<jorvel::Player> PlayerAttachedTo;
    StickyBlockActionEventType EventType = StickyBlockActionEventType::Attach;
    Vector3 OffsetPositionAtEvent;
    // Where the block stood just before the event: undoing an attach puts it back there.
    Vector3 PositionBeforeEvent;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
