#pragma once

#include <vector>

#include "engine/math/Keyframe.h"

namespace jorvel {

// Keyframed cubic Hermite curve, held flat at its end keys' values outside them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys sharing a time keep their given order. Keys whose time is
    // not finite are dropped.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys; the single key's value with one key.
    float Evaluate(float time) const;
    // Index of the inserted key, or -1 (and no change) when a key already sits at that time or
    // the time is not finite.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace jorvel
