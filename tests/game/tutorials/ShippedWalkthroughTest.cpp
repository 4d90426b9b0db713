/*
 * Plays the shipped scene in one fixed sequence, using simulated actions in place of devices, and
 * checks the hint on screen and the cube's lock along the way. Each action is followed by enough
 * time for the next hint to appear, so the order and the waits belong together. Logged errors are
 * collected as well, so a scene that reports one fails even if its hints behave.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputSystem.h"
#include "game/core/Moveable.h"
#include "game/core/Player.h"
#include "game/ui/TutorialSessionStart.h"
#include "game/ui/TutorialUI.h"

namespace jorvel::test {
namespace {

// The first level as shipped: its walkthrough holds the cube, shows the keyboard view of each hint in
// turn and lets go once a direction is chosen.
TEST(ShippedWalkthrough, TheFirstLevelTeachesTheControlsBeforeTheCubeMayMove) {
    std::vector<std::string> errors;
    // Installed before the engine is created, so errors logged during start-up and loading are
    // caught too.
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    Engine engine;
    ASSERT_TRUE(engine.scenes().LoadNow("MovementShowcase"));
    // One frame lets the walkthrough start and take the lock that is checked below.
    engine.Step(1.0 / 60.0);
    TutorialSessionStart* walkthrough = FindObjectOfType<TutorialSessionStart>();
    ASSERT_NE(walkthrough, nullptr);
    const Moveable& cube = *FindObjectOfType<Player>()->GetComponent<Moveable>();
    EXPECT_TRUE(cube.MovementLocked());

    engine.Advance(4.2);
    const TutorialUI& camera = *walkthrough->_cameraMovementUI;
    EXPECT_TRUE(camera.IsVisible());
    EXPECT_TRUE(camera._deviceUISettings[0].KeyMappingContainer->activeSelf()) << "the keyboard view";
    EXPECT_FALSE(camera._deviceUISettings[1].KeyMappingContainer->activeSelf());

    InputSystem& input = InputSystem::Instance();
    // Even a value as small as 0.01 has to count as performing the action.
    input.SimulateAction("CameraRotate", {0.01f, 0.0f});
    engine.Advance(2.1);
    EXPECT_TRUE(walkthrough->_cameraZoomUI->IsVisible());
    input.SimulateAction("CameraZoom", {0.01f, 0.0f});
    engine.Advance(2.1);
    EXPECT_TRUE(walkthrough->_playerDirectionUI->IsVisible());
    // Three hints in, the lock must still hold; only the choice of a direction releases it.
    EXPECT_TRUE(cube.MovementLocked());
    input.SimulateAction("Right");
    engine.Advance(0.7);
    EXPECT_FALSE(cube.MovementLocked());
    EXPECT_TRUE(walkthrough->_playerMoveUI->IsVisible());
    EXPECT_TRUE(errors.empty()) << errors.front();
    Log::SetSink(previous);
}

}  // namespace
}  // namespace jorvel::test
