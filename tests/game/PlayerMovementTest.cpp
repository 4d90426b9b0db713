/*
 * Tests how a direction is chosen and turned into a move. A camera-relative direction is set on
 * the player directly, through the controls delegate or from a simulated input action, and the
 * player turns it into a world direction that follows the camera's yaw. Other tests check whether
 * any direction offers a landing, and which one the player picks when the chosen one is closed.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "game/camera/Perspective.h"
#include "game/input/PlayerMovementControlsDelegate.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

Vector3 PositionOf(const Component& c) { return c.transform().position(); }

TEST(PlayerMovement, DirectionsAreCameraRelative) {
    struct Case {
        float cameraYaw;
        Vector3 input;
        Vector3 world;
    };
    // At yaw 270 the camera looks along -x, so forward becomes (-1, 0, 0) and right becomes (0, 0,
    // 1). The pitch of 30 used for each case must not tilt the result, and up stays world up.
    const Case cases[] = {{270, {0, 0, 1}, {-1, 0, 0}}, {270, {0, 1, 0}, {0, 1, 0}}, {270, {1, 0, 0}, {0, 0, 1}},
                          {90, {0, 0, 1}, {1, 0, 0}},   {180, {1, 0, 0}, {-1, 0, 0}}, {0, {0, 0, -1}, {0, 0, -1}}};
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    level.Begin();
    for (const Case& c : cases) {
        level.AimCamera(c.cameraYaw, 30);
        EXPECT_EQ(player.DirectionRelativeToCamera(c.input), c.world) << c.cameraYaw;
        player.ChangeDirection(c.input);
        EXPECT_TRUE(player.DirectionAlreadyChosen(c.input));
        EXPECT_EQ(player.CurrentChosenDirection(), c.world);
    }
}

TEST(PlayerMovement, FlipFactorMirrorsWhileLookingUpFromBelow) {
    // Looking up is at the high end of the 0 to 360 range: 339 is 21 degrees above level and
    // mirrors, 340 is 20 degrees and doesn't. Looking down, as at 30, doesn't mirror either.
    const std::pair<float, float> cases[] = {{300, -1}, {275, -1}, {339, -1}, {340, 1}, {350, 1}, {30, 1}, {0, 1}};
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    level.Begin();
    for (auto [pitch, factor] : cases) {
        level.camera->transform().SetRotation(Quaternion::Euler(pitch, 20, 0));
        EXPECT_EQ(player.FlipHorizontalDirectionFactor(), factor) << pitch;
    }
}

TEST(PlayerMovement, AnyDirectionFlagIsFalseInFlightAndMoveInFlightDoesNothing) {
    TestLevel level;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    level.AddBlock({6, 0, 0});
    level.AddBlock({0, 4, 0});
    level.Begin();
    EXPECT_TRUE(player.IsAnyDirectionLandable());
    level.Step(2);
    level.Move(player, Vector3::right());
    level.Step(3);
    EXPECT_FALSE(player.IsAnyDirectionLandable());
    level.Move(player, Vector3::up());
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 1u);
    level.Settle();
    EXPECT_EQ(PositionOf(player), Vector3(5, 0, 0));
    // From (5, 0, 0) the block at 6 is already touching, and the one at (0, 4, 0) is no longer
    // overhead, so no direction is left to move in.
    level.Step(2);
    EXPECT_FALSE(player.IsAnyDirectionLandable()) << "stuck: only the block it touches is in reach";
    level.AddBlock({-3, 0, 0});
    level.Step(2);
    EXPECT_TRUE(player.IsAnyDirectionLandable());
}

TEST(PlayerMovement, ChangeToAnyLandableKeepsTheLastOpenAxis) {
    TestLevel level(270, 30);  // camera looks along -x: camera left is world -z
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    level.AddBlock({0, 3, 0});   // up
    level.AddBlock({0, 0, -3});  // camera left
    level.Begin();
    // Camera right is world +z, where no block stands, so the player has to look for another
    // direction. Up and camera left are both open, and left wins.
    player.ChangeDirection(Vector3::right());
    player.ChangeDirectionToAnyLandable();
    EXPECT_EQ(player.CurrentChosenDirection(), Vector3(0, 0, -1));
    // An open chosen direction stays.
    player.ChangeDirection(Vector3::up());
    player.ChangeDirectionToAnyLandable();
    EXPECT_EQ(player.CurrentChosenDirection(), Vector3::up());
}

// Keyboard directions through the controls delegate, with forward and back doubling as up and down.
struct KeyCase {
    const char* name;
    bool flat;
    Vector3 chosenBefore;  // camera-relative
    Vector3 pressed;
    Vector3 chosenAfter;
};

class DirectionKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DirectionKeys, ChooseTheDirection) {
    const KeyCase& c = GetParam();
    TestLevel level(0, c.flat ? 0.0f : 30.0f);
    level.cameraData->_startWith2D = c.flat;
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    auto& controls = player.gameObject().AddComponent<PlayerMovementControlsDelegate>();
    level.Begin();
    player.ChangeDirection(c.chosenBefore);
    controls.OnDirectionInput(c.pressed);
    // At yaw 0 camera and world directions agree, which lets chosenAfter be compared with the
    // world direction. The level has no blocks, so the choice doesn't depend on a landing being
    // there.
    EXPECT_EQ(player.CurrentChosenDirection(), c.chosenAfter);
}

// In 3D a repeated forward becomes up and a repeated back becomes down, while up pressed twice
// turns to forward. In the flat view forward and back mean up and down at once, and repeating them
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectionKeys,
    ::testing::Values(KeyCase{"ForwardAgainIsUp", false, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}},
                      KeyCase{"ForwardAfterUpIsForward", false, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}},
                      KeyCase{"BackAgainIsDown", false, {0, 0, -1}, {0, 0, -1}, {0, -1, 0}},
                      KeyCase{"ForwardAfterRightIsForward", false, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}},
                      KeyCase{"RightAgainStaysRight", false, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
                      KeyCase{"TouchUpAgainIsForward", false, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}},
                      KeyCase{"FlatBackIsDown", true, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}},
                      KeyCase{"FlatBackAgainIsStillDown", true, {0, -1, 0}, {0, 0, -1}, {0, -1, 0}},
                      KeyCase{"FlatForwardIsUp", true, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                      KeyCase{"FlatTouchUpStaysUp", true, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return std::string(p.param.name); });

TEST(PlayerMovement, InputActionsReachThePlayerThroughTheControls) {
    TestLevel level;
    // Action names are set before Begin(), so they are in place when the components wake.
    level.actionManager->_undoInput.action = "Undo";
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    auto& controls = player.gameObject().AddComponent<PlayerMovementControlsDelegate>();
    controls._rightInput.action = "Right";
    controls._moveInput.action = "Move";
    level.AddBlock({4, 0, 0});
    level.Begin();
    ASSERT_TRUE(InputSystem::Exists());
    InputSystem::Instance().SimulateAction("Right");
    level.Step(2);
    EXPECT_EQ(player.CurrentChosenDirection(), Vector3::right());
    InputSystem::Instance().SimulateAction("Move");
    // Settle() steps a frame before it looks for movement, so the simulated action gets the chance
    // to start the move.
    level.Settle();
    EXPECT_EQ(PositionOf(player), Vector3(3, 0, 0));
    InputSystem::Instance().SimulateAction("Undo");
    level.Settle();
    EXPECT_EQ(PositionOf(player), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace jorvel::test
