/*
 * Covers how Touches turns simulated touch events into per-finger records with phase, position,
 * movement since the last frame and start values, along with the finger-down and finger-up events.
 * Tracking is enabled in SetUp; tests then send events, step a frame and read the records back.
 * Events of one finger within a frame are merged, and a finished touch stays readable for that
 * frame before the next step drops it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Touches.h"
#include "tests/engine/input/InputTestSupport.h"

namespace jorvel {
namespace {

using testing::kFrame;

class TouchesTest : public ::testing::Test {
protected:
    void SetUp() override { touches().Enable(); }
    InputSystem& input() { return InputSystem::Instance(); }
    Touches& touches() { return input().touches(); }
    void Frame() { engine.Step(kFrame); }

    Engine engine;
};

TEST_F(TouchesTest, TracksPhasesPositionsAndDeltas) {
    // Moves time on first, so that a start time of zero would fail the comparison with startedAt.
    engine.Advance(1.0);
    std::vector<int> downs, ups;
    ScopedConnection down = touches().onFingerDown.Connect([&](const Touch& t) { downs.push_back(t.touchId); });
    ScopedConnection up = touches().onFingerUp.Connect([&](const Touch& t) {
        ups.push_back(t.touchId);
        EXPECT_EQ(t.phase, TouchPhase::Ended);
        EXPECT_EQ(t.screenPosition, Vector2(130.0f, 80.0f));
    });

    double startedAt = Time::realtimeSinceStartup();
    input().SimulateTouch(TouchPhase::Began, 7, {100.0f, 50.0f});
    Frame();
    ASSERT_EQ(touches().activeTouches().size(), 1u);
    const Touch* touch = touches().Find(7);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->phase, TouchPhase::Began);
    // The tolerance is far smaller than a frame of about 0.0167 seconds, so a start time stamped
    // one frame late would fail.
    EXPECT_NEAR(touch->startTime, startedAt, 1e-4);
    EXPECT_EQ(touch->startScreenPosition, Vector2(100.0f, 50.0f));
    EXPECT_EQ(downs, std::vector<int>{7});

    Frame();
    // Looked up afresh after each step instead of relying on the old pointer to stay valid.
    touch = touches().Find(7);
    // A frame without events for a finger that is still down turns Began into Stationary and
    // resets the delta.
    EXPECT_EQ(touch->phase, TouchPhase::Stationary);
    EXPECT_EQ(touch->delta, Vector2());

    input().SimulateTouch(TouchPhase::Moved, 7, {110.0f, 60.0f});
    input().SimulateTouch(TouchPhase::Moved, 7, {120.0f, 75.0f});
    Frame();
    touch = touches().Find(7);
    EXPECT_EQ(touch->phase, TouchPhase::Moved);
    // From (100, 50) to (120, 75) is (20, 25); counting just the last event would give (10, 15).
    EXPECT_EQ(touch->delta, Vector2(20.0f, 25.0f)) << "the frame's moves add up";
    EXPECT_EQ(touch->screenPosition, Vector2(120.0f, 75.0f));
    EXPECT_EQ(touch->startScreenPosition, Vector2(100.0f, 50.0f));

    input().SimulateTouch(TouchPhase::Ended, 7, {130.0f, 80.0f});
    Frame();
    touch = touches().Find(7);
    ASSERT_NE(touch, nullptr) << "a lifted finger is still there in the frame it was lifted";
    EXPECT_EQ(touch->phase, TouchPhase::Ended);
    // The lift carries a position of its own, so it still moves the touch: 130 - 120 = 10 and 80 -
    // 75 = 5.
    EXPECT_EQ(touch->delta, Vector2(10.0f, 5.0f));
    EXPECT_EQ(ups, std::vector<int>{7});
    Frame();
    EXPECT_TRUE(touches().activeTouches().empty());
}

TEST_F(TouchesTest, SeveralFingersAndEventsThatDoNotFit) {
    input().SimulateTouch(TouchPhase::Began, 1, {10.0f, 10.0f});
    input().SimulateTouch(TouchPhase::Began, 2, {900.0f, 10.0f});
    input().SimulateTouch(TouchPhase::Moved, 3, {5.0f, 5.0f});  // never began
    Frame();
    EXPECT_EQ(touches().activeTouches().size(), 2u);
    EXPECT_EQ(touches().Find(3), nullptr);

    int ups = 0;
    // Connected after the first frame, so it counts only the endings caused by the next two
    // events.
    ScopedConnection up = touches().onFingerUp.Connect([&](const Touch&) { ++ups; });
    input().SimulateTouch(TouchPhase::Canceled, 1, {10.0f, 10.0f});
    input().SimulateTouch(TouchPhase::Began, 2, {500.0f, 10.0f});  // a lost lift: the old touch ends
    Frame();
    // One ending comes from the canceled finger 1, the other from the old touch of finger 2, which
    // a second Began closes.
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(touches().Find(1)->phase, TouchPhase::Canceled);
    Frame();
    ASSERT_EQ(touches().activeTouches().size(), 1u);
    // The canceled touch and the replaced one are gone after this further step; what remains is
    // the restarted finger 2, with its start position at x = 500 instead of 900.
    EXPECT_EQ(touches().activeTouches()[0].startScreenPosition, Vector2(500.0f, 10.0f));
}

TEST_F(TouchesTest, NothingIsTrackedWhileDisabled) {
    // Undoes the Enable from SetUp before any event is sent.
    touches().Disable();
    int downs = 0;
    ScopedConnection down = touches().onFingerDown.Connect([&](const Touch&) { ++downs; });
    input().SimulateTouch(TouchPhase::Began, 1, {10.0f, 10.0f});
    Frame();
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(touches().activeTouches().empty());
}

}  // namespace
}  // namespace jorvel
