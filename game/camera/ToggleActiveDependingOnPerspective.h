#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/camera/Perspective.h"

namespace jorvel {

// Shows a scene object only in one of the two view modes.
class ToggleActiveDependingOnPerspective final : public Component {
    JORVEL_COMPONENT(ToggleActiveDependingOnPerspective)

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _gameObjectEffected;
    bool _showIf2D = true;

protected:
    void Start() override;

private:
    void Apply(Perspective::Mode mode);

    ScopedConnection perspectiveChanged_;
};

}  // namespace jorvel
