#pragma once

#include "engine/core/Component.h"

namespace jorvel {

class GameObject;

// Fades a UI subtree: its alpha multiplies with the groups above it into every graphic below.
class CanvasGroup final : public Component {
    JORVEL_COMPONENT(CanvasGroup)

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the multiplication here: groups further up do not affect this subtree.
    bool ignoreParentGroups = false;

    // The alpha that the enabled groups on the object and above it give its graphics.
    static float EffectiveAlpha(const GameObject& object);
    // Applies the enabled groups on one object to the alpha inherited from above.
    static float Apply(const GameObject& object, float inherited);

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
