#pragma once

#include <cmath>

#include "engine/physics/Bounds.h"

namespace jorvel {

// A ray with its reciprocal direction, tested against axis-aligned boxes by the slab method. Boxes
// are closed: faces count as inside, and a ray running along a face touches the box.
struct BoxRay {
    Vector3 origin;
    // Normalised.
    Vector3 direction;
    // Huge instead of infinite on zero components, so that no slab test multiplies zero by infinity.
    Vector3 inverse;

    BoxRay(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_) {
        auto reciprocal = [](float d) { return d != 0.0f ? 1.0f / d : std::copysign(1e30f, d); };
        inverse = {reciprocal(direction.x), reciprocal(direction.y), reciprocal(direction.z)};
    }

    // Where the ray enters the box, exactly: false when it misses, enters beyond limit, or the box
    // lies behind the origin or contains it.
    bool Enter(const Bounds& b, float limit, float& distance, int& axis) const {
        // Outside a closed box some axis has the origin strictly outside its slab, so a hit lies
        // ahead; a negative entry means the box is behind.
        if (b.Contains(origin)) return false;
        float enter = -Mathf::Infinity;
        float exit = limit;
        int enterAxis = 0;
        if (!Slab(0, origin.x, direction.x, inverse.x, b.min.x, b.max.x, enter, exit, enterAxis) ||
            !Slab(1, origin.y, direction.y, inverse.y, b.min.y, b.max.y, enter, exit, enterAxis) ||
            !Slab(2, origin.z, direction.z, inverse.z, b.min.z, b.max.z, enter, exit, enterAxis))
            return false;
        if (enter < 0.0f || enter > exit) return false;
        distance = enter;
        axis = enterAxis;
        return true;
    }

    // Narrows [enter, exit] to the part of the ray inside one axis's slab; false when a ray parallel to
    // the slab runs outside it.
    static bool Slab(int a, float o, float d, float inverse, float lo, float hi, float& enter, float& exit, int& enterAxis) {
        if (d == 0.0f) return o >= lo && o <= hi;
        float entry = ((d > 0.0f ? lo : hi) - o) * inverse;
        float leave = ((d > 0.0f ? hi : lo) - o) * inverse;
        if (entry > enter) {
            enter = entry;
            enterAxis = a;
        }
        if (leave < exit) exit = leave;
        return true;
    }

    // Distance at which the ray reaches the box (0 from inside), or a negative value when it misses it
    // before limit. Cheaper than Enter and never misses a box Enter would report.
    float Reach(const Bounds& b, float limit) const {
        float t1x = (b.min.x - origin.x) * inverse.x, t2x = (b.max.x - origin.x) * inverse.x;
        float t1y = (b.min.y - origin.y) * inverse.y, t2y = (b.max.y - origin.y) * inverse.y;
        float t1z = (b.min.z - origin.z) * inverse.z, t2z = (b.max.z - origin.z) * inverse.z;
        float enter = Mathf::Max(Mathf::Max(Mathf::Min(t1x, t2x), Mathf::Min(t1y, t2y)),
                                 Mathf::Max(Mathf::Min(t1z, t2z), 0.0f));
        float exit = Mathf::Min(Mathf::Min(Mathf::Max(t1x, t2x), Mathf::Max(t1y, t2y)),
                                Mathf::Min(Mathf::Max(t1z, t2z), limit));
        return enter <= exit ? enter : -1.0f;
    }
};

}  // namespace jorvel
