/*
 * Checks scene loading through both SceneManager and the engine's own scene system, with scene
 * content supplied by a stub source. The fixture swaps in a source factory that records the
 * requested names and a log sink that collects errors, then puts the former ones back. Queued
 * loads take effect when the engine is stepped, whereas LoadNow reports its result at once. The
 * tests then look at the active scene, the surviving objects and the state of the load operation.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace jorvel::test {
namespace {

// Scenes made of one object named after the scene.
class NamedObjectSource : public SceneSource {
public:
    explicit NamedObjectSource(std::string name) : name_(std::move(name)) {}
    // The object goes into the scene being built, which is not active yet: "Level" yields
    // "LevelObject".
    void Build(Scene& scene) override { GameObject::Create(scene, name_ + "Object"); }

private:
    std::string name_;
};

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        previousFactory = SceneSystem::SetSourceFactory([this](std::string_view name) -> std::unique_ptr<SceneSource> {
            requested.emplace_back(name);
            // A null source stands for a scene that cannot be found. The name has already been
            // recorded by then.
            if (name == "Missing") return nullptr;
            return std::make_unique<NamedObjectSource>(std::string(name));
        });
        previousSink = Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
    }
    // Both callbacks capture this fixture, so they have to be gone before it is destroyed.
    void TearDown() override {
        SceneSystem::SetSourceFactory(previousFactory);
        Log::SetSink(previousSink);
    }
    std::vector<std::string> requested;
    std::vector<std::string> errors;
    Log::Sink previousSink;
    SceneSystem::SourceFactory previousFactory;
};

TEST_F(SceneLoading, LoadCompletesAtTheEndOfTheFrameAndReplacesTheScene) {
    Engine engine;
    GameObject& old = GameObject::Create("Old");
    Ref<GameObject> oldRef(old);
    std::vector<std::string> changes;
    auto connection = SceneManager::activeSceneChanged().Connect(
        [&](Scene& from, Scene& to) { changes.push_back(from.name() + "->" + to.name()); });
    SceneManager::LoadScene("Level");
    // The call merely queues the change, so the old scene is still active until the step has run.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    engine.Step(0.02);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    EXPECT_FALSE(oldRef);
    EXPECT_NE(GameObject::Find("LevelObject"), nullptr);
    EXPECT_EQ(changes, (std::vector<std::string>{"Untitled->Level"}));
}

TEST_F(SceneLoading, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Engine engine;
    auto op = SceneManager::LoadSceneAsync("Hub");
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    // A full second of running does not get past 0.9 while activation is held back.
    engine.Advance(1.0);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    op->allowSceneActivation = true;
    engine.Step(0.02);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hub");
    EXPECT_FALSE(engine.scenes().HasPendingLoad());
}

TEST_F(SceneLoading, KeptObjectsSurviveLoads) {
    Engine engine;
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& child = GameObject::Create("KeeperChild");
    child.transform().SetParent(&keeper.transform());
    // Marking the child keeps its parent too. The second load shows that the protection outlasts
    // the first one.
    SceneManager::DontDestroyOnLoad(child);
    SceneManager::LoadScene("A");
    engine.Step(0.02);
    SceneManager::LoadScene("B");
    engine.Step(0.02);
    // Comparing addresses shows that the same objects live on, not copies of them.
    EXPECT_EQ(GameObject::Find("Keeper"), &keeper);
    EXPECT_EQ(GameObject::Find("KeeperChild"), &child);
    EXPECT_EQ(GameObject::Find("AObject"), nullptr);
}

TEST_F(SceneLoading, NamesWithPathsAreRefusedAndMissingScenesKeepTheCurrentOne) {
    Engine engine;
    for (const char* bad : {"../secret", "levels/one", "a\\b", ""}) {
        // Cleared per name, so that the count below belongs to this name alone.
        errors.clear();
        EXPECT_FALSE(engine.scenes().LoadNow(bad)) << bad;
        EXPECT_EQ(errors.size(), 1u) << bad;
    }
    // The refused names did not get as far as the source factory.
    EXPECT_TRUE(requested.empty());
    EXPECT_FALSE(engine.scenes().LoadNow("Missing"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    // A refused asynchronous load still finishes, so a caller waiting for isDone is not left
    // hanging.
    auto op = SceneManager::LoadSceneAsync("../up");
    engine.Step(0.02);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
}

}  // namespace
}  // namespace jorvel::test
