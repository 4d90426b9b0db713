/*
 * Checks the stored records of fewest moves and the stored solutions of the levels. A record is
 * kept per profile and level in a JSON file apart from the save file, so the tests work in a
 * folder of their own and start the game again to see what really reached the disk. The solution
 * test uses the shipped level list instead and needs a scene loaded first, because that is what
 * brings up the LevelManager.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneSystem.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelRecords.h"
#include "game/levels/LevelSolution.h"
#include "tests/game/save/SaveFolder.h"

namespace jorvel::test {
namespace {

TEST(LevelRecords, KeepsTheFewestMovesPerProfileAndLevel) {
    SaveFolder folder;
    folder.Start();
    EXPECT_EQ(LevelRecords::Best("ProfileOne", "Waterfall"), std::nullopt);
    struct Case {
        const char* profile;
        const char* level;
        int moves;
        bool kept;
        int best;
    };
    // The rows run in order against the same records: 7 is kept, 9 is worse, a second 7 is only a
    // tie, and 4 replaces it. Zero moves is a valid record. A negative count is refused and leaves
    // no record, which shows as -1 through value_or below.
    const Case cases[] = {
        {"ProfileOne", "Waterfall", 7, true, 7},   {"ProfileOne", "Waterfall", 9, false, 7},
        {"ProfileOne", "Waterfall", 7, false, 7},  {"ProfileOne", "Waterfall", 4, true, 4},
        {"ProfileTwo", "Waterfall", 12, true, 12}, {"ProfileOne", "TwoPlayers", 0, true, 0},
        {"ProfileOne", "Showcase", -1, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelRecords::Record(c.profile, c.level, c.moves), c.kept) << c.profile << " " << c.level << " " << c.moves;
        EXPECT_EQ(LevelRecords::Best(c.profile, c.level).value_or(-1), c.best) << c.profile << " " << c.level;
    }
    // A later run of the game reads them back; deleting a profile forgets only its own.
    folder.Start();
    EXPECT_EQ(LevelRecords::Best("ProfileOne", "Waterfall"), 4);
    LevelRecords::ForgetProfile("ProfileOne");
    EXPECT_EQ(LevelRecords::Best("ProfileOne", "Waterfall"), std::nullopt);
    EXPECT_EQ(LevelRecords::Best("ProfileTwo", "Waterfall"), 12);
}

TEST(LevelRecords, AFileOfItsOwnThatAnUnreadableOneDoesNotBreak) {
    SaveFolder folder;
    folder.Start();
    // Writes the save file first, so that there is text to compare after the record is stored.
    GameState::Instance().SaveCurrentGameState();
    const std::string save = folder.Read("Jorvel.json");
    ASSERT_FALSE(save.empty());
    ASSERT_TRUE(LevelRecords::Record("ProfileOne", "Waterfall", 5));
    EXPECT_EQ(folder.Read("Jorvel.json"), save) << "the save file stays as it was";

    // Three kinds of damage: no JSON at all, a list where an object belongs, and the right shape
    // with unusable values, namely a string, a negative count and a number too large for a 32-bit
    // int. Each reads as no record, and a new record of 6 can still be stored and read back.
    for (const char* text : {"not json", "[1, 2]", R"({"ProfileOne": {"Waterfall": "five", "Showcase": -3, "Big": 1e12}})"}) {
        folder.Write("JorvelRecords.json", text);
        EXPECT_EQ(LevelRecords::Best("ProfileOne", "Waterfall"), std::nullopt) << text;
        EXPECT_EQ(LevelRecords::Best("ProfileOne", "Showcase"), std::nullopt) << text;
        EXPECT_TRUE(LevelRecords::Record("ProfileOne", "Waterfall", 6)) << text;
        EXPECT_EQ(LevelRecords::Best("ProfileOne", "Waterfall"), 6) << text;
    }
}

TEST(LevelRecords, DeletingTheActiveProfileForgetsItsRecords) {
    SaveFolder folder;
    folder.Start();
    LevelRecords::Record("ProfileOne", "Waterfall", 5);
    // Nothing here calls ForgetProfile, so deleting the profile has to drop its records by itself.
    GameState::Instance().DeleteCurrentProfile();
    EXPECT_EQ(LevelRecords::Best("ProfileOne", "Waterfall"), std::nullopt);
}

TEST(LevelSolution, EveryCatalogueLevelHasAStoredSolutionWithItsPar) {
    Engine engine;
    ASSERT_TRUE(engine.scenes().LoadNow("MovementShowcase"));
    engine.Step(1.0 / 60.0);
    ASSERT_NE(LevelManager::Instance(), nullptr);
    ASSERT_FALSE(LevelManager::Instance()->Levels().empty());
    for (const LevelData& level : LevelManager::Instance()->Levels()) {
        std::optional<LevelSolution> solution = LevelSolution::Load(level.SceneName);
        // Stops at the first level without a solution, since the lines below dereference it.
        ASSERT_TRUE(solution.has_value()) << level.SceneName << ": run the solver with --write";
        EXPECT_GE(solution->par, 0) << level.SceneName;
        EXPECT_FALSE(solution->hints.empty()) << level.SceneName;
    }
    // Only a plain scene name is accepted: an empty name, a path or a name with its extension
    // gives no solution.
    for (const char* name : {"", "../scenes/Waterfall", "Waterfall.json", "sub/Waterfall"})
        EXPECT_EQ(LevelSolution::Load(name), std::nullopt) << name;
}

}  // namespace
}  // namespace jorvel::test
