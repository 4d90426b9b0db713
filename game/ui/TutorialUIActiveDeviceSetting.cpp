/*
 * Passes a control scheme's name and its key-mapping object to a field visitor.
 */
#include "game/ui/TutorialUIActiveDeviceSetting.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void TutorialUIActiveDeviceSetting::Visit(FieldVisitor& visitor) {
    visitor.Field("Device", Device);
    visitor.Field("KeyMappingContainer", KeyMappingContainer);
}

}  // namespace jorvel
