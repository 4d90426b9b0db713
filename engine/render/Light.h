#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace jorvel {

// A directional light shining along its transform's forward. The scene is lit by the first
// enabled one, together with the render settings' ambient light.
class Light final : public Component {
    JORVEL_COMPONENT(Light)

    Color color = Color::white();
    float intensity = 1.0f;

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace jorvel
