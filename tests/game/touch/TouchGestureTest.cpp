/*
 * Plays timed finger scripts into the simulated input system and checks which touch hub signals
 * come back, when and with what values. GestureLevel subscribes to the hub as it is built, Play
 * sends events and steps frames against a clock it restarts at zero, and each signal lands in one
 * shared list that Of filters by name. The list keeps growing across Play calls, so tests with
 * several phases clear it or compare counts. Calls follow one order: build the level, Begin, Play,
 * then read the records or the checkers' state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {
namespace {

struct FingerEvent {
    double at;
    TouchPhase phase;
    int id;
    Vector2 position;
};

FingerEvent Down(double at, int id, Vector2 p) { return {at, TouchPhase::Began, id, p}; }
FingerEvent Move(double at, int id, Vector2 p) { return {at, TouchPhase::Moved, id, p}; }
FingerEvent Up(double at, int id, Vector2 p) { return {at, TouchPhase::Ended, id, p}; }

// What the hub raised, with the time since the script started.
struct HubRecord {
    std::string event;
    double at;
    float value = 0.0f;
};

// Handlers capture this, so the object must stay where it was built while they are connected. A
// record's time counts from the latest Play, so times from different Play calls can't be compared.
class GestureLevel : public PlayerLevel {
public:
    // Subscribing here, ahead of Begin, means signals raised while the level starts are recorded
    // too.
    GestureLevel() {
        const auto record = [this](std::string event, float value = 0.0f) {
            records.push_back({std::move(event), TouchInputHelper::Now() - scriptStart_, value});
        };
        connections_.emplace_back(hub->OnUndoInput.Connect([=] { record("undo"); }));
        connections_.emplace_back(hub->OnResetLevelStart.Connect([=] { record("resetStart"); }));
        connections_.emplace_back(hub->OnResetLevelEnd.Connect([=] { record("resetEnd"); }));
        connections_.emplace_back(hub->OnResetLevelPerformed.Connect([=] { record("reset"); }));
        connections_.emplace_back(hub->OnZoom.Connect([=](float spread) { record("zoom", spread); }));
        connections_.emplace_back(hub->OnZoomEnd.Connect([=] { record("zoomEnd"); }));
        // Only the horizontal part is kept, so these tests can't notice a change in vertical
        // rotation.
        connections_.emplace_back(hub->OnCameraRotation.Connect([=](Vector2 d) { record("rotate", d.x); }));
        connections_.emplace_back(hub->OnMoveInput.Connect([=] { record("move"); }));
    }

    // Sends each finger event once its time has come, stepping frames until `until`.
    void Play(std::vector<FingerEvent> events, double until) {
        // Restarting the clock lets every script count from its own zero, even late in a test.
        scriptStart_ = TouchInputHelper::Now();
        std::size_t next = 0;
        // Runs until the script is used up and the time is reached, so an `until` earlier than the
        // last event still sends that event and steps one frame after it. The 1e-9 margin absorbs
        // rounding in summed frame times, which could otherwise add a frame.
        while (next < events.size() || Elapsed() < until - 1e-9) {
            // Stops at the first event that isn't due, so scripts must be sorted by time. Events
            // due together are all sent before the same step, which makes two fingers at 0 land on
            // one frame.
            for (; next < events.size() && events[next].at <= Elapsed() + 1e-9; ++next)
                InputSystem::Instance().SimulateTouch(events[next].phase, events[next].id, events[next].position);
            // Stepping comes after sending, so the frame already sees the new touches.
            Step();
        }
    }

    double Elapsed() const { return TouchInputHelper::Now() - scriptStart_; }

    // Returns copies in the order raised, so a result stays valid after records is cleared or
    // grows.
    std::vector<HubRecord> Of(const std::string& event) const {
        std::vector<HubRecord> found;
        std::copy_if(records.begin(), records.end(), std::back_inserter(found),
                     [&](const HubRecord& r) { return r.event == event; });
        return found;
    }

    std::vector<HubRecord> records;

private:
    double scriptStart_ = 0.0;
    // Declared last and so destroyed first, before records and the base class that the handlers
    // reach through this.
    std::vector<ScopedConnection> connections_;
};

// The script must not be empty and must end with the lift that should trigger the undo, because
// the test reads the time of its last event.
struct TapCase {
    const char* name;
    std::vector<FingerEvent> fingers;
    int undos;
};

class UndoTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(UndoTap, AQuickTwoFingerTapUndoesOnTheSecondLift) {
    GestureLevel level;
    level.Begin();
    // One second is well past the last lift at 0.3, so a late or repeated undo would also be
    // counted.
    level.Play(GetParam().fingers, 1.0);
    const auto undos = level.Of("undo");
    ASSERT_EQ(static_cast<int>(undos.size()), GetParam().undos);
    if (!undos.empty()) {
        // Allows one frame, since an event is noticed by the step that follows it.
        EXPECT_NEAR(undos[0].at, GetParam().fingers.back().at, 1.0 / 60.0 + 1e-6);
    }
}

// The first two cases differ only in the second lift, 0.15 against 0.3 seconds. In the stacked
// case, columns are a twentieth of the longer side, 64 pixels at 1280, so 640 and 645 both round
// to column 10 and the two lifts count as one finger.
INSTANTIATE_TEST_SUITE_P(
    Cases, UndoTap,
    ::testing::Values(
        TapCase{"TwoFingers",
                {Down(0, 1, {300, 300}), Down(0, 2, {900, 300}), Up(0.1, 1, {300, 300}), Up(0.15, 2, {900, 300})},
                1},
        TapCase{"SecondFingerHeldTooLong",
                {Down(0, 1, {300, 300}), Down(0, 2, {900, 300}), Up(0.1, 1, {300, 300}), Up(0.3, 2, {900, 300})},
                0},
        TapCase{"ThreeFingers",
                {Down(0, 1, {200, 300}), Down(0, 2, {600, 300}), Down(0, 3, {1000, 300}), Up(0.1, 1, {200, 300}),
                 Up(0.1, 2, {600, 300}), Up(0.1, 3, {1000, 300})},
                0},
        TapCase{"OneAboveTheOtherCountsOnce",
                {Down(0, 1, {640, 200}), Down(0, 2, {645, 500}), Up(0.1, 1, {640, 200}), Up(0.1, 2, {645, 500})},
                0},
        TapCase{"OneFinger", {Down(0, 1, {300, 300}), Up(0.1, 1, {300, 300})}, 0}),
    [](const ::testing::TestParamInfo<TapCase>& p) { return std::string(p.param.name); });

TEST(ResetHold, TwoStillFingersAskForAResetAfterTwoSeconds) {
    GestureLevel level;
    level.Begin();
    // Ends 0.1 seconds after the two-second mark, long enough for the reset and the start of the
    // next hold but far too short for a second reset.
    level.Play({Down(0, 1, {300, 300}), Down(0, 2, {900, 300})}, 2.1);

    const auto starts = level.Of("resetStart");
    const auto resets = level.Of("reset");
    ASSERT_GE(starts.size(), 1u);
    // The hold is announced only after half a second, so a quick tap never reaches it. The upper
    // bound leaves three frames of slack, 3/60 = 0.05.
    EXPECT_GT(starts[0].at, 0.5);
    EXPECT_LT(starts[0].at, 0.55);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_GT(resets[0].at, 2.0);
    EXPECT_LT(resets[0].at, 2.05);
    // A hold that completes raises the reset alone; resetEnd belongs to holds that are broken off.
    EXPECT_TRUE(level.Of("resetEnd").empty());
    // Still holding: a new hold begins at once.
    EXPECT_EQ(starts.size(), 2u);
    // From the start at 0.5 to the reset at 2.0 there are about 90 frames at 60 a second, so more
    // than 80 lines means the progress is logged on nearly every frame.
    EXPECT_GT(std::count_if(level.logLines.begin(), level.logLines.end(),
                            [](const std::string& l) { return l.starts_with("Time holding two fingers: "); }),
              80);
}

// The change has to fall between 0.5 and 2.0 seconds: earlier there is no announced hold to end,
// later the reset has already happened.
struct CancelCase {
    const char* name;
    FingerEvent change;
};

class ResetCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(ResetCancel, LettingGoOrMovingEndsTheHoldWithoutAReset) {
    GestureLevel level;
    level.Begin();
    // Runs past the two-second mark to show that the reset is dropped rather than delayed.
    level.Play({Down(0, 1, {300, 300}), Down(0, 2, {900, 300}), GetParam().change}, 2.5);
    const auto ends = level.Of("resetEnd");
    ASSERT_EQ(ends.size(), 1u);
    // A lifted finger still counts on the frame it is lifted.
    EXPECT_NEAR(ends[0].at, GetParam().change.at, 0.05);
    EXPECT_TRUE(level.Of("reset").empty());
    // Checked 1.3 seconds or more after the change, so the hold has not started again with the
    // finger still lifted or still away from its start.
    EXPECT_FALSE(level.undoChecker->ResetLevelOngoing());
}

// The move is 66 pixels, or 5.2 percent of the 1280-pixel longer side, just over the 64 pixels at
// which a finger stops counting as still.
INSTANTIATE_TEST_SUITE_P(Cases, ResetCancel,
                         ::testing::Values(CancelCase{"OneFingerLifted", Up(1.2, 2, {900, 300})},
                                           CancelCase{"OneFingerMovedFivePercent", Move(1.0, 2, {900, 366})}),
                         [](const ::testing::TestParamInfo<CancelCase>& p) { return std::string(p.param.name); });

TEST(Pinch, FingersPutDownTogetherZoomWithTheirSpread) {
    GestureLevel level;
    level.Begin();
    level.Play({Down(0, 1, {500, 360}), Down(0, 2, {780, 360}), Move(0.2, 1, {400, 360}), Move(0.2, 2, {880, 360})},
               0.3);
    const auto zooms = level.Of("zoom");
    ASSERT_FALSE(zooms.empty());
    // The zoom value is the distance between the fingers as a share of the longer side, times 1.5.
    // It begins at 780 - 500 = 280 pixels, giving 0.328, and ends at 880 - 400 = 480 pixels,
    // giving 0.5625. The first value comes before any movement, so a pinch reports as soon as it
    // is recognised.
    EXPECT_NEAR(zooms.front().value, 280.0f / 1280.0f * 1.5f, 1e-5f);
    EXPECT_NEAR(zooms.back().value, 480.0f / 1280.0f * 1.5f, 1e-5f);
    EXPECT_TRUE(level.cameraChecker->ZoomOngoing());
    EXPECT_TRUE(level.Of("zoomEnd").empty());

    // Both lifts are due at zero on the new clock and go out before one frame, yet zoomEnd must be
    // raised once and not once per finger.
    level.Play({Up(0, 1, {400, 360}), Up(0, 2, {880, 360})}, 0.1);
    EXPECT_EQ(level.Of("zoomEnd").size(), 1u);
    EXPECT_FALSE(level.cameraChecker->ZoomOngoing());
}

struct NoPinchCase {
    const char* name;
    std::vector<FingerEvent> fingers;
};

class NoPinch : public ::testing::TestWithParam<NoPinchCase> {};

TEST_P(NoPinch, FingersThatDidNotStartTogetherOrTravelTogetherDoNotZoom) {
    GestureLevel level;
    level.Begin();
    level.Play(GetParam().fingers, 0.8);
    EXPECT_FALSE(level.cameraChecker->ZoomOngoing());
    level.Play({}, 0.05);
    const auto zooms = level.Of("zoom");
    // -1 stands for no zoom at all and passes. Zooms before 0.5 are accepted because two fingers
    // put down together look like a pinch until they travel the same way.
    const double lastZoom = zooms.empty() ? -1.0 : zooms.back().at;
    EXPECT_LT(lastZoom, 0.5);
}

// PlacedApart leaves 0.3 seconds between the touches, more than the quarter second that counts as
// together, so even a real spread is ignored. DraggedTogether moves both fingers 200 pixels right,
// keeping them 280 apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoPinch,
    ::testing::Values(NoPinchCase{"PlacedApart",
                                  {Down(0, 1, {500, 360}), Down(0.3, 2, {780, 360}), Move(0.5, 1, {300, 360}),
                                   Move(0.5, 2, {980, 360})}},
                      NoPinchCase{"DraggedTogether", {Down(0, 1, {500, 360}), Down(0, 2, {780, 360}),
                                                      Move(0.5, 1, {700, 360}), Move(0.5, 2, {980, 360})}}),
    [](const ::testing::TestParamInfo<NoPinchCase>& p) { return std::string(p.param.name); });

TEST(CameraRotation, OneFingerOnTheLeftOrbitsUnlessTheFingersPinch) {
    GestureLevel level;
    level.Begin();
    level.Play({Down(0, 1, {300, 300}), Move(0.1, 1, {332, 300})}, 0.4);
    const auto rotations = level.Of("rotate");
    ASSERT_FALSE(rotations.empty());
    // The finger travels 32 pixels, 0.025 of the longer side. One match is enough, as frames
    // without movement may report other values.
    EXPECT_TRUE(std::any_of(rotations.begin(), rotations.end(),
                            [](const HubRecord& r) { return Mathf::Approximately(r.value, 32.0f / 1280.0f); }));
    // Ties the log to the signal: one line for each rotation raised.
    EXPECT_EQ(level.LogCount("Rotation triggered from touch"), static_cast<int>(rotations.size()));

    // A second finger on the right put down later swipes while the left one keeps orbiting.
    level.records.clear();
    // The left finger has been down for 0.4 seconds by now, so the pair did not start together and
    // can't become a pinch.
    level.Play({Down(0, 2, {900, 300}), Move(0.1, 2, {960, 300})}, 0.3);
    EXPECT_FALSE(level.Of("rotate").empty());
    EXPECT_FALSE(level.cameraChecker->ZoomOngoing());
    // Frees both fingers so that the next pair starts as fresh touches.
    level.Play({Up(0, 1, {332, 300}), Up(0, 2, {960, 300})}, 0.1);

    // Put down together and held still, the same two fingers pinch: no orbit meanwhile.
    level.records.clear();
    // Only their first frame orbits: the pinch is recognised after the rotation check.
    level.Play({Down(0, 3, {300, 300}), Down(0, 4, {900, 300}), Move(0.2, 3, {310, 300})}, 0.4);
    EXPECT_TRUE(level.cameraChecker->ZoomOngoing());
    const auto pinchRotations = level.Of("rotate");
    // The second frame comes at about 0.033 seconds, so 0.02 admits the first one only. Finger 3
    // moves at 0.2, which would orbit if the pinch did not hold rotation back.
    EXPECT_TRUE(std::all_of(pinchRotations.begin(), pinchRotations.end(), [](const HubRecord& r) { return r.at < 0.02; }));
}

TEST(TouchHub, HoldsBackMovesDuringAndJustAfterOtherGestures) {
    GestureLevel level;
    level.Begin();
    // Lets the hub's refusal of moves just after its start run out, so later refusals come from
    // gestures.
    level.Play({}, 0.3);
    // Asks the hub directly, without a swipe, and takes a new move record as a yes. Comparing
    // counts is needed because earlier moves stay in the list.
    const auto moveAllowed = [&] {
        const std::size_t before = level.Of("move").size();
        level.hub->OnPlayerMovementRequest();
        return level.Of("move").size() > before;
    };
    EXPECT_TRUE(moveAllowed());

    level.Play({Down(0, 1, {500, 360}), Down(0, 2, {780, 360})}, 0.3);
    ASSERT_TRUE(level.cameraChecker->ZoomOngoing());
    EXPECT_FALSE(moveAllowed()) << "during a pinch";
    // Each finger shifts 20 pixels, under the 64 that break stillness, so the hold survives. With
    // the 0.3 seconds before, the fingers have been down about 0.8 seconds, past the half second
    // that starts a reset hold.
    level.Play({Move(0, 1, {480, 360}), Move(0, 2, {800, 360})}, 0.5);
    ASSERT_TRUE(level.undoChecker->ResetLevelOngoing());
    EXPECT_FALSE(moveAllowed()) << "during a reset hold";
    // Two frames are needed because a lifted finger still counts on the frame of its lift.
    level.Play({Up(0, 1, {480, 360}), Up(0, 2, {800, 360})}, 2.0 / 60.0);
    ASSERT_FALSE(level.cameraChecker->ZoomOngoing());
    EXPECT_FALSE(moveAllowed()) << "right after the pinch";
    level.Play({}, 0.12);
    EXPECT_TRUE(moveAllowed());

    // The lifts are due at the very end of the script, so Play sends them and steps one frame
    // more, on which the undo is raised.
    level.Play({Down(0, 1, {300, 300}), Down(0, 2, {900, 300}), Up(0.1, 1, {300, 300}), Up(0.1, 2, {900, 300})}, 0.1);
    ASSERT_EQ(level.Of("undo").size(), 1u);
    // Together with the wait below this brackets the cool-down: moves are still refused about 0.14
    // seconds after the undo and accepted at about 0.24.
    level.Play({}, 0.14);
    EXPECT_FALSE(moveAllowed()) << "in the undo cool-down";
    level.Play({}, 0.1);
    EXPECT_TRUE(moveAllowed());
}

TEST(TouchHub, ASecondHubRemovesItselfAndEventsKeepFlowingThroughTheFirst) {
    GestureLevel level;
    GameObject& duplicate = GameObject::Create("TouchInputCopy");
    duplicate.AddComponent<TouchInputHelper>();
    duplicate.AddComponent<TouchInputUndoChecker>();
    duplicate.AddComponent<TouchInputManager>();
    // Turns false once its object is destroyed, whereas the plain reference must not be touched
    // after that.
    Ref<GameObject> copy(duplicate);
    level.Begin();
    level.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(TouchInputManager::Instance(), level.hub);

    // The records listen to the first hub only, so an undo here proves that it still receives the
    // touches, and exactly one shows that nothing is raised twice.
    level.Play({Down(0, 1, {300, 300}), Down(0, 2, {900, 300}), Up(0.1, 1, {300, 300}), Up(0.1, 2, {900, 300})}, 0.2);
    EXPECT_EQ(level.Of("undo").size(), 1u);
}

TEST(PlayerTap, ATapOnAnUnfocusedPlayerFocusesItAndATapOnNothingDoesNothing) {
    GestureLevel level;
    PlayerParts first = level.AddFullPlayer({0, 0, 0}, "First");
    PlayerParts second = level.AddFullPlayer({3, 0, 0}, "Second");
    level.Begin();
    ASSERT_TRUE(first.player->Focused());

    // Nothing lies under this point, so focus stays and no target is logged.
    level.Play({Down(0, 1, {200, 600}), Up(0.1, 1, {200, 600})}, 0.7);
    EXPECT_TRUE(first.player->Focused());
    EXPECT_EQ(level.LogCount("TouchTarget"), 0);

    // The player's place on screen depends on the camera, so the point is computed from the
    // running level and not written as a constant.
    const Vector2 onSecond = level.ScreenPointOf(second.position());
    level.Play({Down(0, 1, onSecond), Up(0.1, 1, onSecond)}, 0.2);
    EXPECT_TRUE(second.player->Focused());
    EXPECT_FALSE(first.player->Focused());
    EXPECT_EQ(level.LogCount("TouchTarget"), 2);  // the struck target is named at finger down and at the tap
}

TEST(PlayerTap, AFingerThatStartedOnTheFocusedPlayerSteersItFromAnywhere) {
    GestureLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    level.AddBlock({-4, 0, 0});
    level.Begin();
    level.Play({}, 0.2);

    const Vector2 onPlayer = level.ScreenPointOf(player.position());
    // Starts 10 pixels beside the player's centre, still on the player, and travels 70 pixels left
    // to a point off it. What the finger touched at the start decides that it steers.
    level.Play({Down(0, 1, onPlayer + Vector2(10, 0)), Move(0.1, 1, onPlayer + Vector2(-60, 0))}, 0.3);
    EXPECT_TRUE(level.playerChecker->MovementOngoingFromPlayer());
    // While a finger steers, the same movement must not also orbit the camera.
    EXPECT_FALSE(level.hub->RotationIsOk());
    EXPECT_EQ(player.movement->CurrentChosenDirection(), Vector3::left());
    EXPECT_TRUE(level.Of("rotate").empty());
    EXPECT_GT(level.LogCount("Touch on player tracked"), 0);

    // The direction was only chosen so far; lifting the finger sends the player off.
    level.Play({Up(0, 1, onPlayer + Vector2(-60, 0))}, 0.1);
    level.Settle();
    // The block fills the cell at -4, so the slide stops one cell short.
    EXPECT_EQ(player.position(), Vector3(-3, 0, 0));
    EXPECT_TRUE(level.hub->RotationIsOk());
}

}  // namespace
}  // namespace jorvel::test
