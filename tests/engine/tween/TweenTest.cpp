/*
 * Checks single tweens from creation to their end: easing, delay, loops, pausing, killing and
 * awaiting. Most tests drive a plain float through getter and setter lambdas and step the engine
 * by a tenth of a second, so a one-second tween takes ten frames. A Tween is a handle that may
 * outlive what it refers to; calls on it then have no effect. Logged adds callbacks that record
 * how a tween ended, and the tests compare their order: completion first, then kill.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace jorvel::test {
namespace {

using Lines = std::vector<std::string>;

// A float and a tween of it, stepped in frames of a tenth of a second.
struct Fixture {
    // The engine has to exist before a tween is made, since its frames are what move the tweens
    // on.
    Engine engine;
    float value = 0.0f;
    Lines log;

    Tween To(float end, float duration) {
        // The tween reads and writes the fixture's value through this pointer, so two live tweens
        // from one fixture write to the same float.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
    Tween Logged(Tween tween, const std::string& name) {
        // Both callbacks are set here, so a later OnComplete or OnKill on the same tween may take
        // the place of the logging.
        return tween.OnComplete([this, name] { log.push_back(name + " complete"); })
            .OnKill([this, name] { log.push_back(name + " kill"); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1);
    }
};

TEST(Tween, MovesAlongItsEaseAndCompletesOnTime) {
    Fixture f;
    int updates = 0;
    Tween t = f.Logged(f.To(10, 1).OnUpdate([&] { ++updates; }), "t");
    f.Frames(4);
    EXPECT_NEAR(f.value, 4.0f, 1e-4f);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.4f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    f.Frames(6);
    EXPECT_EQ(f.value, 10.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(t.ElapsedPercentage(), 1.0f);
    // There is one update per frame, the finishing frame included, and none once the tween is
    // over.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(f.log, (Lines{"t complete", "t kill"}));
    f.Frames(2);
    EXPECT_EQ(updates, 10);

    Tween eased = f.To(0, 1).SetEase(Ease::InQuad);
    f.Frames(5);
    // InQuad at half time has covered 0.25 of the way from 10 to 0, which leaves 7.5.
    EXPECT_NEAR(f.value, 10.0f * (1 - 0.25f), 1e-3f);
    Tween curved = f.To(100, 1).SetEase(AnimationCurve::Linear(0, 0, 1, 1));
    // The older tween is ended because both would write to the same value. The new one has not run
    // yet, so it takes its start from the 0 set below: half of 100 is 50, where a start of 7.5
    // would give 53.75.
    eased.Kill();
    f.value = 0;
    f.Frames(5);
    EXPECT_NEAR(f.value, 50.0f, 1e-2f) << "an authored curve eases the tween";
    EXPECT_TRUE(curved.IsActive());
}

TEST(Tween, StartValueIsReadWhenTheDelayIsOver) {
    Fixture f;
    Tween t = f.To(10, 1).SetDelay(0.5f);
    f.Frames(3);
    EXPECT_EQ(f.value, 0.0f);
    // Something else sets the value during the delay; the tween starts from there.
    f.value = 5.0f;
    f.Frames(2);
    EXPECT_EQ(f.value, 5.0f);
    f.Frames(5);
    // Half a second after the delay the tween is half way from 5 to 10. A start read at creation
    // would give 5 instead.
    EXPECT_NEAR(f.value, 7.5f, 1e-4f);
    f.Frames(5);
    EXPECT_EQ(f.value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST(Tween, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float afterOneAndAHalf;
        float atEnd;
    };
    // With a tween from 0 to 10, Restart jumps back to 0 for each loop, Yoyo turns around, so two
    // loops end at 0 and three at 10, and Incremental starts each loop where the last one ended,
    // reaching 15 after one and a half.
    const Case cases[] = {
        {LoopType::Restart, 2, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Incremental, 2, 15, 20},
    };
    for (const Case& c : cases) {
        Fixture f;
        int completions = 0;
        Tween t = f.To(10, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        f.Frames(15);
        EXPECT_NEAR(f.value, c.afterOneAndAHalf, 1e-3f) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(t.CompletedLoops(), 1);
        // Passing false measures the loop under way alone; one and a half loops give 0.5.
        EXPECT_NEAR(t.ElapsedPercentage(false), 0.5f, 1e-3f);
        // This runs well past the end, which also shows that completion is reported once and not
        // for each loop.
        f.Frames(10 * c.loops);
        EXPECT_EQ(f.value, c.atEnd) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tween, InfiniteLoopsRunUntilKilledAndCompleteEndsTheLoopUnderWay) {
    Fixture f;
    Tween t = f.Logged(f.To(10, 1).SetLoops(-1, LoopType::Yoyo), "t");
    // At 3.5 s three loops are done and the fourth is half way back from 10 to 0.
    f.Frames(35);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(f.value, 5.0f, 1e-3f) << "fourth loop, going back";
    // An endless tween has no last loop to jump to, so it stops at the end of the current one.
    // That loop runs backwards, so the end is 0.
    t.Complete();
    EXPECT_EQ(f.value, 0.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(f.log, (Lines{"t complete", "t kill"}));
}

TEST(Tween, KillStopsWhereItIsAndNoCallbackFollows) {
    Fixture f;
    int updates = 0;
    Tween t = f.Logged(f.To(10, 1).OnUpdate([&] { ++updates; }), "t");
    f.Frames(3);
    t.Kill();
    EXPECT_EQ(f.log, (Lines{"t kill"}));
    // Kill leaves the value where the last frame put it, at about 3, and later frames must not
    // touch it.
    float stopped = f.value;
    f.Frames(10);
    EXPECT_EQ(f.value, stopped);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(f.log, (Lines{"t kill"}));
    // A dead handle is harmless to use.
    t.Kill();
    t.Complete();
    // Setters on a dead handle still return something to chain on, so callers need no check
    // between the calls.
    t.SetDelay(1).SetEase(Ease::InBack).Play();
    EXPECT_FALSE(t.IsPlaying());
    // A handle that never had a tween behaves like one whose tween has ended.
    Tween().Kill(true);
}

TEST(Tween, KillWithCompleteJumpsToTheEnd) {
    Fixture f;
    Tween t = f.Logged(f.To(10, 1), "t");
    f.Frames(3);
    t.Kill(true);
    EXPECT_EQ(f.value, 10.0f);
    EXPECT_EQ(f.log, (Lines{"t complete", "t kill"}));
}

TEST(Tween, KillByIdAndByTarget) {
    Fixture f;
    GameObject& target = GameObject::Create("target");
    GameObject& other = GameObject::Create("other");
    float a = 0, b = 0, c = 0, d = 0;
    // The tweens refer to locals of this test, which live until its end; each has its own float,
    // so completing one shows up in that float alone.
    auto make = [](float& v) { return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1); };
    Tween fader = f.Logged(make(a).SetId("ScreenFader"), "fader");
    Tween numbered = f.Logged(make(b).SetId(7), "numbered");
    Tween onTarget = f.Logged(make(c).SetTarget(target), "on target");
    // The string "7" is chosen to look like the number 7 used above: the ids must differ by type
    // as well as by content.
    Tween onOther = f.Logged(make(d).SetTarget(other).SetId("7"), "on other");
    f.Frames(2);
    EXPECT_TRUE(TweenManager::IsTweening("ScreenFader"));
    EXPECT_EQ(TweenManager::Kill("ScreenFader"), 1);
    EXPECT_FALSE(TweenManager::IsTweening("ScreenFader"));
    EXPECT_EQ(TweenManager::Kill(7, true), 1) << "numbers and strings never match";
    // The kill asked for completion, so the value jumps to its end first; the fader was killed
    // without that and logs no completion.
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(TweenManager::KillTarget(target), 1);
    EXPECT_FALSE(TweenManager::IsTweeningTarget(target));
    EXPECT_TRUE(onOther.IsActive());
    EXPECT_EQ(f.log, (Lines{"fader kill", "numbered complete", "numbered kill", "on target kill"}));
    // Just the tween on the other object is left, which shows that none of the three kills reached
    // too far.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    EXPECT_EQ(TweenManager::Kill("unknown"), 0);
}

TEST(Tween, TargetDestroyedDropsTheTweenSilently) {
    Fixture f;
    GameObject& cube = GameObject::Create("cube");
    Tween move = f.Logged(Tweens::Move(cube.transform(), {10, 0, 0}, 1), "move");
    f.Frames(3);
    Object::Destroy(cube);
    // The tween is found to be without a target during the next frame and dropped there, with
    // neither completion nor kill reported.
    f.Frames(1);
    EXPECT_FALSE(move.IsActive());
    f.Frames(10);
    EXPECT_TRUE(f.log.empty()) << "no callback may touch what the destroyed target owned";
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST(Tween, TransformTweensMoveRotateAndScale) {
    Fixture f;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({0, 5, 0});
    GameObject& cube = GameObject::Create("cube");
    // Passing false keeps the local position instead of the world one, so the cube starts at the
    // parent's (0, 5, 0).
    cube.transform().SetParent(&parent.transform(), false);
    cube.transform().SetEulerAngles({0, 350, 0});
    Tweens::Move(cube.transform(), {4, 5, 0}, 1).SetEase(Ease::Linear);
    // Move and LocalMoveY both concern the height: Move aims at world 5, which is local 0, and
    // this one at local 2. The result expected below is local 2 on top of the parent's 5, so 7.
    Tweens::LocalMoveY(cube.transform(), 2, 1).SetEase(Ease::Linear);
    Tweens::Rotate(cube.transform(), Vector3(0, 10, 0), 1).SetEase(Ease::Linear);
    Tweens::Scale(cube.transform(), 3, 1).SetEase(Ease::Linear);
    f.Frames(5);
    EXPECT_NEAR(cube.transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(cube.transform().localPosition().y, 1.0f, 1e-4f);
    // The shorter way from 350 to 10 passes through 0, not 180.
    EXPECT_NEAR(Mathf::DeltaAngle(cube.transform().eulerAngles().y, 0.0f), 0.0f, 1e-3f);
    // Scale takes one number for all three axes: half way from 1 to 3 is 2.
    EXPECT_EQ(cube.transform().localScale(), Vector3(2, 2, 2));
    f.Frames(5);
    EXPECT_EQ(cube.transform().position(), Vector3(4, 7, 0));
    EXPECT_NEAR(cube.transform().eulerAngles().y, 10.0f, 1e-3f);

    Tweens::LocalRotate(cube.transform(), Quaternion::Euler(0, 100, 0), 1).SetEase(Ease::Linear);
    f.Frames(5);
    // The turn starts from the 10 degrees left by the previous rotation, so half way to 100 is 55.
    EXPECT_NEAR(cube.transform().localEulerAngles().y, 55.0f, 1e-2f);
}

TEST(Tween, AlphaTweenLeavesTheColourToOthers) {
    Fixture f;
    Color color(1, 0, 0, 1);
    Tweens::ToAlpha([&] { return color; }, [&](Color c) { color = c; }, 0, 1).SetEase(Ease::Linear);
    f.Frames(5);
    // Another writer changes green in the middle of the fade. The tween must take the current
    // colour each frame and replace alpha alone, or this change would be lost.
    color.g = 1;
    f.Frames(5);
    EXPECT_EQ(color, Color(1, 1, 0, 0));
}

TEST(Tween, UnscaledTweensRunWhileTimeIsFrozen) {
    Fixture f;
    float real = 0;
    // SetUpdate(true) puts this tween on unscaled time, while the fixture's tween below follows
    // the time scale.
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    f.To(1, 1);
    Time::SetTimeScale(0);
    f.Frames(5);
    EXPECT_EQ(f.value, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    Time::SetTimeScale(2);
    f.Frames(2);
    // Two frames at double speed move the scaled tween by 0.4, and it gained nothing while frozen.
    // The unscaled one has simply run seven frames, to 0.7.
    EXPECT_NEAR(f.value, 0.4f, 1e-4f);
    EXPECT_NEAR(real, 0.7f, 1e-4f);
}

TEST(Tween, PauseHoldsItAndPlayGoesOn) {
    Fixture f;
    Tween t = f.To(10, 1);
    f.Frames(2);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    f.Frames(5);
    // The five paused frames are not made up for later: the value goes on from 2 and reaches 4
    // after two more.
    EXPECT_NEAR(f.value, 2.0f, 1e-4f);
    t.Play();
    f.Frames(2);
    EXPECT_NEAR(f.value, 4.0f, 1e-4f);
}

class Awaiter : public Component {
    JORVEL_COMPONENT(Awaiter)
    Lines log;

    // Both parameters are taken by value so that the coroutine owns its copies; a reference to the
    // caller's temporary name would dangle after the first suspension.
    Routine Await(Tween tween, std::string name) {
        co_await tween.WaitForCompletion();
        log.push_back(name + " resumed at " + std::to_string(Time::frameCount()));
    }
};

TEST(Tween, RoutinesAwaitCompletionOrKill) {
    Fixture f;
    Awaiter& awaiter = GameObject::Create("awaiter").AddComponent<Awaiter>();
    // A length of 0.25 s falls between frames, so the tween finishes in the third frame, at 0.3 s.
    Tween finishing = f.To(1, 0.25f);
    Tween killed = f.To(1, 10);
    awaiter.StartRoutine(awaiter.Await(finishing, "finishing"));
    awaiter.StartRoutine(awaiter.Await(killed, "killed"));
    // Awaiting a handle without a tween must not hang: there is no ending to wait for, so the
    // routine carries on in frame 1.
    awaiter.StartRoutine(awaiter.Await(Tween(), "dead handle"));
    f.Frames(1);
    EXPECT_EQ(awaiter.log, (Lines{"dead handle resumed at 1"}));
    f.Frames(3);
    // Completed in frame 3's tween pass, after the routines; resumed in frame 4.
    EXPECT_EQ(awaiter.log.back(), "finishing resumed at 4");
    // The kill comes between frames 4 and 5, and the routine resumes in the next frame rather than
    // inside Kill.
    killed.Kill();
    f.Frames(1);
    EXPECT_EQ(awaiter.log.back(), "killed resumed at 5");
}

TEST(Tween, CallbacksMayCreateAndKillTweens) {
    Fixture f;
    float second = 0;
    Tween chained;
    Tween first = f.To(1, 0.2f).OnComplete([&] {
        // This kills everything from within a tween's own completion, while the manager is still
        // going through its tweens. The tween created on the next line must not be caught by it.
        TweenManager::KillAll();
        chained = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1, 0.2f).SetEase(Ease::Linear);
    });
    f.Frames(2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(chained.IsActive()) << "created after KillAll ran";
    // The chained tween lasts 0.2 s and needs these two further frames to reach its end.
    f.Frames(2);
    EXPECT_EQ(second, 1.0f);
}

}  // namespace
}  // namespace jorvel::test
