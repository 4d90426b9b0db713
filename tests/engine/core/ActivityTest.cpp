/*
 * Checks the ways in which the engine counts as busy: a registered check that says so, a scene
 * load still pending, and busy flags held by components. The flag tests go through setting,
 * clearing, destruction and engine teardown, since a count left behind would keep every later
 * query busy.
 */
#include "engine/core/Activity.h"

#include <gtest/gtest.h>

#include "engine/core/BusyFlag.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSource.h"
#include "engine/core/SceneSystem.h"

namespace jorvel {
namespace {

// Read by the check registered below, which stays in place for later tests too, so a test that
// sets this must clear it again.
bool testBusy = false;
// The initializer runs the registration before any test starts; the variable exists only to make
// that happen.
const bool registered = Activity::RegisterBusyCheck([] { return testBusy; });

TEST(ActivityTest, BusyWhileACheckSaysSoOrASceneLoadIsPending) {
    Engine engine;
    EXPECT_FALSE(Activity::IsBusy());
    testBusy = true;
    EXPECT_TRUE(Activity::IsBusy());
    testBusy = false;
    // The load is only queued here and remains pending until the next step deals with it.
    engine.scenes().Load("Anything");
    EXPECT_TRUE(Activity::IsBusy());
    engine.Step(1.0 / 60.0);
    EXPECT_FALSE(Activity::IsBusy());
}

class Animating final : public Component {
    JORVEL_COMPONENT(Animating)
    BusyFlag playing;
};

TEST(ActivityTest, BusyFlagsCountWhileSetAndStopCountingWhenCleared) {
    {
        Engine engine;
        Animating& a = GameObject::Create("A").AddComponent<Animating>();
        Animating& b = GameObject::Create("B").AddComponent<Animating>();
        a.playing = true;
        // Setting a set flag must not count twice, or the single clear below would leave a count
        // over.
        a.playing = true;
        b.playing = true;
        EXPECT_TRUE(Activity::IsBusy());
        a.playing = false;
        EXPECT_TRUE(Activity::IsBusy()) << "b still plays";
        b.playing = false;
        // Nor may a second clear take away a count that is no longer there.
        b.playing = false;
        EXPECT_FALSE(Activity::IsBusy());

        // Destroyed while playing, alone or with its object; inactive objects still count.
        a.playing = true;
        b.playing = true;
        b.gameObject().SetActive(false);
        EXPECT_TRUE(Activity::IsBusy());
        Object::Destroy(a);
        Object::Destroy(b.gameObject());
        // Destruction is put off until the frame runs; only then do both flags give up their
        // counts.
        engine.Step(1.0 / 60.0);
        EXPECT_FALSE(Activity::IsBusy());

        GameObject::Create("C").AddComponent<Animating>().playing = true;
    }
    // The inner scope has already torn down the first engine, with C's flag still set.
    Engine next;
    EXPECT_FALSE(Activity::IsBusy()) << "an engine torn down while busy leaves no count behind";
}

}  // namespace
}  // namespace jorvel
