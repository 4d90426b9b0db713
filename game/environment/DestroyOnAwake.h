#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

// Removes authoring helpers from the running scene.
class DestroyOnAwake final : public Component {
    JORVEL_COMPONENT(DestroyOnAwake)

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<GameObject>> _objectsToDelete;

protected:
    void Awake() override;
};

}  // namespace jorvel
