#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <optional>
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
#include "engine/platform/Screen.h"
#include "game/blocks/GoalBlock.h"
#include "game/blocks/WaterfallBlock.h"
#include "game/camera/Perspective.h"
#include "game/core/ActionManager.h"
#include "game/core/BlockBase.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/Moveable.h"
#include "game/core/Player.h"
#include "game/core/RecoilMovement.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneTransitionManager.h"
#include "game/story/DarkTowerPlayerCollideWithScreenManager.h"

namespace jorvel::test {
namespace {

// Random play on every level of the catalogue (new levels join by being listed): a seeded mix of
// what a player does, then undo everything; every block (players included) must be back where, as
// and how it started, compared in the view the level started in. The camera, the view, effects and
// interface are not part of the undo history and are left out. Actions that leave the level on
// purpose (reset, menus) are not played; a round that ends the level's history (see HistoryEnded)
// checks nothing and the level is loaded anew. Menus and hubs are no levels: their switches are
// stored settings, not turns.
// JORVEL_SOAK_ROUNDS and JORVEL_SOAK_SEED make it longer or different.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kActionsPerRound = 40;
constexpr int kRoundsPerLevel = 20;
constexpr const char* kDirections[] = {"Forward", "Back", "Left", "Right"};

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::max(1, std::atoi(text)) : fallback;
}

struct QuietLog {
    Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
    ~QuietLog() { Log::SetSink(previous); }
};

// Every scene the catalogue lists, demo edition included, in catalogue order.
std::vector<std::string> CatalogueLevels() {
    QuietLog quiet;
    Engine engine;
    if (!engine.scenes().LoadNow(LevelManager::StartSceneName) || !LevelManager::Instance()) return {};
    const LevelManager& catalogue = *LevelManager::Instance();
    std::vector<std::string> names;
    for (const auto* list : {&catalogue._levels, &catalogue._demoLevels})
        for (const LevelData& level : *list)
            if (std::find(names.begin(), names.end(), level.SceneName) == names.end()) names.push_back(level.SceneName);
    return names;
}

// How a block shows itself: whether it is destroyed, and which of its parts (models, health
// stages, door panels) are active, depth first. A player's parts are its direction marks and
// effects, which follow the input rather than the history.
std::string Look(const GameObject& block) {
    if (block.GetComponent<Player>()) return {};
    const BlockDestroyer* destroyer = block.GetComponent<BlockDestroyer>();
    std::string look = destroyer && destroyer->IsDestroyed() ? "destroyed " : "";
    const auto parts = [&look](const auto& self, const Transform& parent) -> void {
        for (const Transform* child : parent.children()) {
            look += child->gameObject().activeSelf() ? '1' : '0';
            self(self, *child);
        }
    };
    parts(parts, block.transform());
    return look;
}

struct Pose {
    Ref<GameObject> object;
    std::string name;
    Vector3 position;
    Quaternion rotation;
    bool active;
    std::string look;
};

std::vector<Pose> BlockPoses(const Scene& scene) {
    std::vector<Pose> poses;
    for (const auto& object : scene.objects())
        if (object->GetComponent<BlockBase>())
            poses.push_back({Ref<GameObject>(*object), object->name(), object->transform().position(),
                             object->transform().rotation(), object->activeSelf(), Look(*object)});
    return poses;
}

// Water takes time to fill or drain its column, and water keys follow it.
bool WaterStill(const WaterfallBlock& cell) {
    return cell.CurrentHeight() == (cell.HasWaterSource() ? cell.GetAvailableHeight() : 0.0f);
}

bool Busy() {
    return AnyObjectOfType<Moveable>([](const Moveable& m) { return m.IsCurrentlyMoving(); }) ||
           AnyObjectOfType<RecoilMovement>([](const RecoilMovement& r) { return r.CurrentlyPlaying(); }) ||
           AnyObjectOfType<BlockDestroyer>([](const BlockDestroyer& d) { return d.IsAnimating(); }) ||
           AnyObjectOfType<WaterfallBlock>([](const WaterfallBlock& cell) { return !WaterStill(cell); });
}

// Steps until a few frames in a row pass with nothing moving; queued presses act in the first.
void SettleEngine(Engine& engine) {
    for (int frame = 0, quiet = 0; frame < 60 * 30 && quiet < 3; ++frame) {
        engine.Step(kFrame);
        quiet = Busy() ? 0 : quiet + 1;
    }
}

// The level's history ends for good once the level is completed or another scene is on its way (a
// goal that has the player clears the turns, a story scene hands over to the next), and in the
// final level once the last corruption block is consumed, which drops every turn before it.
bool HistoryEnded(Engine& engine, const Scene& level) {
    const SceneTransitionManager* transitions = FindObjectOfType<SceneTransitionManager>();
    return &engine.scenes().active() != &level || engine.scenes().HasPendingLoad() ||
           (transitions && transitions->IsCurrentlyTransitioning()) ||
           AnyObjectOfType<GoalBlock>([](const GoalBlock& goal) { return goal.IsCompletingLevel(); }) ||
           !GameState::Instance().ActiveProfile().GameProgress.CompletedLevelsSceneName.empty() ||
           AnyObjectOfType<DarkTowerPlayerCollideWithScreenManager>(
               [](const DarkTowerPlayerCollideWithScreenManager& m) { return m.AllBlocksConsumed(); });
}

class RandomPlayer {
public:
    RandomPlayer(Engine& engine, unsigned int seed) : engine_(engine), level_(engine.scenes().active()), random_(seed) {}

    bool HistoryEnded() const { return jorvel::test::HistoryEnded(engine_, level_); }

    // Short rounds check often, long ones reach deep into a level.
    int RoundLength() { return Pick(1, kActionsPerRound); }

