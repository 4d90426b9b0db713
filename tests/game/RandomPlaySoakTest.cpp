#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RebindPanel.h"
#include "engine/platform/Screen.h"
#include "game/blocks/GoalBlock.h"
#include "game/blocks/SelectBlock.h"
#include "game/core/ActionManager.h"
#include "game/core/BlockBase.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/Moveable.h"
#include "game/core/RecoilMovement.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel::test {
namespace {

namespace fs = std::filesystem;

// Random play on every shipped scene: a seeded mix of what a player does, then undo everything;
// every block (players included) must be back where, as and how it started. The camera, effects
// and interface are not part of the undo history and are left out. Actions that leave the level
// (reset, menus) are not played; a round that ends in another scene (a goal reached) stops there.
// JORVEL_SOAK_ROUNDS and JORVEL_SOAK_SEED make it longer or different.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kActionsPerRound = 40;
constexpr const char* kDirections[] = {"Forward", "Back", "Left", "Right"};

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::max(1, std::atoi(text)) : fallback;
}

std::vector<std::string> ShippedScenes(const std::string& contentDir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(contentDir + "/scenes", error))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Pose {
    Ref<GameObject> object;
    std::string name;
    Vector3 position;
    Quaternion rotation;
    bool active;
};

std::vector<Pose> BlockPoses(const Scene& scene) {
    std::vector<Pose> poses;
    for (const auto& object : scene.objects())
        if (object->GetComponent<BlockBase>())
            poses.push_back({Ref<GameObject>(*object), object->name(), object->transform().position(),
                             object->transform().rotation(), object->activeSelf()});
    return poses;
}

bool Busy() {
    return AnyObjectOfType<Moveable>([](const Moveable& m) { return m.IsCurrentlyMoving(); }) ||
           AnyObjectOfType<RecoilMovement>([](const RecoilMovement& r) { return r.CurrentlyPlaying(); }) ||
           AnyObjectOfType<BlockDestroyer>([](const BlockDestroyer& d) { return d.IsAnimating(); });
}

class RandomPlayer {
public:
    RandomPlayer(Engine& engine, unsigned int seed) : engine_(engine), random_(seed) {}

    // One random action with a random number of frames after it, often too few for it to finish.
    std::string Act() {
        AnswerWaitingRebind();
        const int kind = Pick(0, 9);
        std::string done;
        if (kind <= 3) {
            done = kDirections[Pick(0, 3)];
            Press(done.c_str());
            Press("Move");
        } else if (kind == 4) {
            done = "Undo";
            Press("Undo");
        } else if (kind == 5) {
            done = "TogglePerspective";
            Press("TogglePerspective");
        } else if (kind == 6) {
            const float turn = Pick(0, 1) ? 1.0f : -1.0f;
            done = "DiscreteRotation " + std::to_string(static_cast<int>(turn));
            InputSystem::Instance().SimulateAction("DiscreteRotation", {turn, 0.0f});
        } else if (kind == 7) {
            done = "SwitchPlayer";
            Press("SwitchPlayer");
        } else {
            done = Gesture();
        }
        Frames(Pick(0, 1) ? Pick(0, 4) : Pick(5, 40));
        return done;
    }

    // Undoes turn after turn until the history is empty, then lets everything come to rest. Moves
    // pressed while a turn slides back are refused, as an impatient player finds; one that lands
    // after all (another player's) is undone in turn.
    void UndoEverything() {
        for (int guard = 0; guard < 10000; ++guard) {
            Settle();
            if (ActionManager::PlayerEvents.empty()) return;
            AnswerWaitingRebind();
            Press("Undo");
            Frames(Pick(1, 8));
            if (Busy() && Pick(0, 1)) {
                Press(kDirections[Pick(0, 3)]);
                Press("Move");
            }
        }
    }

