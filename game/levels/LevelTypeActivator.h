#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// Switches on the scenery of the current level's world.
class LevelTypeActivator final : public Component {
    JORVEL_COMPONENT(LevelTypeActivator)

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _mountainContent;
    Ref<GameObject> _forestContent;
    Ref<GameObject> _desertContent;

protected:
    void Start() override;
};

}  // namespace jorvel
