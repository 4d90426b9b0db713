/*
 * Evaluates a gradient by searching two separately keyed lists, one for colour and one for alpha,
 * and joining the results. SetKeys clamps, sorts and fills the lists, so Sample can rely on
 * sorted, non-empty keys. The default constructor goes through SetKeys as well, so this holds from
 * the start.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace jorvel {

namespace {

// Unlike Clamp01, sends NaN to 0 so that sorting stays well defined.
float ClampTime(float time) { return time > 0.0f ? Mathf::Min(time, 1.0f) : 0.0f; }

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    for (Key& key : keys) key.time = ClampTime(key.time);
    // Stable, so keys clamped to the same time keep their given order; two keys at one time make a
    // hard edge from the first to the last.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Keys are sorted and not empty; `read` picks the keyed quantity.
template <typename Key, typename Read>
auto Sample(const std::vector<Key>& keys, float time, Gradient::Mode mode, Read read) {
    auto next = std::lower_bound(keys.begin(), keys.end(), time,
                                 [](const Key& key, float t) { return key.time < t; });
    if (next == keys.begin()) return read(keys.front());
    if (next == keys.end()) return read(keys.back());
    // For keys at 0.2 and 0.6, time 0.3 reads the key at 0.6 in Fixed mode, while Blend mixes them
    // with t = 0.25. Past this line previous.time < time < next->time, so the divisor is above
    // zero.
    if (mode == Gradient::Mode::Fixed || next->time == time) return read(*next);
    const Key& previous = *(next - 1);
    float t = (time - previous.time) / (next->time - previous.time);
    return read(previous) + (read(*next) - read(previous)) * t;
}

}  // namespace

Gradient::Gradient() {
    SetKeys({{Color::white(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    if (colorKeys.empty()) colorKeys.push_back({Color::white(), 0.0f});
    if (alphaKeys.empty()) alphaKeys.push_back({1.0f, 0.0f});
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = ClampTime(time);
    Color rgb = Sample(colorKeys_, time, mode_, [](const ColorKey& key) { return key.color; });
    float alpha = Sample(alphaKeys_, time, mode_, [](const AlphaKey& key) { return key.alpha; });
    // The alpha blended along with the colour keys is discarded here.
    return rgb.WithAlpha(alpha);
}

}  // namespace jorvel
