/*
 * At start on a mobile platform, multiplies the object's existing local scale instead of replacing
 * it: a scale of 2 with ScaleMultiplier 0.5 becomes 1.
 */
#include "game/environment/MobileScaleModifier.h"

#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MobileScaleModifier)

void MobileScaleModifier::Start() {
    if (Application::isMobilePlatform()) transform().SetLocalScale(transform().localScale() * ScaleMultiplier);
}

void MobileScaleModifier::Visit(FieldVisitor& visitor) { visitor.Field("ScaleMultiplier", ScaleMultiplier); }

}  // namespace jorvel
