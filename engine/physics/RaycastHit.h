#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class Collider;
class FieldVisitor;
class Transform;

// What a ray struck. The collider reads as null once it is destroyed, so a hit may be kept across frames.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    // Outward face normal at the point.
    Vector3 normal;
    float distance = 0.0f;

    // The struck collider's transform; only valid while the collider exists.
    Transform& transform() const;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
