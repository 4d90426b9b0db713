/*
 * Checks that Activity reports busy while a registered check returns true or a scene load is
 * waiting for the next step.
 */
#include "engine/core/Activity.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TimeSource.h"
#include "engine/core/SceneSystem.h"

namespace jorvel {
namespace {

bool testBusy = false;
// Registered once, before the tests run; the test switches the answer through testBusy and must
// leave it false.
const bool registered = Activity::RegisterBusyCheck([] { return testBusy; });

TEST(ActivityTest, BusyWhileACheckSaysSoOrASceneLoadIsPending) {
    Engine engine;
    EXPECT_FALSE(Activity::IsBusy());
    testBusy = true;
    EXPECT_TRUE(Activity::IsBusy());
    testBusy = false;
    engine.scenes().Load("Anything");
    EXPECT_TRUE(Activity::IsBusy());
    engine.Step(1.0 / 60.0);
    EXPECT_FALSE(Activity::IsBusy());
}

}  // namespace
}  // namespace jorvel
