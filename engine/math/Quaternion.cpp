/*
 * Builds, blends and applies rotations stored as quaternions. The constructors turn angles, axes
 * or directions into unit quaternions, and normalized() backs the direction builders and the
 * blends, removing rounding drift. The blends and Angle depend on q and -q being the same
 * rotation, so they look at the sign of the dot product first or drop it. RotateTowards combines
 * Angle with SlerpUnclamped. Applying a quaternion to a vector or reading its Euler angles assumes
 * unit length.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace jorvel {

namespace {

// Wraps into 0 up to but not including 360: -90 becomes 270 and 450 becomes 90.
float NormaliseAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // fmod of a tiny negative can round up to exactly 360.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

}  // namespace

// A vector is turned about Z first, then X, then Y. eulerAngles takes the matrix apart in this
// same order, so the two must change together.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // normalized() returns zero for an axis that is too short, and such an axis means no rotation.
    if (n.sqrMagnitude() == 0.0f) return identity();
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // Up parallel to forward: pick any right vector perpendicular to forward.
        r = Vector3::Cross(Vector3::Abs(f).x < 0.9f ? Vector3::right() : Vector3::forward(), f);
        r = Vector3::Cross(f, r).normalized();
        if (r.sqrMagnitude() == 0.0f) r = Vector3::right();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch first finds a component that is not close to zero, with s four times that
    // component, and divides the others by s. Looking along -Z with Y up gives a trace of -1 and w
    // = 0, where the first formula would divide by zero; the m11 branch yields (0, 1, 0, 0)
    // instead.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // For opposite vectors the cross product vanishes and any perpendicular axis will do. Crossing
    // with right fails when a lies along X, hence the second try with up.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // c has length sin(angle) and w is 1 + cos(angle), which points along the half-angle
    // quaternion. At 90 degrees that is a unit axis with w = 1, normalising to sin 45 and cos 45.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // A negative dot means the blend would take the long way round; negating b keeps its rotation
    // and picks the shorter arc.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Below about 3.6 degrees of rotation sin(theta) gets too small to divide by accurately, and a
    // normalised straight blend is nearly the same.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

// Cheaper than Slerp and follows the same shorter arc, but the turning speed varies along the way.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

// The dot is the cosine of half the angle, hence the doubling; the absolute value keeps the result
// within 0..180. Angles under roughly 0.16 degrees read as 0, which makes RotateTowards finish on
// its target.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // 90 degrees apart with a step of 30 gives t = 1/3. The cap at 1 prevents overshoot, while a
    // negative step turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

// Expanded form of q * v * conjugate(q), which needs just two cross products; a quaternion not of
// unit length would distort the result.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Entries of the rotation matrix R = Ry * Rx * Rz.
    float r00 = 1.0f - 2.0f * (y * y + z * z), r01 = 2.0f * (x * y - w * z);
    float r10 = 2.0f * (x * y + w * z), r11 = 1.0f - 2.0f * (x * x + z * z), r12 = 2.0f * (y * z - w * x);
    float r20 = 2.0f * (x * z - w * y), r21 = 2.0f * (y * z + w * x);
    // Pitch by atan2, which stays exact near +-90 degrees where asin of -r12 does not.
    float cosX = std::sqrt(r10 * r10 + r11 * r11);
    float ex = std::atan2(-r12, cosX);
    // Roll from row 1. Near gimbal lock it is noise, and at the lock it is folded into the yaw.
    float sinZ = 0.0f, cosZ = 1.0f;
    if (cosX > 1e-6f) {
        sinZ = r10 / cosX;
        cosZ = r11 / cosX;
    }
    float ez = std::atan2(sinZ, cosZ);
    // Yaw from R * Rz(-roll) = Ry * Rx, which stays consistent with whatever roll was read.
    float ey = std::atan2(r21 * sinZ - r20 * cosZ, r00 * cosZ - r01 * sinZ);
    // Pitch lies in -90..90 before wrapping, so -30 reads as 330. Angles need not come back as
    // given: Euler(100, 0, 0) reads as (80, 180, 180), the same rotation.
    return {NormaliseAngle(ex * Mathf::Rad2Deg), NormaliseAngle(ey * Mathf::Rad2Deg),
            NormaliseAngle(ez * Mathf::Rad2Deg)};
}

}  // namespace jorvel
