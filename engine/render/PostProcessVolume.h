#pragma once

#include "engine/core/Component.h"
#include "engine/render/ColorAdjustments.h"
#include "engine/render/LensDistortion.h"

namespace jorvel {

// Screen-wide effects over the whole picture. The first enabled volume is applied; the game
// finds its volume by the tag "PrimaryGlobalVolume" and changes the overrides in place (each
// takes effect while its `active` is set).
class PostProcessVolume final : public Component {
    JORVEL_COMPONENT(PostProcessVolume)

    ColorAdjustments colorAdjustments;
    LensDistortion lensDistortion;

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace jorvel
