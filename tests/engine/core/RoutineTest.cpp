/*
 * Tests coroutines run by the engine's scheduler: when each kind of wait resumes, how one routine
 * awaits another, and what ends them. Host supplies routines that log their progress, so the log
 * shows how far each has come. Starting a routine runs it up to its first wait at once; after that
 * it moves only when the test steps or advances the engine. Delayed and repeating calls are
 * covered at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace jorvel::test {
namespace {

// The log is a member, so a routine resumed after its host's destruction would write to freed
// memory; the ownership tests exist for that case.
class Host : public Component {
    JORVEL_COMPONENT(Host)
    std::vector<std::string> log;
    // Lets a test mark the moment of LateUpdate in the log, to place other entries before or after
    // it.
    std::function<void()> onLateUpdate;

    Routine Waits() {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("next frame");
        co_await Seconds{0.5};
        log.push_back("half a second");
        co_await EndOfFrame{};
        log.push_back("end of frame");
    }
    // Waits for longer than one usual frame, so a test can step in while an awaiting routine hangs
    // on it.
    Routine Inner() {
        log.push_back("inner begin");
        co_await Seconds{0.1};
        log.push_back("inner end");
    }
    Routine Outer() {
        log.push_back("outer begin");
        co_await Inner();
        log.push_back("outer end");
    }
    // Awaits a routine of another object's component.
    Routine AwaitOther(Host& other) {
        log.push_back("await begin");
        co_await other.Inner();
        log.push_back("await end");
    }
    // Has no end of its own, so whatever ends it comes from outside. The first tick is logged on
    // starting, before any frame.
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }

protected:
    void LateUpdate() override {
        // Calling an empty std::function throws, and most tests never set this one.
        if (onLateUpdate) onLateUpdate();
    }
};

TEST(Routine, RunsToItsFirstWaitAtOnceThenResumesByItsWaits) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    host.StartRoutine(host.Waits());
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin"}));
    engine.Step(0.1);
    EXPECT_EQ(host.log.back(), "next frame");
    // 0.35 s of the 0.5 s wait pass here, so it must still hold; the 0.2 s below bring it to 0.55
    // s.
    engine.Advance(0.35, 10.0);
    EXPECT_EQ(host.log.back(), "next frame");
    // Set only now, so that the log gets "late" entries just for the frames in which the wait runs
    // out.
    host.onLateUpdate = [&] { host.log.push_back("late"); };
    engine.Advance(0.2, 10.0);
    // The half second is over in one of these frames; the end-of-frame wait runs after its LateUpdate.
    auto half = std::find(host.log.begin(), host.log.end(), "half a second");
    ASSERT_NE(half, host.log.end());
    EXPECT_EQ(*(half + 1), "late");
    EXPECT_EQ(*(half + 2), "end of frame");
}

TEST(Routine, ScaledWaitsFollowTimeScaleAndRealWaitsDoNot) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    bool scaledDone = false, realDone = false;
    // Static functions rather than capturing lambdas: a coroutine keeps its parameters but not the
    // closure it was called on. The referenced flags must outlive the routines.
    struct Waiter {
        static Routine Scaled(bool& done) {
            co_await Seconds{1.0};
            done = true;
        }
        static Routine Real(bool& done) {
            co_await RealSeconds{1.0};
            done = true;
        }
    };
    Time::SetTimeScale(0.5f);
    host.StartRoutine(Waiter::Scaled(scaledDone));
    host.StartRoutine(Waiter::Real(realDone));
    // At half speed 1.1 s count as 0.55 scaled seconds, enough for the real wait only. The second
    // advance brings the scaled time to 1.05 s.
    engine.Advance(1.1);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    engine.Advance(1.0);
    EXPECT_TRUE(scaledDone);
}

TEST(Routine, AwaitedRoutineRunsInline) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    host.StartRoutine(host.Outer());
    // The awaited routine also begins within the StartRoutine call and runs to its own first wait.
    EXPECT_EQ(host.log, (std::vector<std::string>{"outer begin", "inner begin"}));
    engine.Advance(0.2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
    EXPECT_EQ(engine.scheduler().RunningCount(), 0);
}

// The awaiting routine belongs to its starter, the awaited one runs on its own object's members:
// destroying either object stops the whole chain before anything resumes on freed memory.
TEST(Routine, AnAwaitedRoutineOfAnotherObjectStopsWithEitherOwner) {
    for (bool destroyCallee : {true, false}) {
        SCOPED_TRACE(destroyCallee ? "callee destroyed" : "caller destroyed");
        Engine engine;
        Host& caller = GameObject::Create("Caller").AddComponent<Host>();
        Host& callee = GameObject::Create("Callee").AddComponent<Host>();
        // Read only in the case where the caller survives; in the other it points into a destroyed
        // component.
        std::vector<std::string>* callerLog = &caller.log;
        caller.StartRoutine(caller.AwaitOther(callee));
        EXPECT_EQ(callee.log, (std::vector<std::string>{"inner begin"}));
        Object::Destroy((destroyCallee ? callee : caller).gameObject());
        engine.Step(1.0 / 60);
        // Copies the log as it stands right after the destruction, to show that nothing is added
        // during the time advanced below.
        std::vector<std::string> callerSaw = destroyCallee ? *callerLog : std::vector<std::string>{"await begin"};
        // Longer than the 0.1 s that the awaited routine waits, so a chain still alive would
        // resume here.
        engine.Advance(0.3);
        EXPECT_EQ(engine.scheduler().RunningCount(), 0);
        if (destroyCallee) EXPECT_EQ(caller.log, callerSaw) << "the awaiting routine does not carry on";
        else EXPECT_EQ(callee.log, (std::vector<std::string>{"inner begin"})) << "nor does the awaited one";
    }
}

TEST(Routine, UntilWaitsForItsCondition) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    bool flag = false, done = false;
    struct Waiter {
        static Routine Run(bool& f, bool& d) {
            // The condition reads the test's own flag through the reference, so a change made
            // between frames is seen by the next one.
            co_await Until{[&f] { return f; }};
            d = true;
        }
    };
    host.StartRoutine(Waiter::Run(flag, done));
    engine.Advance(0.5);
    EXPECT_FALSE(done);
    flag = true;
    engine.Step(1.0 / 60);
    EXPECT_TRUE(done);
}

// One way of ending a host's routines. The name becomes part of the test's name, so it must be
// unique and may hold no spaces.
struct StopCase {
    const char* name;
    std::function<void(Host&)> stop;
};

class RoutineStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(RoutineStops, RoutineEndsWithItsOwner) {
    Engine engine;
    GameObject& object = GameObject::Create();
    Host& host = object.AddComponent<Host>();
    RoutineId id = host.StartRoutine(host.Forever());
    engine.Step(0.02);
    EXPECT_TRUE(engine.scheduler().IsRunning(id));
    GetParam().stop(host);
    // Gives deferred destruction its frame. From here on only the id and the scheduler are used,
    // since the host may be gone.
    engine.Step(0.02);
    EXPECT_FALSE(engine.scheduler().IsRunning(id));
    EXPECT_EQ(engine.scheduler().RunningCount(), 0);
}

// The last argument names the cases, giving for example
// Owners/RoutineStops.RoutineEndsWithItsOwner/Destroyed.
INSTANTIATE_TEST_SUITE_P(
    Owners, RoutineStops,
    ::testing::Values(StopCase{"Destroyed", [](Host& h) { Object::Destroy(h.gameObject()); }},
                      StopCase{"ComponentDestroyed", [](Host& h) { Object::Destroy(h); }},
                      StopCase{"Deactivated", [](Host& h) { h.gameObject().SetActive(false); }},
                      StopCase{"StoppedAll", [](Host& h) { h.StopAllRoutines(); }}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(Routine, DisablingTheComponentKeepsItsRoutinesRunning) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    host.StartRoutine(host.Forever());
    host.SetEnabled(false);
    engine.Step(0.02);
    // One tick from the start and one from the step, which a disabled component does not hold
    // back.
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "tick"), 2);
}

TEST(Routine, CannotStartOnAnInactiveObject) {
    Engine engine;
    GameObject& object = GameObject::Create();
    Host& host = object.AddComponent<Host>();
    object.SetActive(false);
    // An id of 0 means nothing was started. The empty log shows that calling the coroutine
    // function runs none of its body by itself.
    EXPECT_EQ(host.StartRoutine(host.Forever()), 0u);
    EXPECT_TRUE(host.log.empty());
}

TEST(Invoke, DelayedAndRepeatingCallsRunOnScaledTimeUntilCancelled) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    int once = 0, repeated = 0;
    host.Invoke([&] { ++once; }, 0.5f);
    host.InvokeRepeating([&] { ++repeated; }, 0.1f, 0.2f);
    engine.Advance(1.0, 100.0);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);  // 0.1, 0.3, 0.5, 0.7, 0.9
    // Without this the repeating call would be due again at 1.1 s, within the second advance.
    host.CancelInvoke();
    engine.Advance(1.0, 100.0);
    EXPECT_EQ(repeated, 5);
}

}  // namespace
}  // namespace jorvel::test
