#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace jorvel {

class Prefab;

// Every scene carries one: makes the run-wide manager object from its template unless one is there.
class PersistentManagerSpawner final : public Component {
    JORVEL_COMPONENT(PersistentManagerSpawner)

    void Visit(FieldVisitor& visitor) override;

    std::shared_ptr<Prefab> _managerPrefab;

protected:
    void Awake() override;
};

}  // namespace jorvel
