#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class Collider;

// Passes on every collider entering its trigger volume, unfiltered, to whoever listens.
class ColliderTrigger final : public Component {
    JORVEL_COMPONENT(ColliderTrigger)

    Event<Collider&> WhenColliderTriggerEnter;

protected:
    void OnTriggerEnter(Collider& other) override { WhenColliderTriggerEnter.Invoke(other); }
};

}  // namespace jorvel
