/*
 * Feeds finger and window events through the SDL backend into a player level and checks that
 * losing the window's focus in the middle of a touch neither turns the camera nor changes the
 * chosen direction. A connection to the hub's camera rotation event records the deltas it
 * receives, and the tests compare the largest one with a limit. Each test feeds an event, runs
 * frames, and only then reads the recorded deltas or the player's state.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "engine/input/Touches.h"
#include "engine/platform/SdlInputBackend.h"
#include "tests/game/player/PlayerLevel.h"

namespace jorvel::test {
namespace {

// Fingers fed to the real SDL backend, as the window delivers them, into the game's touch layer.
class FingerLevel : public PlayerLevel {
public:
    FingerLevel() {
        rotation_ = hub->OnCameraRotation.Connect([this](Vector2 delta) { rotations.push_back(delta); });
    }

    // Screen pixels (origin bottom left) to SDL's normalised finger coordinates (origin top left).
    void Finger(Uint32 type, Vector2 pixels) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = 5;
        // Both coordinates end up as fractions of the screen: at a height of 1200, for example, y
        // = 300 becomes 1 - 0.25 = 0.75.
        event.tfinger.x = pixels.x / static_cast<float>(Screen::width());
        event.tfinger.y = 1.0f - pixels.y / static_cast<float>(Screen::height());
        backend.Handle(event);
    }

    void LoseFocus() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        backend.Handle(event);
    }

    // Gives 0 when nothing was recorded, so an upper limit on it also holds when no rotation event
    // was raised at all.
    float LargestRotation() const {
        float largest = 0.0f;
        for (Vector2 r : rotations) largest = Mathf::Max(largest, r.magnitude());
        return largest;
    }

    SdlInputBackend backend{InputSystem::Instance()};
    std::vector<Vector2> rotations;

private:
    ScopedConnection rotation_;
};

TEST(TouchCancel, LosingFocusMidDragLeavesTheCameraWhereTheDragHadTakenIt) {
    FingerLevel level;
    level.Begin();
    level.Finger(SDL_FINGERDOWN, {300, 300});
    level.Step();
    level.Finger(SDL_FINGERMOTION, {332, 300});
    level.Step(3);
    ASSERT_FALSE(level.rotations.empty());
    EXPECT_NEAR(level.LargestRotation(), 32.0f / 1280.0f, 1e-4f);

    // Without this the 32-pixel drag's own delta would still be the largest and break the limit
    // below.
    level.rotations.clear();
    level.LoseFocus();
    level.Step(5);
    EXPECT_LT(level.LargestRotation(), 1e-6f) << "the canceled finger jumped";
    EXPECT_TRUE(InputSystem::Instance().touches().activeTouches().empty());
}

TEST(TouchCancel, LosingFocusMidSwipeKeepsTheChosenDirectionAndTheCamera) {
    FingerLevel level;
    PlayerParts player = level.AddFullPlayer({0, 0, 0});
    level.AddBlock({4, 0, 0});
    level.AddBlock({0, 0, -4});
    level.Begin();
    level.Advance(0.2);  // the hub refuses moves for a moment after it starts

    // Starting at x = 900 the drag picks a direction, where the start at x = 300 in the test above
    // turned the camera.
    level.Finger(SDL_FINGERDOWN, {900, 300});
    level.Step();
    level.Finger(SDL_FINGERMOTION, {960, 310});
    level.Step();
    ASSERT_EQ(player.movement->CurrentChosenDirection(), Vector3::right());

    level.LoseFocus();
    level.Settle();
    EXPECT_EQ(player.movement->CurrentChosenDirection(), Vector3::right());
    EXPECT_LT(level.LargestRotation(), 1e-6f) << "the canceled finger jumped onto the orbiting half";
    // A slide towards the second block would end here, one unit short of its place at z = -4.
    EXPECT_NE(player.position(), Vector3(0, 0, -3)) << "the jump read as a swipe towards the corner";
}

}  // namespace
}  // namespace jorvel::test
