/*
 * Moves one number over time with a tween that writes value_ through a captured this. A new fade,
 * a direct set and the destructor each kill the running sequence first, so that an old tween
 * neither overwrites the newer value nor writes into a destroyed object.
 */
#include "game/audio/FadeableValue.h"

#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"

namespace jorvel {

FadeableValue::~FadeableValue() { _fadeSequence.Kill(); }

const AnimationCurve& FadeableValue::DefaultCurve() {
    static const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return curve;
}

Routine FadeableValue::FadeToTargetCoroutine(float target, float fadeTime, float delay, const AnimationCurve* curve) {
    _fadeSequence.Kill();
    Sequence fade = Tweens::CreateSequence();
    fade.AppendInterval(delay > 0.0f ? delay : 0.0f);
    fade.Append(Tweens::To([this] { return value_; }, [this](float value) { value_ = value; }, target,
                           fadeTime > 0.0f ? fadeTime : 0.0f)
                    .SetEase(curve && curve->length() > 0 ? *curve : DefaultCurve()));
    fade.SetUpdate(true);
    _fadeSequence = fade;
    co_await fade.WaitForCompletion();
}

Routine FadeableValue::FadeBetweenValuesCoroutine(float start, float end, float fadeTime, float delay,
                                                  const AnimationCurve* curve) {
    // The start value holds during the delay: from 0 to 1 with a delay of 2, the value stays at 0
    // for two seconds and then rises.
    _fadeSequence.Kill();
    value_ = start;
    co_await FadeToTargetCoroutine(end, fadeTime, delay, curve);
}

void FadeableValue::SetValueDirectly(float target) {
    _fadeSequence.Kill();
    value_ = target;
}

void FadeableValue::Visit(FieldVisitor& visitor) {
    visitor.Field("Value", value_);
    bool fading = IsFading();
    visitor.Field("_fadeSequence", fading);
}

}  // namespace jorvel
