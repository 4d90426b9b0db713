#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class Image;
class Text;

// Loops a touch hint: the finger picture and its caption stroke forward and back again, and unless
// the caption always shows it fades in and out once per stroke, in step with the picture.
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

private:
    struct Pose {
        Vector3 position;
        Vector3 scale;
        Vector3 euler;
    };

    Routine StrokeLoop(Transform& transform, Vector3 movement, Vector3 scale, float roll);
    Routine Stroke(Transform& transform, Pose from, Pose to, float duration, const AnimationCurve& curve);
    Routine CaptionLoop();
    Routine FadeCaption(float alpha);
    void SetCaptionAlpha(float alpha);
};

}  // namespace jorvel
