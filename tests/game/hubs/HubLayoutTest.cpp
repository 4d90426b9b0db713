#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/ui/Text.h"
#include "game/blocks/LevelBlock.h"
#include "game/blocks/LevelLockBlock.h"
#include "game/blocks/SecretBlock.h"
#include "game/core/ActionManager.h"
#include "game/core/PlayerMovementManager.h"
#include "game/levels/LevelSelectLayout.h"
#include "game/levels/MainMenuManager.h"
#include "game/levels/PlayerSpawnManager.h"
#include "game/levels/SceneChangeOnCollide.h"
#include "game/levels/WorldTypeManager.h"
#include "tests/game/hubs/HubGame.h"

namespace jorvel::test {
namespace {

// Every shipped hub lays out a block for each level its world has in the catalogue, at least one
// lock with an id of its own and its secrets; with the main menu's, the full game's hubs hold as
// many secrets as the menu counts.
TEST(HubLayout, EveryHubShowsItsWorldsLevelsALockAndItsSecrets) {
    const char* hubs[] = {"LevelSelectMountain", "LevelSelectForest", "LevelSelectDesert",
                          "LevelSelectAscend",   "LevelSelectDescend", "LevelSelectDemo"};
    std::set<std::string> lockIds;
    std::set<std::string> gameSecretIds{"MainMenuSecret"};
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
        // Outside the demo the demo hub lists nothing, and has no corners to raise its secrets over.
        const std::size_t raised = listed > 0 ? layout._raisedSecretIds.size() : 0;
        const auto secrets = FindObjectsOfType<SecretBlock>();
        EXPECT_EQ(secrets.size(), 1u + raised) << hub;
        if (std::string(hub) == "LevelSelectDemo") continue;
        for (const SecretBlock* secret : secrets)
            EXPECT_TRUE(gameSecretIds.insert(secret->_secretBlockIdentifier).second) << secret->_secretBlockIdentifier;
    }
    EXPECT_EQ(gameSecretIds.size(), static_cast<std::size_t>(MainMenuManager::SecretBlocksInGame));
}

// The Mountain hub played: right and forward by turns from corner to corner to the landing behind its
// last lock (its locks opened before), each level's block right above its corner, back the same way to the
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
    // The walk stops at the landing before the way down to the next world.
    const Vector3 wayDown = HubGame::Find("WayDown")->transform().position();
    while (layout.Corner(step + 1) != wayDown) {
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

// The worlds are stacked, each hub below the one before: every hub's way up leads to the hub above
// and its way down to the hub below, each under a label naming that world, and the spawn manager knows
// where a player from either lands.
TEST(HubLayout, EveryHubLeadsUpAndDownToItsNeighbouringWorlds) {
    using Event = HubGame::TransitionEvent;
    struct Hub {
        const char* scene;
        const char* above;
        const char* below;
        const char* upLabel;
        const char* downLabel;
    };
    const Hub hubs[] = {
        {"LevelSelectMountain", "", "LevelSelectForest", "", "TO THE FOREST"},
        {"LevelSelectForest", "LevelSelectMountain", "LevelSelectDesert", "BACK TO THE MOUNTAIN", "TO THE DESERT"},
        {"LevelSelectDesert", "LevelSelectForest", "LevelSelectAscend", "BACK TO THE FOREST", "TO THE ASCENT"},
        {"LevelSelectAscend", "LevelSelectDesert", "LevelSelectDescend", "BACK TO THE DESERT", "TO THE DESCENT"},
        {"LevelSelectDescend", "LevelSelectAscend", "", "BACK TO THE ASCENT", ""},
        {"LevelSelectDemo", "", "", "", ""}};
    for (const Hub& hub : hubs) {
        HubGame game(false);
        ASSERT_TRUE(game.Load(hub.scene)) << hub.scene;
        EXPECT_EQ(game.errors, std::vector<std::string>{}) << hub.scene;
        const auto& spawns = *FindObjectOfType<PlayerSpawnManager>();
        for (const auto& [name, target, event, location, label] :
             {std::tuple{"WayUp", hub.above, Event::LevelSelectAbove, spawns._fromAboveSpawnLocation, hub.upLabel},
              std::tuple{"WayDown", hub.below, Event::LevelSelectBelow, spawns._fromBelowSpawnLocation, hub.downLabel}}) {
            GameObject* way = HubGame::Find(name);
            EXPECT_EQ(way != nullptr, *target != '\0') << hub.scene << " " << name;
            EXPECT_EQ(static_cast<bool>(location), *target != '\0') << hub.scene << " arrival for " << name;
            if (!way) continue;
            const auto& change = *way->GetComponent<SceneChangeOnCollide>();
            EXPECT_EQ(change._sceneName, target) << hub.scene;
            EXPECT_EQ(change._transitionEvent, event) << hub.scene;
            // Its label names the world it leads to and hangs above it, clear of the path.
            const Transform* sign = way->transform().Find("Label");
            ASSERT_NE(sign, nullptr) << hub.scene << " " << name;
            EXPECT_EQ(sign->gameObject().GetComponentInChildren<Text>()->text, label) << hub.scene << " " << name;
            EXPECT_GT(sign->position().y, way->transform().position().y + 1.0f) << hub.scene << " " << name;
        }
    }
}

// Coming down, the player drops onto the first forward corner; coming back up, it rises into the
// landing beside the way down; either way it stands on the path, free to walk it.
TEST(HubLayout, APlayerFromAnotherWorldLandsOnThePath) {
    using Event = HubGame::TransitionEvent;
    HubGame game(false);
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    for (const auto& [hub, event] : {std::pair{"LevelSelectForest", Event::LevelSelectBelow},
                                     std::pair{"LevelSelectMountain", Event::LevelSelectAbove}}) {
        HubGame::Transitions().TransitionToNewScene(hub, event);
        game.FinishTransition();
        game.Advance(1.5);
        ASSERT_EQ(HubGame::ActiveScene(), hub);
        const LevelSelectLayout& layout = *FindObjectOfType<LevelSelectLayout>();
        const Vector3 way = HubGame::Find("WayDown")->transform().position();
        // The way down lies a step forward from the landing.
        const Vector3 expected = event == Event::LevelSelectBelow
                                     ? layout.Corner(2)
                                     : way - Vector3::forward() * static_cast<float>(layout._stepLength);
        EXPECT_EQ(HubGame::Find("Player")->transform().position(), expected) << hub;
        EXPECT_FALSE(HubGame::Get<Moveable>("Player").IsCurrentlyMoving()) << hub;
    }
}

}  // namespace
}  // namespace jorvel::test
