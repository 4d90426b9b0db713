#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace jorvel {

// Colour over normalised time 0..1, with colour and alpha keyed separately.
class Gradient {
public:
    enum class Mode { Blend, Fixed };

    // Only the colour's rgb is used; alpha comes from the alpha keys.
    struct ColorKey {
        Color color;
        float time = 0.0f;
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
        bool operator==(const AlphaKey&) const = default;
    };

    // Opaque white everywhere.
    Gradient();

    // Key times are clamped to 0..1 and sorted. An empty list reads as opaque white.
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }

    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }

    // Time is clamped to 0..1. Blend interpolates linearly between neighbouring keys; Fixed
    // shows each key's value from the previous key up to and including its own time.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<ColorKey> colorKeys_;
    std::vector<AlphaKey> alphaKeys_;
    Mode mode_ = Mode::Blend;
};

}  // namespace jorvel
