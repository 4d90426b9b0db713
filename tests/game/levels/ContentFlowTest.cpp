/*
 * Loads every shipped scene in a fresh engine, runs one frame and checks that no error was logged
 * and that the persistent objects are present. The level list kept from the last scene with a
 * LevelManager is then compared with the scene names found on disk, so a level that names an
 * absent scene fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/serialize/Asset.h"
#include "game/levels/PersistentManagerSpawner.h"
#include "game/services/AchievementTracker.h"
#include "game/levels/WorldTypeManager.h"
#include "tests/game/levels/FlowGame.h"

namespace jorvel::test {
namespace {

// Every shipped scene loads clean, brings up the one persistent manager, and the catalogue's scenes
// all exist, so that completing one level can always lead to the next.
TEST(ContentFlow, EverySceneSpawnsThePersistentManagerAndEveryCatalogueSceneExists) {
    std::vector<std::string> names;
    {
        // This engine is gone before the loop below makes its own, so two engines never exist at
        // once.
        Engine lister;
        for (const auto& entry : std::filesystem::directory_iterator(Assets::ContentFile("scenes")))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    ASSERT_GE(names.size(), 9u);
    std::vector<LevelData> catalogue;
    for (const std::string& name : names) {
        Engine engine;
        std::vector<std::string> errors;
        // The sink writes to `errors` by reference, so the previous sink must be back before this
        // pass ends and `errors` is destroyed.
        Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
        EXPECT_TRUE(engine.scenes().LoadNow(name)) << name;
        engine.Step(1.0 / 60.0);
        Log::SetSink(previous);
        EXPECT_EQ(errors, std::vector<std::string>{}) << name;
        EXPECT_NE(FindObjectOfType<PersistentManagerSpawner>(), nullptr) << name;
        EXPECT_EQ(FindObjectsOfType<SceneTransitionManager>().size(), 1u) << name;
        EXPECT_NE(LevelManager::Instance(), nullptr) << name;
        EXPECT_NE(FindObjectOfType<WorldTypeManager>(), nullptr) << name;
        EXPECT_NE(AchievementTracker::Instance(), nullptr) << name;
        // EXPECT_NE above does not stop the test, so a missing manager must be skipped here.
        if (LevelManager::Instance()) catalogue = LevelManager::Instance()->Levels();
    }
    ASSERT_FALSE(catalogue.empty());
    EXPECT_EQ(catalogue.front().SceneName, "MovementShowcase") << "where a new player starts";
    for (const LevelData& level : catalogue) {
        EXPECT_NE(std::find(names.begin(), names.end(), level.SceneName), names.end()) << level.SceneName;
        EXPECT_FALSE(level.LevelName.empty()) << level.SceneName;
    }
    EXPECT_TRUE(catalogue.back().ToLevelSelectAfterCompletion) << "the last level leads back to its hub";
}

}  // namespace
}  // namespace jorvel::test
