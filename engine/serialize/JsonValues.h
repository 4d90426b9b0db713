#pragma once

#include <optional>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/serialize/Json.h"

namespace jorvel {

// Values in the content format: finite numbers, vectors [x, y, z] (each component within the world
// extent), rotations as Euler degrees, colours [r, g, b(, a)] or "#RRGGBB(AA)",
// curves {"keys": [[time, value, inTangent, outTangent], ...]} (a tangent may be "Infinity" or
// "-Infinity", a step) and
// gradients {"colors": [[r, g, b, time], ...], "alphas": [[alpha, time], ...], "mode": "Blend"}.
class JsonValues {
public:
    // Farther than any level reaches, near enough that a float position keeps its hundredths.
    static constexpr float kWorldExtent = 100000.0f;
    // How reports describe a vector of n components.
    static std::string VectorExpectation(int components);

    static std::optional<float> ToFloat(const Json& json);
    static std::optional<int> ToInt(const Json& json);
    static std::optional<Vector2> ToVector2(const Json& json);
    static std::optional<Vector3> ToVector3(const Json& json);
    static std::optional<Vector4> ToVector4(const Json& json);
    // Euler degrees [x, y, z], or a quaternion [x, y, z, w].
    static std::optional<Quaternion> ToQuaternion(const Json& json);
    static std::optional<Color> ToColor(const Json& json);
    // Keys may also be [time, value] with flat tangents, and the key list may stand alone.
    static std::optional<AnimationCurve> ToCurve(const Json& json);
    static std::optional<Gradient> ToGradient(const Json& json);

    // Floats keep their shortest exact decimal form ("0.1", not "0.10000000149011612"); dumps
    // write non-finite values as "NaN", "Infinity" and "-Infinity".
    static Json FromFloat(float value);
    static Json FromVector(const float* components, int count);
    static Json FromVector2(Vector2 v);
    static Json FromVector3(Vector3 v);
    static Json FromVector4(Vector4 v);
    static Json FromQuaternion(Quaternion q);
    static Json FromColor(Color c);
    static Json FromCurve(const AnimationCurve& curve);
    static Json FromGradient(const Gradient& gradient);
};

}  // namespace jorvel
