/*
 * Keeps a curve's keys in time order and reads it by finding the two keys around a time and
 * blending them with a cubic. The constructor sorts and AddKey inserts in place, which keeps the
 * order that the binary searches in Evaluate and AddKey rely on. The factories only choose values
 * and tangents for two keys, then go through that same constructor.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace jorvel {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Tangents are slopes per unit of time, so each is scaled by the span. A non-finite tangent on
// either side turns the segment into a step that holds from.value. Evaluate passes keys with
// from.time <= time < to.time, so span is above zero.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    float span = to.time - from.time;
    float s = (time - from.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * from.value + h10 * from.outTangent * span + h01 * to.value + h11 * to.inTangent * span;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A key without a finite time has no place on the curve and would break the ordering.
    std::erase_if(keys_, [](const Keyframe& key) { return !std::isfinite(key.time); });
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero; with slope 0 both keys stay and the curve jumps from
    // valueStart to valueEnd there.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written so that a NaN time reads the first key rather than garbage.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The end tests above leave next with a key on both sides. With key times 0, 1, 1, 2, a time
    // of 1 finds the key at 2, so the segment starts from the later of the two equal keys.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, 0, 0}, EarlierThan);
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    if (!std::isfinite(key.time)) return -1;
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    // lower_bound stops at the first key not earlier than the new one, so this one comparison
    // finds a duplicate.
    if (at != keys_.end() && at->time == key.time) return -1;
    auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

}  // namespace jorvel
