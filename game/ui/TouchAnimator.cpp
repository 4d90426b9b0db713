#include "game/ui/TouchAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TouchAnimator)

namespace {
constexpr float kCaptionFadeSeconds = 0.2f;
}  // namespace

void TouchAnimator::Start() {
    SetCaptionAlpha(AlwaysShowText ? 1.0f : 0.0f);
    if (TouchImage)
        StartRoutine(StrokeLoop(TouchImage->transform(), TouchImageOffsetMovement, TouchImageOffsetScale, TouchImageOffsetRotate));
    if (TouchText)
        StartRoutine(StrokeLoop(TouchText->transform(), TouchTextOffsetMovement, TouchTextOffsetScale, TouchTextOffsetRotate));
    if (!AlwaysShowText && TouchText) StartRoutine(CaptionLoop());
}

void TouchAnimator::SetCaptionAlpha(float alpha) {
    if (TouchText) TouchText->color.a = alpha;
}

Routine TouchAnimator::StrokeLoop(Transform& transform, Vector3 movement, Vector3 scale, float roll) {
    const Pose rest{transform.localPosition(), transform.localScale(), transform.localEulerAngles()};
    const Pose reached{rest.position + movement, rest.scale + scale, rest.euler + Vector3(0.0f, 0.0f, roll)};
    // A zero-length loop would never yield.
    const bool yields = TargetDuration > 0.0f || RewindDuration > 0.0f;
    for (;;) {
        co_await Stroke(transform, rest, reached, TargetDuration, TargetAnimationCurve);
        co_await Stroke(transform, reached, rest, RewindDuration, RewindAnimationCurve);
        if (!yields) co_await NextFrame{};
    }
}

Routine TouchAnimator::Stroke(Transform& transform, Pose from, Pose to, float duration, const AnimationCurve& curve) {
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::deltaTime()) {
        const float t = curve.Evaluate(elapsed / duration);
        transform.SetLocalPosition(Vector3::LerpUnclamped(from.position, to.position, t));
        transform.SetLocalScale(Vector3::LerpUnclamped(from.scale, to.scale, t));
        transform.SetLocalEulerAngles(Vector3::LerpUnclamped(from.euler, to.euler, t));
        co_await NextFrame{};
    }
    transform.SetLocalPosition(to.position);
    transform.SetLocalScale(to.scale);
    transform.SetLocalEulerAngles(to.euler);
}

Routine TouchAnimator::FadeCaption(float alpha) {
    const float from = TouchText ? TouchText->color.a : alpha;
    for (float elapsed = 0.0f; elapsed < kCaptionFadeSeconds; elapsed += Time::deltaTime()) {
        SetCaptionAlpha(Mathf::Lerp(from, alpha, elapsed / kCaptionFadeSeconds));
        co_await NextFrame{};
    }
    SetCaptionAlpha(alpha);
}

Routine TouchAnimator::CaptionLoop() {
    const float rest = TargetDuration + RewindDuration - (WhenToShowText + 2.0f * kCaptionFadeSeconds + DurationToShowText);
    for (;;) {
        co_await Seconds{WhenToShowText};
        co_await FadeCaption(1.0f);
        co_await Seconds{DurationToShowText};
        co_await FadeCaption(0.0f);
        co_await Seconds{rest > 0.0f ? rest : 0.0f};
    }
}

void TouchAnimator::Visit(FieldVisitor& visitor) {
    visitor.Field("TouchImage", TouchImage);
    visitor.Field("TouchImageOffsetMovement", TouchImageOffsetMovement);
    visitor.Field("TouchImageOffsetScale", TouchImageOffsetScale);
    visitor.Field("TouchImageOffsetRotate", TouchImageOffsetRotate);
    visitor.Field("TouchText", TouchText);
    visitor.Field("Text", Text);
    visitor.Field("TouchTextOffsetMovement", TouchTextOffsetMovement);
    visitor.Field("TouchTextOffsetScale", TouchTextOffsetScale);
    visitor.Field("TouchTextOffsetRotate", TouchTextOffsetRotate);
    visitor.Field("WhenToShowText", WhenToShowText);
    visitor.Field("DurationToShowText", DurationToShowText);
    visitor.Field("AlwaysShowText", AlwaysShowText);
    visitor.Field("TargetDuration", TargetDuration);
    visitor.Field("RewindDuration", RewindDuration);
    visitor.Field("TargetAnimationCurve", TargetAnimationCurve);
    visitor.Field("RewindAnimationCurve", RewindAnimationCurve);
}

}  // namespace jorvel
