/*
 * Runs the first level with its real camera rig and checks the opening swoop, the idle orbit and
 * the camera moves between scenes. The fixture loads the level, and small static helpers look the
 * rig up afresh on each call, so they stay valid after a scene change. Simulated input interrupts
 * the motions, and the tests then compare yaw, pitch and zoom over game time.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "game/camera/CameraLevelAnimation.h"
#include "game/camera/CameraMovement.h"
#include "tests/game/hubs/HubGame.h"

namespace jorvel::test {
namespace {

// The shipped first level with the shipped rig: its opening swoop, idle orbit and scene moves.
class Cinematics : public ::testing::Test {
protected:
    // A failed load ends the test here, before a helper can look for a rig that is not there.
    void SetUp() override { ASSERT_TRUE(game.Load("MovementShowcase")); }
    static float Yaw() { return HubGame::Find("CameraRig")->transform().eulerAngles().y; }
    static CameraMovement& Rig() { return HubGame::Get<CameraMovement>("CameraRig/PitchPivot/ZoomContainer"); }
    static float Pitch() { return Rig().CurrentVerticalAngle(); }
    static float Zoom() { return Rig().CurrentZoom; }
    static std::string CameraState() {
        return HubGame::Get<Animator>("CameraRig/PitchPivot/ZoomContainer/DollyContainer/Camera")
            .GetCurrentAnimatorStateInfo(0)
            .name;
    }
    // Holds the rotate action for the given time, then waits for the motion to die down, so a
    // later change of angle cannot be blamed on leftover inertia.
    void RotateCamera(float seconds) {
        InputSystem::Instance().HoldAction("CameraRotate", {1.0f, 0.0f});
        game.Advance(seconds);
        InputSystem::Instance().ReleaseAction("CameraRotate");
        game.Advance(3.0);  // the rig's own inertia runs out
    }

    HubGame game;
};

TEST_F(Cinematics, LeftAloneTheCameraSwoopsInAndOrbitsFromTheStart) {
    EXPECT_NEAR(Zoom(), Rig().MinZoom(), 0.5f) << "in from the far zoom limit";
    EXPECT_NEAR(Pitch(), 10.0f, 1.0f);
    game.Advance(6.0);
    EXPECT_NEAR(Zoom(), Rig().StartZoom(), 0.01f);
    EXPECT_NEAR(Pitch(), Rig().StartVerticalAngle(), 0.01f);
    // The swoop ends on the yaw the orbit has reached meanwhile (slowly at first, as the swing's curve
    // rises), and the orbit goes on at 4°/s.
    const float after6 = Yaw();
    const float orbited = HubGame::Get<CameraLevelAnimation>("CameraRig/PitchPivot/ZoomContainer")._continuousHorizontalRotationOffset;
    EXPECT_GT(orbited, 10.0f);
    // Six seconds at the full 4°/s would give 24°, and the slow start must keep the offset below
    // that.
    EXPECT_LT(orbited, 4.0f * 6.0f);
    EXPECT_NEAR(after6, orbited, 0.1f);
    game.Advance(2.0);
    // Two seconds at 4°/s make 8°, so the orbit has reached its full speed by now.
    EXPECT_NEAR(Yaw() - after6, 8.0f, 0.2f);
}

TEST_F(Cinematics, TheUsersRotationStopsTheSwoopsAnglesAndTheOrbitUntilLongIdle) {
    game.Advance(2.0);
    RotateCamera(0.3f);
    const float pitch = Pitch(), yaw = Yaw();
    game.Advance(4.0);
    EXPECT_NEAR(Pitch(), pitch, 0.01f) << "no longer tilted";
    EXPECT_NEAR(Yaw(), yaw, 0.01f) << "no longer swung round";
    EXPECT_NEAR(Zoom(), Rig().StartZoom(), 0.01f) << "the zoom still came in";
    // With the waits of 3 and 4 seconds before it, this makes about 107 seconds without input,
    // short of two minutes; the next 20 bring it to about 127.
    game.Advance(100.0);
    EXPECT_NEAR(Yaw(), yaw, 0.01f) << "idle for less than two minutes";
    game.Advance(20.0);
    // The angle difference is wrapped, so an orbit that passes 360° still gives a small, correct
    // value.
    EXPECT_GT(std::abs(Mathf::DeltaAngle(yaw, Yaw())), 1.0f) << "the orbit resumes";
}

TEST_F(Cinematics, TheUsersZoomStopsTheSwoopsZoom) {
    game.Advance(1.0);
    InputSystem::Instance().HoldAction("CameraZoom", {-1.0f, 0.0f});
    game.Advance(0.2);
    InputSystem::Instance().ReleaseAction("CameraZoom");
    game.Advance(1.0);
    const float zoom = Zoom();
    game.Advance(4.0);
    EXPECT_FLOAT_EQ(Zoom(), zoom);
    // Rules out that the zoom stands still merely because the swoop had already reached its goal.
    EXPECT_NE(Zoom(), Rig().StartZoom());
}

TEST_F(Cinematics, EnteringAndLeavingMoveTheViewWithTheDirectionOfTravel) {
    EXPECT_EQ(CameraState(), "CameraBelowToFocus") << "the first scene of a run";
    game.Advance(6.0);
    HubGame::Transitions().TransitionToNewScene("BreakAndPush", HubGame::TransitionEvent::LevelSelectBelow);
    // One frame is enough for the leaving animation to begin; the tilt is checked later, when it
    // has had time to build up.
    game.Step();
    EXPECT_EQ(CameraState(), "CameraFocusToBelow");
    game.Advance(0.8);
    EXPECT_LT(Pitch(), Rig().StartVerticalAngle() - 5.0f) << "tilting up towards the level pitch";
    game.FinishTransition();
    EXPECT_EQ(HubGame::ActiveScene(), "BreakAndPush");
    // Going to a level below, the old view leaves downwards and the new one is entered from above,
    // so the direction carries on across the change.
    EXPECT_EQ(CameraState(), "CameraAboveToFocus");
}

}  // namespace
}  // namespace jorvel::test
