#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class Image;
class Text;

// Loops a touch hint: the finger picture and its caption stroke forward and back again, and unless
// the caption always shows it fades in and out once per stroke. Both follow one clock, so they stay
// in step however long the hint runs.
class TouchAnimator final : public Component {
    JORVEL_COMPONENT(TouchAnimator)

    void Visit(FieldVisitor& visitor) override;

    Ref<Image> TouchImage;
    Vector3 TouchImageOffsetMovement;
    Vector3 TouchImageOffsetScale;
    float TouchImageOffsetRotate = 0.0f;
    Ref<jorvel::Text> TouchText;
    std::string Text = "SWIPE!";
    Vector3 TouchTextOffsetMovement;
    Vector3 TouchTextOffsetScale;
    float TouchTextOffsetRotate = 0.0f;
    float WhenToShowText = 0.0f;
    float DurationToShowText = 0.0f;
    bool AlwaysShowText = false;
    float TargetDuration = 1.0f;
    float RewindDuration = 1.0f;
    AnimationCurve TargetAnimationCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve RewindAnimationCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    void Start() override;
    void Update() override;

private:
    struct Pose {
        Vector3 position;
        Vector3 scale;
        Vector3 euler;
    };
    struct Stroke {
        Ref<Transform> transform;
        Pose rest;
        Pose reached;
    };

    static Stroke StrokeOf(Transform& transform, Vector3 movement, Vector3 scale, float roll);
    // 0 at rest, 1 at the end of the forward stroke.
    float StrokeAmount(float time) const;
    float CaptionAlpha(float time) const;
    void SetCaptionAlpha(float alpha);

    std::vector<Stroke> strokes_;
    float elapsed_ = 0.0f;
};

}  // namespace jorvel
