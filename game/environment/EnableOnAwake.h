#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

// Switches on objects that are kept off while a scene is authored.
class EnableOnAwake final : public Component {
    JORVEL_COMPONENT(EnableOnAwake)

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<GameObject>> _objectsToEnable;

protected:
    void Awake() override;
};

}  // namespace jorvel
