#pragma once

#include "engine/core/Component.h"
#include "game/levels/WorldType.h"

namespace jorvel {

// Switches on the scenery of the world the player is in (background shapes, drifting objects); the
// others stay off, so their spawners never spawn.
class WorldDressing final : public Component {
    JORVEL_COMPONENT(WorldDressing)

    // The world of the active scene as the world tracker sees it; Other without one.
    static WorldType CurrentWorld();
    Ref<GameObject> DressingFor(WorldType world) const;

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _mountainDressing;
    Ref<GameObject> _forestDressing;
    Ref<GameObject> _desertDressing;
    Ref<GameObject> _ascendDressing;
    Ref<GameObject> _descendDressing;
    Ref<GameObject> _otherDressing;

protected:
    void Start() override;
};

}  // namespace jorvel
