#pragma once

#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace jorvel {

class FieldVisitor;

// A number that fades: a volume or filter knob with at most one fade under way. A new fade replaces
// the old one, and a routine waiting on the old one resumes. Fades run on unscaled time, as sound
// goes on while the game clock is frozen.
class FadeableValue {
public:
    explicit FadeableValue(float value = 0.0f) : value_(value) {}
    ~FadeableValue();
    FadeableValue(const FadeableValue&) = delete;
    FadeableValue& operator=(const FadeableValue&) = delete;

    // Ease in and out from (0, 0) to (1, 1), flat at both ends: 3t² − 2t³.
    static const AnimationCurve& DefaultCurve();

    float Value() const { return value_; }
    void SetValue(float value) { value_ = value; }

    // After `delay` seconds, from wherever the value is then to `target`; without a curve (or with one
    // that has no keys), DefaultCurve.
    Routine FadeToTargetCoroutine(float target, float fadeTime, float delay, const AnimationCurve* curve = nullptr);
    Routine FadeBetweenValuesCoroutine(float start, float end, float fadeTime, float delay,
                                       const AnimationCurve* curve = nullptr);
    void SetValueDirectly(float target);
    bool IsFading() const { return _fadeSequence.IsActive(); }

    void Visit(FieldVisitor& visitor);

private:
    float value_;
    Sequence _fadeSequence;
};

}  // namespace jorvel
