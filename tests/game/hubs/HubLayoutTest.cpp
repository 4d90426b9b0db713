#include <gtest/gtest.h>

#include <set>

#include "game/blocks/LevelBlock.h"
#include "game/blocks/LevelLockBlock.h"
#include "game/blocks/SecretBlock.h"
#include "game/core/ActionManager.h"
#include "game/core/PlayerMovementManager.h"
#include "game/levels/LevelSelectLayout.h"
#include "game/levels/WorldTypeManager.h"
#include "tests/game/hubs/HubGame.h"

namespace jorvel::test {
namespace {

// Every shipped hub lays out a block for each level its world has in the catalogue, at least one
// lock with an id of its own and a secret.
TEST(HubLayout, EveryHubShowsItsWorldsLevelsALockAndASecret) {
    const char* hubs[] = {"LevelSelectMountain", "LevelSelectForest", "LevelSelectDesert",
                          "LevelSelectAscend",   "LevelSelectDescend", "LevelSelectDemo"};
    std::set<std::string> lockIds;
    for (const char* hub : hubs) {
        HubGame game(false);
        ASSERT_TRUE(game.Load(hub)) << hub;
        EXPECT_EQ(game.errors, std::vector<std::string>{}) << hub;
        const LevelSelectLayout& layout = *FindObjectOfType<LevelSelectLayout>();
        std::size_t listed = 0;
        for (const LevelData& level : HubGame::Levels().Levels()) {
            if (!layout.Shows(level)) continue;
            ++listed;
            EXPECT_EQ(WorldTypeManager::GetSceneFromWorldType(level.WorldTypeItExistIn, level.DemoMode), hub)
                << level.SceneName << " is shown in the hub it returns to";
        }
        const auto blocks = FindObjectsOfType<LevelBlock>();
        EXPECT_EQ(blocks.size(), listed) << hub;
        for (const LevelBlock* block : blocks) EXPECT_GE(block->LevelIndex(), 0) << hub << ": " << block->_levelToLoad;
        const auto locks = FindObjectsOfType<LevelLockBlock>();
        EXPECT_GE(locks.size(), 1u) << hub;
        for (const LevelLockBlock* lock : locks) EXPECT_TRUE(lockIds.insert(lock->_lockID).second) << lock->_lockID;
        EXPECT_EQ(FindObjectsOfType<SecretBlock>().size(), 1u) << hub;
    }
}

// The Mountain hub played: right and forward by turns from corner to corner to the end of the path
// (its locks opened before), each level's block right above its corner, back the same way to the
// start, and into the secret's pocket behind it.
TEST(HubLayout, TheMountainPathCanBeWalkedBothWaysAndEveryLevelEnteredFromIt) {
    HubGame game(false);
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    for (const LevelLockBlock* lock : FindObjectsOfType<LevelLockBlock>()) HubGame::Progress().MarkLockOpened(lock->_lockID);
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    const LevelSelectLayout& layout = *FindObjectOfType<LevelSelectLayout>();
    GameObject& player = *HubGame::Find("Player");
    // The walk takes minutes of game time on a long path, and the camera's idle turn turns the
    // camera-relative keys under it: each slide asks for the key that points the world's way.
    PlayerMovementManager& movement = *player.GetComponent<PlayerMovementManager>();
    auto keyFor = [&](Vector3 world) -> const char* {
        for (const char* key : {"Forward", "Back", "Left", "Right"}) {
            const Vector3 local = std::string(key) == "Forward" ? Vector3::forward()
                                  : std::string(key) == "Back"  ? Vector3::back()
                                  : std::string(key) == "Left"  ? Vector3::left()
                                                                : Vector3::right();
            if ((movement.DirectionRelativeToCamera(local) - world).sqrMagnitude() < 1e-6f) return key;
        }
        return "Forward";
    };
    std::set<std::string> reached;
    int step = 0;
    auto levelAbove = [&](Vector3 corner) -> std::string {
        for (const LevelBlock* block : FindObjectsOfType<LevelBlock>())
            if (block->transform().position() == corner + Vector3::up() * 2.0f) return block->_levelToLoad;
        return {};
    };
    for (;;) {
        const std::size_t turns = ActionManager::PlayerEvents.size();
        game.Slide(keyFor(step % 2 == 0 ? Vector3::right() : Vector3::forward()));
        if (ActionManager::PlayerEvents.size() == turns) break;
        ++step;
        ASSERT_EQ(player.transform().position(), layout.Corner(step)) << "corner " << step;
        if (std::string level = levelAbove(layout.Corner(step)); !level.empty()) reached.insert(level);
    }
    std::size_t mountain = 0;
    for (const LevelData& level : HubGame::Levels().Levels()) mountain += layout.Shows(level) ? 1 : 0;
    EXPECT_EQ(reached.size(), mountain) << "every level's corner lies on the path";

    for (; step > 0; --step) {
        game.Slide(keyFor(step % 2 == 1 ? Vector3::left() : Vector3::back()));
        ASSERT_EQ(player.transform().position(), layout.Corner(step - 1)) << "back to corner " << step - 1;
    }
    game.Slide(keyFor(Vector3::back()));
    EXPECT_TRUE(FindObjectOfType<SecretBlock>()->IsAlreadyFound());
    game.Slide(keyFor(Vector3::forward()));
    EXPECT_EQ(player.transform().position(), layout.Corner(0)) << "out of the pocket onto the start";

    // Up from the first corner into its level: forward twice is up.
    game.Slide(keyFor(Vector3::right()));
    if (!movement.DirectionAlreadyChosen(Vector3::forward())) InputSystem::Instance().SimulateAction("Forward");
    game.Slide("Forward");
    game.Advance(0.5);
    game.FinishTransition();
    EXPECT_EQ(HubGame::ActiveScene(), HubGame::Levels().Levels().front().SceneName);
}

}  // namespace
}  // namespace jorvel::test
