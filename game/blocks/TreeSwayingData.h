#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace jorvel {

class FieldVisitor;
class GameObject;

// One sway of a decorative tree.
struct TreeSwayingData {
    Ref<GameObject> Tree;
    float Duration = 0.0f;
    float Stiffness = 0.0f;
    Quaternion StartRotation;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
