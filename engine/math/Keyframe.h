#pragma once

namespace jorvel {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite
// tangent on either side of a segment holds the left key's value until the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

}  // namespace jorvel
