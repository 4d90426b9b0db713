/*
 * Checks the panels that open by themselves, after a set time or while a tracked object is near a
 * point, and the looping finger stroke of the touch hint. The tests set the components' fields
 * first, then call Begin, and move time on in small amounts before they read visibility, position
 * or colour. Most expected values follow from the fields set in the test, while the last one
 * builds its hint from a JSON prefab and relies on the component's default durations.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/TouchAnimator.h"
#include "game/ui/TutorialUIAutoShowLocation.h"
#include "game/ui/TutorialUIAutoShowTime.h"
#include "tests/game/tutorials/TutorialLevel.h"

namespace jorvel::test {
namespace {

TEST(AutoShowHint, ShowsAFixedTimeAfterTheSceneStarts) {
    TutorialLevel level;
    TutorialUI& panel = level.Panel("Timed");
    panel.gameObject().AddComponent<TutorialUIAutoShowTime>()._timeUntilVisible = 2.0f;
    level.Begin();
    // The two reads fall at 1.9 and 2.1 seconds, a tenth either side of the limit, so the length
    // of a frame does not decide the result.
    level.Advance(1.9);
    EXPECT_FALSE(panel.IsVisible());
    level.Advance(0.2);
    EXPECT_TRUE(panel.IsVisible());
}

TEST(AutoShowHint, ShowsWhileTheTrackedObjectIsInsideItsSphereAndStaysHiddenWithoutOne) {
    TutorialLevel level;
    TutorialUI& panel = level.Panel("Placed");
    auto& placed = panel.gameObject().AddComponent<TutorialUIAutoShowLocation>();
    // With radius 2 around z = 5 the sphere covers z = 3 to 7 on the axis. The positions below lie
    // at distances of 2, 2.1 and 1, so the edge itself counts as inside.
    placed._radiusPoint = {0, 0, 5};
    placed._radiusSize = 2.0f;
    GameObject& tracked = GameObject::Create("Tracked");
    level.Begin();
    level.Step();
    EXPECT_FALSE(panel.IsVisible()) << "nothing tracked";

    placed._objectTracking = &tracked.transform();
    tracked.transform().SetPosition({0, 0, 3});  // exactly on the sphere
    level.Step();
    EXPECT_TRUE(panel.IsVisible());
    tracked.transform().SetPosition({0, 0, 2.9f});
    level.Step();
    EXPECT_FALSE(panel.IsVisible());
    tracked.transform().SetPosition({1, 0, 5});
    level.Step();
    EXPECT_TRUE(panel.IsVisible());
    // The tracking field is not cleared here, so the panel has to hide because the object is gone
    // and not because it was told to.
    Object::Destroy(tracked);
    level.Step(2);
    EXPECT_FALSE(panel.IsVisible()) << "the tracked object is gone";
}

TEST(TouchHint, StrokesOutAndBackAndShowsItsCaptionOnceAPeriodInStep) {
    TutorialLevel level;
    GameObject& hint = GameObject::Create("TouchHint");
    auto& animator = hint.AddComponent<TouchAnimator>();
    GameObject& finger = GameObject::Create("Finger");
    finger.transform().SetLocalPosition({10, 0, 0});
    animator.TouchImage = &finger.AddComponent<Image>();
    animator.TouchText = &GameObject::Create("Caption").AddComponent<Text>();
    animator.TouchImageOffsetMovement = {100, 0, 0};
    animator.TouchImageOffsetRotate = 30.0f;
    animator.TargetDuration = 1.0f;
    animator.RewindDuration = 1.0f;
    animator.TargetAnimationCurve = animator.RewindAnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // The caption is due from 0.5 to 1.1 seconds of each period, so it stays up across the turn
    // from forward to return stroke.
    animator.WhenToShowText = 0.5f;
    animator.DurationToShowText = 0.6f;
    level.Begin();
    auto captionAlpha = [&] { return animator.TouchText->color.a; };
    const auto fingerX = [&] { return finger.transform().localPosition().x; };

    // The steps in one pass add up to 2.0 seconds, one forward and one return stroke, so every
    // pass begins at the same phase and drift would show by the third. At 0.4 seconds the finger
    // is at 10 + 0.4 * 100 = 50, at 1.0 at 110 and at 2.0 back at 10.
    for (int period = 0; period < 3; ++period) {
        SCOPED_TRACE("period " + std::to_string(period));
        level.Advance(0.4);
        EXPECT_EQ(captionAlpha(), 0.0f);
        EXPECT_NEAR(fingerX(), 50.0f, 3.0f);
        level.Advance(0.5);
        EXPECT_EQ(captionAlpha(), 1.0f);
        level.Advance(0.1);
        EXPECT_NEAR(fingerX(), 110.0f, 2.0f) << "the end of the forward stroke";
        // DeltaAngle compares the short way round, so an angle given as a full turn more or less
        // would still match.
        EXPECT_NEAR(Mathf::DeltaAngle(0.0f, finger.transform().localEulerAngles().z), 30.0f, 1.0f);
        level.Advance(0.5);
        EXPECT_EQ(captionAlpha(), 0.0f);
        level.Advance(0.5);
        EXPECT_NEAR(fingerX(), 10.0f, 2.0f) << "back where it started";
    }

    finger.SetActive(false);
    // An unchanged version after half a second shows that the animator did not write to the hidden
    // finger's transform.
    const unsigned long long version = Transform::GlobalVersion();
    level.Advance(0.5);
    EXPECT_EQ(Transform::GlobalVersion(), version) << "a hidden finger is left alone";
    finger.SetActive(true);
    // Half a second hidden and half a second shown make 1.0 second of the fourth period, the end
    // of the forward stroke. The clock therefore has to run on while the finger is hidden.
    level.Advance(0.5);
    EXPECT_NEAR(fingerX(), 110.0f, 2.0f) << "and shows in step again";
}

TEST(TouchHint, AFingerOnACanvasStrokesFromWhereItsLayoutPutsIt) {
    TutorialLevel level;
    // Loaded as content is, so the layout has not placed the finger yet when the hint starts.
    const Prefab hint(std::make_shared<Json>(Json::parse(R"({
        "name": "Overlay",
        "components": [ { "type": "Canvas" }, { "type": "RectTransform" },
            { "type": "TouchAnimator", "TouchImage": "./Finger", "TouchImageOffsetMovement": [140, 0, 0],
              "AlwaysShowText": true } ],
        "children": [ { "name": "Finger", "components": [
            { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [-70, 90],
              "sizeDelta": [56, 56] },
            { "type": "Image" } ] } ]
    })")), "test hint", "Overlay");
    GameObject& overlay = Instantiate(hint);
    RectTransform& rect = *overlay.transform().children().front()->gameObject().GetComponent<RectTransform>();
    level.Begin();
    level.Advance(2.0);  // a whole forward and return stroke
    EXPECT_NEAR(rect.anchoredPosition().x, -70.0f, 1.0f);
    EXPECT_NEAR(rect.anchoredPosition().y, 90.0f, 1e-3f);
    // One more forward stroke takes the finger from -70 to -70 + 140 = 70, measured from the place
    // its layout gave it.
    level.Advance(1.0);
    EXPECT_NEAR(rect.anchoredPosition().x, 70.0f, 1.0f);
}

}  // namespace
}  // namespace jorvel::test
