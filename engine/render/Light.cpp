/*
 * Lists the light with the current RenderSystem when it is enabled and takes it off again when
 * disabled; without a current system both steps do nothing.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Light)

void Light::Visit(FieldVisitor& visitor) {
    visitor.Field("color", color);
    visitor.Field("intensity", intensity);
}

void Light::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void Light::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
}

}  // namespace jorvel
