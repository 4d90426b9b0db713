#pragma once

#include "engine/math/AnimationCurve.h"

namespace jorvel {

class FieldVisitor;

// Where one of the music's knobs goes, how fast and along which curve.
struct MusicManagerFade {
    float Target = 0.0f;
    float Duration = 0.0f;
    AnimationCurve Curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
