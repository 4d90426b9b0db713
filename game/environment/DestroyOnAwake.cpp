/*
 * Destroys the objects listed in _objectsToDelete as soon as this component awakes, skipping empty
 * entries; an empty list does nothing.
 */
#include "game/environment/DestroyOnAwake.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DestroyOnAwake)

void DestroyOnAwake::Awake() {
    for (const auto& object : _objectsToDelete)
        if (object) Object::Destroy(*object);
}

void DestroyOnAwake::Visit(FieldVisitor& visitor) { visitor.Field("_objectsToDelete", _objectsToDelete); }

}  // namespace jorvel