    // Steps until a few frames in a row pass with nothing moving; queued presses act in the first.
    void Settle() {
        for (int frame = 0, quiet = 0; frame < 60 * 30 && quiet < 3; ++frame) {
            engine_.Step(kFrame);
            quiet = Busy() ? 0 : quiet + 1;
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void Press(const char* action) { InputSystem::Instance().SimulateAction(action); }

    // A rebind block the cube slid into waits for the next key, with the player's input off; the
    // player answers with Escape, which cancels it and undoes the slide.
    void AnswerWaitingRebind() {
        if (!AnyObjectOfType<RebindPanel>([](const RebindPanel& panel) { return panel.rebinding(); })) return;
        InputSystem::Instance().SimulateControl("<Keyboard>/escape", true);
        engine_.Step(kFrame);
        InputSystem::Instance().SimulateControl("<Keyboard>/escape", false);
        Frames(30);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Step(kFrame);
    }

    // A tap, a swipe or a slow drag somewhere on the screen.
    std::string Gesture() {
        InputSystem& input = InputSystem::Instance();
        const Vector2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        Vector2 at(static_cast<float>(Pick(0, static_cast<int>(size.x) - 1)),
                   static_cast<float>(Pick(0, static_cast<int>(size.y) - 1)));
        const int steps = Pick(0, 12);
        const Vector2 stride(static_cast<float>(Pick(-60, 60)), static_cast<float>(Pick(-60, 60)));
        input.SimulateTouch(TouchPhase::Began, 0, at);
        Frames(1);
        for (int i = 0; i < steps; ++i) {
            at = at + stride;
            input.SimulateTouch(TouchPhase::Moved, 0, at);
            Frames(1);
        }
        input.SimulateTouch(TouchPhase::Ended, 0, at);
        std::ostringstream text;
        text << "touch " << steps << " steps of (" << stride.x << ", " << stride.y << ")";
        return text.str();
    }

    Engine& engine_;
    std::mt19937 random_;
};

std::string Describe(const Pose& start, const GameObject& now) {
    std::ostringstream text;
    const Vector3 p = now.transform().position();
    text << start.name << ": at (" << p.x << ", " << p.y << ", " << p.z << ") instead of (" << start.position.x << ", "
         << start.position.y << ", " << start.position.z << "), active " << now.activeSelf() << " instead of "
         << start.active;
    return text.str();
}

// Another scene is active, or one is on its way: a goal that has the player, a chosen select block
// or a transition under way.
bool LeftTheScene(Engine& engine, const Scene* scene) {
    return &engine.scenes().active() != scene ||
           AnyObjectOfType<GoalBlock>([](const GoalBlock& goal) { return goal.IsCompletingLevel(); }) ||
           AnyObjectOfType<SelectBlock>([](const SelectBlock& block) { return block.IsSelecting(); }) ||
           AnyObjectOfType<SceneTransitionManager>(
               [](const SceneTransitionManager& manager) { return manager.IsCurrentlyTransitioning(); });
}

struct Tally {
    int actions = 0;
    int roundsInAnotherScene = 0;
};

// One round: load the scene, play at random, undo everything and compare every block with its start.
void PlayRound(const std::string& name, unsigned int seed, int round, Tally& tally) {
    SCOPED_TRACE(name + ", round " + std::to_string(round) + ", seed " + std::to_string(seed));
    Engine engine;
    ASSERT_TRUE(engine.scenes().LoadNow(name));
    engine.Step(kFrame);
    const Scene* scene = &engine.scenes().active();
    const std::vector<Pose> start = BlockPoses(*scene);
    RandomPlayer player(engine, seed * 7919u + static_cast<unsigned int>(round) * 104729u +
                                    static_cast<unsigned int>(std::hash<std::string>{}(name)));
    std::vector<std::string> played;
    bool leftTheScene = false;
    for (int i = 0; i < kActionsPerRound && !leftTheScene; ++i) {
        played.push_back(player.Act());
        leftTheScene = LeftTheScene(engine, scene);
    }
    if (!leftTheScene) player.UndoEverything();
    tally.actions += static_cast<int>(played.size());
    if (leftTheScene || LeftTheScene(engine, scene)) {
        ++tally.roundsInAnotherScene;
        return;
    }
    std::string history;
    for (const std::string& action : played) history += action + "; ";
    EXPECT_TRUE(ActionManager::PlayerEvents.empty()) << ActionManager::PlayerEvents.size() << " turns left\n" << history;
    for (const Pose& pose : start) {
        const GameObject* now = pose.object.get();
        ASSERT_NE(now, nullptr) << pose.name << " was destroyed\n" << history;
        const bool back = Vector3::Distance(now->transform().position(), pose.position) < 1e-3f &&
                          Quaternion::Angle(now->transform().rotation(), pose.rotation) < 0.01f &&
                          now->activeSelf() == pose.active;
        EXPECT_TRUE(back) << Describe(pose, *now) << (Busy() ? ", still busy" : "") << "\nafter " << history;
    }
}

struct QuietLog {
    Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
    ~QuietLog() { Log::SetSink(previous); }
};

std::vector<std::string> ShippedSceneNames() {
    Engine probe;
    return ShippedScenes(probe.contentDir());
}

// One test per scene, so that each stays short and a failure names its scene.
class RandomPlaySoakScene : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlaySoakScene, UndoingEverythingPutsEveryBlockBack) {
    QuietLog quiet;
    const int rounds = EnvironmentNumber("JORVEL_SOAK_ROUNDS", 20);
    const unsigned int seed = static_cast<unsigned int>(EnvironmentNumber("JORVEL_SOAK_SEED", 1));
    Tally tally;
    for (int round = 0; round < rounds; ++round) PlayRound(GetParam(), seed, round, tally);
    std::cout << tally.actions << " random actions, " << tally.roundsInAnotherScene << " rounds ended in another scene\n";
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, RandomPlaySoakScene, testing::ValuesIn(ShippedSceneNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(RandomPlaySoak, EveryShippedSceneIsPlayed) { EXPECT_FALSE(ShippedSceneNames().empty()); }

// Rounds that longer soaks once failed in, replayed on every run. A scene no longer shipped is skipped.
TEST(RandomPlaySoak, RoundsThatOnceFailedStillUndoCleanly) {
    QuietLog quiet;
    struct Round {
        const char* scene;
        unsigned int seed;
        int round;
    };
    // A player moving against, or landing on, the other player while it slid back from an undo
    // bounced it from its mid-slide position, where it stayed.
    const Round rounds[] = {{"TwoPlayers", 1, 65}, {"TwoPlayers", 4, 15}};
    Tally tally;
    std::vector<std::string> scenes;
    {
        Engine probe;
        scenes = ShippedScenes(probe.contentDir());
    }
    for (const Round& r : rounds)
        if (std::find(scenes.begin(), scenes.end(), r.scene) != scenes.end()) PlayRound(r.scene, r.seed, r.round, tally);
}

}  // namespace
}  // namespace jorvel::test