    // One random action with a random number of frames after it, often too few for it to finish.
    std::string Act() {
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
    // after all (another player's) is undone in turn, and one that completes the level ends it.
    void UndoEverything() {
        for (int guard = 0; guard < 10000; ++guard) {
            Settle();
            if (ActionManager::PlayerEvents.empty() || HistoryEnded()) return;
            Press("Undo");
            Frames(Pick(1, 8));
            if (Busy() && Pick(0, 1)) {
                Press(kDirections[Pick(0, 3)]);
                Press("Move");
            }
        }
    }

    // Back to the view the level started in: proximity and water keys measure in the view's space
    // (the 2D view stretches every block along its depth), and the view is no part of the history.
    void ReturnToView(Perspective::Mode view) {
        for (int tries = 0; tries < 10 && Perspective::Current() != view; ++tries) {
            Press("TogglePerspective");
            Frames(60);
            Settle();
        }
    }

    void Settle() { SettleEngine(engine_); }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void Press(const char* action) { InputSystem::Instance().SimulateAction(action); }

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
    const Scene& level_;
    std::mt19937 random_;
};

std::string Describe(const Pose& start, const GameObject& now) {
    std::ostringstream text;
    const Vector3 p = now.transform().position();
    text << start.name << ": at (" << p.x << ", " << p.y << ", " << p.z << ") instead of (" << start.position.x << ", "
         << start.position.y << ", " << start.position.z << "), active " << now.activeSelf() << " instead of "
         << start.active << ", looks '" << Look(now) << "' instead of '" << start.look << "'";
    return text.str();
}

struct Tally {
    int actions = 0;
    int rounds = 0;
    int roundsEndingTheHistory = 0;
};

// Plays rounds of a level. A round that undid everything leaves the level as it started, so the next
// plays on in it (the camera and view stay as they were, as for a player); the level is loaded anew
// only after a round that ended its history or failed. A failure says how to replay it.
void SoakLevel(const std::string& name, unsigned int seed, int rounds, Tally& tally) {
    std::optional<Engine> engine;
    std::vector<Pose> start;
    Perspective::Mode startView = Perspective::Mode::ThreeDimensional;
    int loadedAt = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!engine) {
            engine.emplace();
            ASSERT_TRUE(engine->scenes().LoadNow(name)) << name;
            // A level may open with water still running onto its keys: its start is where that rests.
            SettleEngine(*engine);
            start = BlockPoses(engine->scenes().active());
            startView = Perspective::Current();
            loadedAt = round;
        }
        SCOPED_TRACE(name + ", rounds " + std::to_string(loadedAt) + " to " + std::to_string(round) +
                     " after a load; replay with JORVEL_SOAK_SEED=" + std::to_string(seed) +
                     " JORVEL_SOAK_ROUNDS=" + std::to_string(round + 1));
        RandomPlayer player(*engine, seed * 7919u + static_cast<unsigned int>(round) * 104729u +
                                         static_cast<unsigned int>(std::hash<std::string>{}(name)));
        std::vector<std::string> played;
        const int actions = player.RoundLength();
        for (int i = 0; i < actions && !player.HistoryEnded(); ++i) played.push_back(player.Act());
        player.UndoEverything();
        if (!player.HistoryEnded()) player.ReturnToView(startView);
        ++tally.rounds;
        tally.actions += static_cast<int>(played.size());
        if (player.HistoryEnded()) {
            ++tally.roundsEndingTheHistory;
            engine.reset();
            continue;
        }
        std::string history;
        for (const std::string& action : played) history += action + "; ";
        bool clean = ActionManager::PlayerEvents.empty();
        EXPECT_TRUE(clean) << ActionManager::PlayerEvents.size() << " turns left\n" << history;
        for (const Pose& pose : start) {
            const GameObject* now = pose.object.get();
            const bool back = now && Vector3::Distance(now->transform().position(), pose.position) < 1e-3f &&
                              Quaternion::Angle(now->transform().rotation(), pose.rotation) < 0.01f &&
                              now->activeSelf() == pose.active && Look(*now) == pose.look;
            EXPECT_TRUE(back) << (now ? Describe(pose, *now) : pose.name + " was destroyed")
                              << (Busy() ? ", still busy" : "") << "\nafter " << history;
            clean = clean && back;
        }
        // A level left in disorder would fail the next rounds for the same fault.
        if (!clean) engine.reset();
    }
}


// One test per level, so that each stays short and a failure names its level.
class RandomPlaySoakLevel : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlaySoakLevel, UndoingEverythingPutsEveryBlockBack) {
    QuietLog quiet;
    const int rounds = EnvironmentNumber("JORVEL_SOAK_ROUNDS", kRoundsPerLevel);
    const unsigned int seed = static_cast<unsigned int>(EnvironmentNumber("JORVEL_SOAK_SEED", 1));
    Tally tally;
    SoakLevel(GetParam(), seed, rounds, tally);
    // A round that ends the history checks nothing: some must not, for the soak to mean something.
    EXPECT_LT(tally.roundsEndingTheHistory, tally.rounds);
    std::cout << tally.actions << " random actions in " << tally.rounds << " rounds, " << tally.roundsEndingTheHistory
              << " of them ended the level's history\n";
}

INSTANTIATE_TEST_SUITE_P(CatalogueLevels, RandomPlaySoakLevel, testing::ValuesIn(CatalogueLevels()),
                         [](const testing::TestParamInfo<std::string>& level) {
                             std::string name = level.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(RandomPlaySoak, EveryLevelOfTheCatalogueIsPlayed) { EXPECT_FALSE(CatalogueLevels().empty()); }

}  // namespace
}  // namespace jorvel::test
