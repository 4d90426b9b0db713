#pragma once

#include "engine/math/Vector3.h"

namespace jorvel {

// A half-line; the direction is normalised on construction.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace jorvel
