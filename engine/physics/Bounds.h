#pragma once

#include "engine/math/Vector3.h"

namespace jorvel {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds FromCenterSize(Vector3 center, Vector3 size) {
        Vector3 half = Vector3::Abs(size) * 0.5f;
        return {center - half, center + half};
    }

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return (max - min) * 0.5f; }

    // Faces count as inside.
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // Boxes that only touch along a face do not intersect.
    bool Intersects(const Bounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
               o.min.z < max.z;
    }
};

}  // namespace jorvel
