/*
 * Writes vectors, quaternions and colours as their components, so that a failed comparison in a
 * test shows numbers. The functions are inline because several test sources include them, and
 * ordinary definitions would clash when linked.
 */
#pragma once

#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

// Readable failure messages; GoogleTest finds these by argument-dependent lookup.
namespace jorvel {

inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) { *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }

}  // namespace jorvel
