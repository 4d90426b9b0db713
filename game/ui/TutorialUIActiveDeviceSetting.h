#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace jorvel {

class FieldVisitor;
class GameObject;

// The key-mapping view a tutorial panel shows for one control scheme.
struct TutorialUIActiveDeviceSetting {
    std::string Device;
    Ref<GameObject> KeyMappingContainer;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
