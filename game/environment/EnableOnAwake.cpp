/*
 * On waking, activates each object in its list and skips empty references, so a slot left unfilled
 * does no harm.
 */
#include "game/environment/EnableOnAwake.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(EnableOnAwake)

void EnableOnAwake::Awake() {
    for (const auto& object : _objectsToEnable)
        if (object) object->SetActive(true);
}

void EnableOnAwake::Visit(FieldVisitor& visitor) { visitor.Field("_objectsToEnable", _objectsToEnable); }

}  // namespace jorvel
