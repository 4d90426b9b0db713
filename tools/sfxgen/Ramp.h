#pragma once

namespace jorvel {

// A value that moves from one level to another over a time; exponential ramps glide the way pitch and
// cut-off are heard, linear ones suit everything else.
struct Ramp {
    enum class Curve { Linear, Exponential };

    float from = 0.0f;
    float to = 0.0f;
    float time = 0.0f;
    Curve curve = Curve::Exponential;

    static Ramp Constant(float value) { return {value, value, 0.0f, Curve::Linear}; }

    float At(float seconds) const;
};

}  // namespace jorvel
