/*
 * Plays a looping hint by blending the picture's and the caption's transforms between a rest pose
 * and an offset pose. Start records both poses once; Update then advances a clock, wraps it into
 * one period, turns that time into a blend amount and applies it to each stroke. The caption's
 * alpha follows the same wrapped time unless it is set to stay visible.
 */
#include "game/ui/TouchAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TouchAnimator)

namespace {
constexpr float kCaptionFadeSeconds = 0.2f;
}  // namespace

void TouchAnimator::Start() {
    SetCaptionAlpha(AlwaysShowText ? 1.0f : 0.0f);
    if (TouchImage)
        strokes_.push_back(StrokeOf(TouchImage->transform(), TouchImageOffsetMovement, TouchImageOffsetScale, TouchImageOffsetRotate));
    if (TouchText)
        strokes_.push_back(StrokeOf(TouchText->transform(), TouchTextOffsetMovement, TouchTextOffsetScale, TouchTextOffsetRotate));
}

TouchAnimator::Stroke TouchAnimator::StrokeOf(Transform& transform, Vector3 movement, Vector3 scale, float roll) {
    // A rect transform places its object lazily; reading its position settles it first.
    if (auto* rect = transform.gameObject().GetComponent<RectTransform>()) rect->anchoredPosition();
    const Pose rest{transform.localPosition(), transform.localScale(), transform.localEulerAngles()};
    // Offsets are added to the rest pose, scale included: a rest scale of 1 with an offset of 0.2
    // reaches 1.2, and a zero offset changes nothing.
    return {&transform, rest, {rest.position + movement, rest.scale + scale, rest.euler + Vector3(0.0f, 0.0f, roll)}};
}

void TouchAnimator::Update() {
    elapsed_ += Time::deltaTime();
    const float period = TargetDuration + RewindDuration;
    // With 1 second forward and 1 second back, a clock of 2.5 wraps to 0.5. Without a positive
    // period there is nothing to wrap into, so the time stays at 0.
    const float time = period > 0.0f ? Mathf::Repeat(elapsed_, period) : 0.0f;
    const float amount = StrokeAmount(time);
    for (const Stroke& stroke : strokes_) {
        // A hidden hint keeps its clock but leaves its transforms alone.
        if (!stroke.transform || !stroke.transform->gameObject().activeInHierarchy()) continue;
        // The blend is unclamped, so a curve that rises above 1 overshoots the reached pose
        // instead of stopping there.
        stroke.transform->SetLocalPosition(Vector3::LerpUnclamped(stroke.rest.position, stroke.reached.position, amount));
        stroke.transform->SetLocalScale(Vector3::LerpUnclamped(stroke.rest.scale, stroke.reached.scale, amount));
        stroke.transform->SetLocalEulerAngles(Vector3::LerpUnclamped(stroke.rest.euler, stroke.reached.euler, amount));
    }
    if (!AlwaysShowText) SetCaptionAlpha(CaptionAlpha(time));
}

float TouchAnimator::StrokeAmount(float time) const {
    // The wrapped time is not negative, so passing this test also means that TargetDuration is
    // above zero and can be divided by.
    if (time < TargetDuration) return TargetAnimationCurve.Evaluate(time / TargetDuration);
    if (RewindDuration <= 0.0f) return 0.0f;
    // The curve is subtracted from 1, so one that rises from 0 to 1 brings the strokes back from
    // reached to rest.
    return 1.0f - RewindAnimationCurve.Evaluate((time - TargetDuration) / RewindDuration);
}

float TouchAnimator::CaptionAlpha(float time) const {
    // With WhenToShowText at 0.5 and DurationToShowText at 1, alpha rises from 0.5 to 0.7 seconds,
    // holds at 1 until 1.7 and is back to 0 at 1.9.
    const float fadedIn = WhenToShowText + kCaptionFadeSeconds;
    const float fadingOut = fadedIn + DurationToShowText;
    if (time < WhenToShowText) return 0.0f;
    if (time < fadedIn) return (time - WhenToShowText) / kCaptionFadeSeconds;
    if (time < fadingOut) return 1.0f;
    return Mathf::Clamp01(1.0f - (time - fadingOut) / kCaptionFadeSeconds);
}

void TouchAnimator::SetCaptionAlpha(float alpha) {
    if (TouchText) TouchText->color.a = alpha;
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
