/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them as a
 * single tween. Each test builds a sequence, steps the engine in frames of a tenth of a second and
 * compares the driven floats and the logged callbacks. A part reads its start value when the
 * timeline first reaches it, which several of the expected numbers depend on. Once added, a part
 * is driven and ended by its sequence, and the sequence takes no more parts after it has started.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace jorvel::test {
namespace {

using Lines = std::vector<std::string>;

struct Fixture {
    Engine engine;
    float a = 0, b = 0;
    Lines log;

    Tween Of(float& v, float end, float duration) {
        // The lambdas keep a reference to the float, so it has to outlive the tween. Linear easing
        // makes the expected values simple fractions of the duration.
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string text) {
        // The callback holds a pointer to the fixture, which therefore must stay where it is while
        // tweens are alive.
        return [this, text] { log.push_back(text); };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1);
    }
};

TEST(Sequence, PlacesAppendedJoinedAndInsertedPartsOnItsTimeline) {
    Fixture f;
    Sequence s = Tweens::CreateSequence();
    // The timeline runs as follows: a rises from 0 to 1 s with b joined from 0 to 0.5 s, the pause
    // lasts until 1.5 s, then a falls until 2.5 s. InsertCallback takes an absolute time, so being
    // called last does not matter.
    s.AppendCallback(f.Note("start"))
        .Append(f.Of(f.a, 10, 1))
        .Join(f.Of(f.b, 5, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(f.Note("after the pause"))
        .Append(f.Of(f.a, 0, 1).OnComplete(f.Note("a back")))
        .InsertCallback(0.45f, f.Note("inserted"));
    s.OnComplete(f.Note("sequence complete"));
    EXPECT_NEAR(s.Duration(), 2.5f, 1e-6f);

    f.Frames(3);
    EXPECT_NEAR(f.a, 3.0f, 1e-3f);
    EXPECT_NEAR(f.b, 3.0f, 1e-3f) << "joined parts run together";
    EXPECT_EQ(f.log, (Lines{"start"}));
    // Thirteen frames in, time is 1.3 s, inside the pause and past the inserted callback at 0.45
    // s.
    f.Frames(10);
    EXPECT_EQ(f.a, 10.0f) << "the pause holds the first part's end";
    EXPECT_EQ(f.b, 5.0f);
    EXPECT_EQ(f.log, (Lines{"start", "inserted"}));
    f.Frames(7);
    // At 2.0 s the second tween is half way from 10 to 0. Had it read its start when it was
    // created, it would go from 0 to 0 and show 0.
    EXPECT_NEAR(f.a, 5.0f, 1e-3f) << "the second tween of a read its start when reached";
    EXPECT_EQ(f.log, (Lines{"start", "inserted", "after the pause"}));
    // One frame more than the length: 25 steps of 0.1 add up to a little less than 2.5.
    f.Frames(6);
    EXPECT_EQ(f.a, 0.0f);
    EXPECT_EQ(f.log, (Lines{"start", "inserted", "after the pause", "a back", "sequence complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, PrependedIntervalDelaysEverything) {
    Fixture f;
    Sequence s = Tweens::CreateSequence();
    // The interval goes in front of what was already appended, moving the tween to 0.5 to 1.5 s;
    // after ten frames it is half way.
    s.Append(f.Of(f.a, 1, 1)).PrependInterval(0.5f);
    f.Frames(5);
    EXPECT_EQ(f.a, 0.0f);
    f.Frames(5);
    EXPECT_NEAR(f.a, 0.5f, 1e-3f);
}

TEST(Sequence, ALateStartReadsTheValueOfThatMoment) {
    // A fade that waits, then moves from wherever the value is by then.
    Fixture f;
    f.a = 1;
    Sequence fade = Tweens::CreateSequence();
    fade.AppendInterval(0.5f).Append(f.Of(f.a, 0, 0.5f));
    f.Frames(3);
    f.a = 0.5f;
    f.Frames(3);
    // At 0.6 s the fade has run 0.1 of its 0.5 s from the new value: 0.5 * 0.8 = 0.4. Starting
    // from the old value of 1 would give 0.8.
    EXPECT_NEAR(f.a, 0.4f, 1e-3f);
}

TEST(Sequence, RestartLoopsBeginAgainFromTheFirstPartsStart) {
    Fixture f;
    Sequence restart = Tweens::CreateSequence();
    restart.Append(f.Of(f.a, 1, 1)).Append(f.Of(f.a, 2, 1)).AppendCallback(f.Note("end of loop"));
    restart.SetLoops(2);
    f.Frames(19);
    EXPECT_NEAR(f.a, 1.9f, 1e-3f);
    // Frame 25 is 0.5 s into the second loop. The first part reuses its recorded start of 0;
    // reading the value again would start it from 2.
    f.Frames(6);
    EXPECT_NEAR(f.a, 0.5f, 1e-3f) << "the second loop starts from the first part's start";
    f.Frames(16);
    EXPECT_EQ(f.a, 2.0f);
    EXPECT_EQ(f.log, (Lines{"end of loop", "end of loop"}));
    EXPECT_FALSE(restart.IsActive());
}

TEST(Sequence, YoyoLoopsPlayBackwardsAndForwardsAgain) {
    Fixture g;
    Sequence hop = Tweens::CreateSequence();
    hop.Append(g.Of(g.a, 1, 1)).Append(g.Of(g.a, 3, 1));
    // A full pass takes 2 s. At 2.5 s the timeline runs backwards at position 1.5, so a is 1 + 2 *
    // 0.5 = 2; at 3.5 s it is at 0.5, and at 4.7 s it is moving forwards again at 0.7.
    hop.SetLoops(-1, LoopType::Yoyo);
    g.Frames(25);
    EXPECT_NEAR(g.a, 2.0f, 1e-3f) << "half way back down the second part";
    g.Frames(10);
    EXPECT_NEAR(g.a, 0.5f, 1e-3f);
    g.Frames(12);
    EXPECT_NEAR(g.a, 0.7f, 1e-3f) << "and up again";
    g.Frames(8);
    EXPECT_NEAR(g.a, 2.0f, 1e-3f);
}

TEST(Sequence, KillEndsItsPartsAndSilencesThem) {
    Fixture f;
    Sequence s = Tweens::CreateSequence();
    s.Append(f.Of(f.a, 1, 1).OnComplete(f.Note("part complete")).OnKill(f.Note("part kill")))
        .AppendCallback(f.Note("callback"));
    s.OnKill(f.Note("sequence kill"));
    f.Frames(5);
    s.Kill();
    f.Frames(10);
    EXPECT_NEAR(f.a, 0.5f, 1e-3f);
    // The part reports its end before the sequence does, and neither its completion nor the later
    // callback is run.
    EXPECT_EQ(f.log, (Lines{"part kill", "sequence kill"}));
}

TEST(Sequence, CompleteRunsThroughTheRest) {
    Fixture f;
    Sequence s = Tweens::CreateSequence();
    s.Append(f.Of(f.a, 1, 1)).AppendCallback(f.Note("callback")).Append(f.Of(f.b, 2, 1));
    s.OnComplete(f.Note("complete"));
    f.Frames(2);
    // An empty id must not match a sequence that has no id. If it did, the sequence would be
    // finished here and the next kill would find nothing to count.
    TweenManager::Kill(TweenId(), true);
    s.SetId("hop");
    // The count is 1 because the sequence is what matches, not its parts. Completing it plays the
    // remaining parts in order, so the callback comes before the completion.
    EXPECT_EQ(TweenManager::Kill("hop", true), 1);
    EXPECT_EQ(f.a, 1.0f);
    EXPECT_EQ(f.b, 2.0f);
    EXPECT_EQ(f.log, (Lines{"callback", "complete"}));
}

TEST(Sequence, PartsWhoseTargetDiesAreSkipped) {
    Fixture f;
    GameObject& lock = GameObject::Create("lock");
    Sequence hop = Tweens::CreateSequence();
    hop.Append(Tweens::LocalMoveY(lock.transform(), 0.1f, 0.2f)).Append(Tweens::LocalMoveY(lock.transform(), 0, 0.2f));
    hop.Append(f.Of(f.a, 1, 0.2f));
    f.Frames(1);
    // The target goes while the first move is under way, so one part is cut short and another
    // never gets to start.
    Object::Destroy(lock);
    f.Frames(10);
    EXPECT_EQ(f.a, 1.0f) << "the rest of the sequence still plays";
    EXPECT_FALSE(hop.IsActive());
}

TEST(Sequence, RefusesStartedTweensAndChangesAfterItsStart) {
    Fixture f;
    std::vector<std::string> errors;
    // The sink is shared by the whole process and writes to a local vector, so the old one must be
    // put back before the test returns.
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    Tween running = f.Of(f.a, 1, 1);
    f.Frames(1);
    Sequence s = Tweens::CreateSequence();
    s.Append(running);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(running.IsActive()) << "it carries on by itself";
    Tween fresh = f.Of(f.b, 1, 1);
    s.Append(fresh);
    Sequence other = Tweens::CreateSequence();
    other.Append(fresh);
    EXPECT_EQ(errors.size(), 2u) << "a tween belongs to one sequence";
    // This frame starts the sequence, which closes its timeline to the append that follows.
    f.Frames(1);
    s.AppendInterval(1);
    EXPECT_EQ(errors.size(), 3u);
    fresh.Kill();
    EXPECT_TRUE(fresh.IsActive()) << "a part is driven, and killed, by its sequence";
    Log::SetSink(previous);
}

}  // namespace
}  // namespace jorvel::test
