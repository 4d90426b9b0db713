/*
 * At start, deactivates the listed objects if the platform is mobile; elsewhere they keep the
 * state they had. Empty entries in the list are skipped.
 */
#include "game/environment/MobileHideModifier.h"

#include "engine/platform/Application.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(MobileHideModifier)

void MobileHideModifier::Start() {
    if (!Application::isMobilePlatform()) return;
    for (const auto& object : ObjectsToHide)
        if (object) object->SetActive(false);
}

void MobileHideModifier::Visit(FieldVisitor& visitor) { visitor.Field("ObjectsToHide", ObjectsToHide); }

}  // namespace jorvel
