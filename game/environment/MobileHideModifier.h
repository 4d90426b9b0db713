#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

// Leaves out costly or fiddly objects on phones and tablets.
class MobileHideModifier final : public Component {
    JORVEL_COMPONENT(MobileHideModifier)

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<GameObject>> ObjectsToHide;

protected:
    void Start() override;
};

}  // namespace jorvel
