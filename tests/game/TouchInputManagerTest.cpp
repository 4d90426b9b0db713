/*
 * Tests that events raised on the touch hub reach the player, through its controls delegate, and
 * the undo history, and that a second hub gives way to the first.
 */
#include <gtest/gtest.h>

#include "game/input/PlayerMovementControlsDelegate.h"
#include "game/input/TouchInputManager.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

TEST(TouchInputManager, TheFirstHubStaysAndItsEventsReachThePlayerAndTheHistory) {
    TestLevel level;
    GameObject& first = GameObject::Create("TouchInput");
    TouchInputManager& hub = first.AddComponent<TouchInputManager>();
    GameObject::Create("DuplicateTouchInput").AddComponent<TouchInputManager>();
    PlayerMovementManager& player = level.AddPlayer({0, 0, 0});
    player.gameObject().AddComponent<PlayerMovementControlsDelegate>();
    level.AddBlock({0, 0, 4});
    level.AddBlock({3, 0, 0});
    level.Begin();
    // The later hub is gone together with its object by the end of Begin(), so the events below
    // are raised on the one that remains.
    EXPECT_EQ(TouchInputManager::Instance(), &hub);
    EXPECT_EQ(GameObject::Find("DuplicateTouchInput"), nullptr);

    hub.OnDirectionInput.Invoke(Vector3::right());
    EXPECT_EQ(player.CurrentChosenDirection(), Vector3::right());
    hub.OnMoveInput.Invoke();
    level.Settle();
    EXPECT_EQ(player.transform().position(), Vector3(2, 0, 0));
    hub.OnUndoInput.Invoke();
    level.Settle();
    EXPECT_EQ(player.transform().position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace jorvel::test
