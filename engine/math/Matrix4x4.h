#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace jorvel {

// Column-major 4x4 matrix acting on column vectors, laid out as OpenGL expects.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Left-handed view space (camera looks along +Z), clip z in [-1, 1].
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float nearClip, float farClip);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip);

    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;      // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;   // affine only
    Vector3 MultiplyVector(Vector3 v) const;     // no translation
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
};

}  // namespace jorvel
