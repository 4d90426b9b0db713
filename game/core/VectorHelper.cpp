/*
 * Small stateless vector helpers: snapping a direction to an axis, random vectors and rounding to
 * a grid.
 */
#include "game/core/VectorHelper.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace jorvel {

Vector3 VectorHelper::AxisRound(Vector3 vector, const Transform* relativeTo) {
    // The axis is chosen in the local space of relativeTo and turned back at the end, so the
    // result follows that transform's orientation.
    if (relativeTo) vector = relativeTo->InverseTransformDirection(vector);
    const float ax = Mathf::Abs(vector.x), ay = Mathf::Abs(vector.y), az = Mathf::Abs(vector.z);
    int axis = 0;
    if (ay > ax) axis = 1;
    if (az > Mathf::Max(ax, ay)) axis = 2;
    Vector3 result;
    // Only the sign survives: (0.2, -0.9, 0.3) gives (0, -1, 0). A zero vector gives (-1, 0, 0).
    result[axis] = vector[axis] > 0.0f ? 1.0f : -1.0f;
    if (relativeTo) result = relativeTo->TransformDirection(result);
    return result;
}

Vector3 VectorHelper::RandomVector(float range) {
    const float x = Random::Range(-range, range);
    const float y = Random::Range(-range, range);
    const float z = Random::Range(-range, range);
    return {x, y, z};
}

Vector3 VectorHelper::Round(Vector3 vector, float roundTo) {
    return {Mathf::RoundToGrid(vector.x, roundTo), Mathf::RoundToGrid(vector.y, roundTo),
            Mathf::RoundToGrid(vector.z, roundTo)};
}

}  // namespace jorvel
