/*
 * Follows the walkthrough through its camera, zoom, direction and move steps, once with input
 * actions and once with touch events raised on the hub. The fixture wires the panels and actions
 * and calls Begin, so each test starts with the walkthrough already running. The current step
 * changes as soon as the right input arrives, while the panels and the movement lock follow later.
 * That is why the tests check the step first, then let time pass and look at the rest.
 */
#include <gtest/gtest.h>

#include "game/ui/TutorialSessionStart.h"
#include "tests/game/tutorials/TutorialLevel.h"

namespace jorvel::test {
namespace {

using Tutorial = TutorialSessionStart::Tutorial;

class Walkthrough : public TutorialLevel {
public:
    Walkthrough() {
        walkthrough = &GameObject::Create("Walkthrough").AddComponent<TutorialSessionStart>();
        walkthrough->_cameraMovementUI = &Panel("CameraPanel");
        walkthrough->_cameraZoomUI = &Panel("ZoomPanel");
        walkthrough->_playerDirectionUI = &Panel("DirectionPanel");
        walkthrough->_playerMoveUI = &Panel("MovePanel");
        walkthrough->_cameraMovementActionReferences = {{"CameraRotate"}};
        walkthrough->_cameraZoomActionReferences = {{"CameraZoom"}};
        // The direction step lists four actions where the others have one; a single one of them,
        // such as Forward, completes it.
        walkthrough->_playerDirectionReference = {{"Forward"}, {"Back"}, {"Left"}, {"Right"}};
        walkthrough->_playerMovementManager = player.movement;
        // Begin comes last, so that the panels, actions and movement are all set when the
        // walkthrough starts.
        Begin();
    }
    TutorialUI& CameraPanel() const { return *walkthrough->_cameraMovementUI; }
    TutorialUI& ZoomPanel() const { return *walkthrough->_cameraZoomUI; }
    TutorialUI& DirectionPanel() const { return *walkthrough->_playerDirectionUI; }
    TutorialUI& MovePanel() const { return *walkthrough->_playerMoveUI; }
    bool Locked() const { return player.mover().MovementLocked(); }

    TutorialSessionStart* walkthrough = nullptr;
};

TEST(Walkthrough, TeachesCameraZoomDirectionAndMoveInOrderAdvancingOnlyOnTheActionAsked) {
    Walkthrough level;
    EXPECT_TRUE(level.Locked());
    level.Advance(3.8);
    EXPECT_FALSE(Walkthrough::Shown(level.CameraPanel())) << "the first hint waits four seconds";
    // Actions of later steps do not count yet.
    level.Perform("CameraZoom");
    level.Perform("Forward");
    // 3.8 seconds, the two frames run by Perform and this 0.3 add up to a little over 4.1, just
    // past the first hint's wait.
    level.Advance(0.3);
    EXPECT_TRUE(level.walkthrough->IsAtTutorial(Tutorial::MoveCamera));
    EXPECT_TRUE(Walkthrough::Shown(level.CameraPanel()));

    level.Perform("CameraRotate");
    EXPECT_TRUE(level.walkthrough->IsAtTutorial(Tutorial::Zoom));
    level.Advance(0.6);
    EXPECT_TRUE(Walkthrough::Completed(level.CameraPanel()));
    level.Perform("Forward");
    // Together with the 0.6 above this makes 2.1 seconds since the camera action, enough for the
    // old panel to close and the next to open.
    level.Advance(1.5);
    EXPECT_TRUE(level.walkthrough->IsAtTutorial(Tutorial::Zoom));
    EXPECT_TRUE(Walkthrough::Shown(level.ZoomPanel()));

    level.Perform("CameraZoom");
    EXPECT_TRUE(level.walkthrough->IsAtTutorial(Tutorial::ChangePlayerDirection));
    level.Advance(2.1);
    EXPECT_TRUE(Walkthrough::Completed(level.ZoomPanel()));
    EXPECT_TRUE(Walkthrough::Shown(level.DirectionPanel()));
    EXPECT_TRUE(level.Locked());
    // The move is asked for directly, without any input action, so it is the lock that has to stop
    // it.
    level.player.movement->MoveToCurrentPotentialLandable();
    level.Settle();
    EXPECT_EQ(level.player.position(), Vector3::zero()) << "still held in place";

    level.Perform("Forward");
    EXPECT_TRUE(level.walkthrough->IsAtTutorial(Tutorial::MovePlayer));
    level.Advance(0.6);
    EXPECT_TRUE(Walkthrough::Completed(level.DirectionPanel()));
    EXPECT_FALSE(level.Locked()) << "the last step releases the lock";
    EXPECT_TRUE(Walkthrough::Shown(level.MovePanel())) << "shown while the chosen direction leads somewhere";

    // The same call that did nothing under the lock now slides the player to z = 3, one unit short
    // of the block at z = 4.
    level.player.movement->MoveToCurrentPotentialLandable();
    level.Settle();
    EXPECT_EQ(level.player.position(), Vector3(0, 0, 3));
    EXPECT_FALSE(Walkthrough::Shown(level.MovePanel())) << "against the wall nothing lies ahead";
    EXPECT_TRUE(level.walkthrough->IsAtTutorial(Tutorial::MovePlayer));
}

TEST(Walkthrough, OnTouchAPinchAfterTheCameraTurnLeadsStraightToMovingAndTheMoveHintStays) {
    Walkthrough level;
    level.hub->OnCameraRotation.Invoke({3.0f, 0.0f});
    level.Advance(2.1);
    EXPECT_TRUE(Walkthrough::Shown(level.ZoomPanel()));
    // A zoom raised on the hub skips the direction step, whereas the CameraZoom action in the test
    // above leads to it.
    level.hub->OnZoom.Invoke(0.4f);
    EXPECT_TRUE(level.walkthrough->IsAtTutorial(Tutorial::MovePlayerTouch));
    level.Advance(0.6);
    EXPECT_TRUE(Walkthrough::Completed(level.ZoomPanel()));
    EXPECT_TRUE(level.Locked());
    // Now 2.1 seconds after the pinch. On this path the lock outlasts the closing of the zoom
    // panel, which was already complete at 0.6.
    level.Advance(1.5);
    EXPECT_FALSE(level.Locked());
    EXPECT_TRUE(Walkthrough::Shown(level.MovePanel()));

    level.hub->OnDirectionInput.Invoke(Vector3::forward());
    // No block was placed behind the player. With actions the move hint hides when nothing lies
    // ahead, but here it must stay.
    level.player.movement->ChangeDirection(Vector3::back());
    level.Advance(1.0);
    EXPECT_TRUE(Walkthrough::Shown(level.MovePanel())) << "stays, whatever the direction";
    EXPECT_FALSE(Walkthrough::Shown(level.DirectionPanel()));
    EXPECT_FALSE(Walkthrough::Completed(level.DirectionPanel())) << "never part of the touch path";
}

}  // namespace
}  // namespace jorvel::test
