#pragma once

#include <array>

#include "engine/math/Vector3.h"

namespace jorvel {

class Transform;

struct VectorHelper {
    // Every loop over all six directions walks them in this order.
    static constexpr std::array<Vector3, 6> AllAxis = {Vector3::up(),    Vector3::down(),    Vector3::left(),
                                                       Vector3::right(), Vector3::forward(), Vector3::back()};

    // The unit axis closest in direction to vector; ties go to x, then y, then z.
    static Vector3 AxisRound(Vector3 vector, const Transform* relativeTo = nullptr);
    static Vector3 RandomVector(float range);
    // Each component to the nearest multiple of roundTo, halves to even.
    static Vector3 Round(Vector3 vector, float roundTo);
};

}  // namespace jorvel
