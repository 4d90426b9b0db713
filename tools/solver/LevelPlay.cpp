#include "tools/solver/LevelPlay.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Activity.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "game/blocks/GoalBlock.h"
#include "game/camera/Perspective.h"
#include "game/core/ActionManager.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/LevelSettings.h"
#include "game/core/Player.h"
#include "game/core/PlayerMovementManager.h"
#include "game/core/PlayerSwitchManager.h"
#include "game/levels/PuzzleState.h"

namespace jorvel {

namespace {

// As long as the runner's "settle 5" of the solution scripts: what does not rest by then never does.
constexpr double kSettleSeconds = 5.0;
constexpr int kQuietFramesToSettle = 2;

Vector3 DirectionVector(const std::string& name) {
    if (name == "Forward") return Vector3::forward();
    if (name == "Back") return Vector3::back();
    if (name == "Left") return Vector3::left();
    if (name == "Right") return Vector3::right();
    if (name == "Up") return Vector3::up();
    return Vector3::down();
}

bool Same(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-6f; }

}  // namespace

LevelPlay::LevelPlay(std::string scene, double frame) : scene_(std::move(scene)), frame_(frame) {
    // The goal writes the save file: keep the player's own out of the search.
    dataFolder_ = (std::filesystem::temp_directory_path() / ("jorvel-solver-" + scene_)).string();
    std::error_code error;
    std::filesystem::create_directories(dataFolder_, error);
}

LevelPlay::~LevelPlay() {
    engine_.reset();
    std::error_code error;
    std::filesystem::remove_all(dataFolder_, error);
}

bool LevelPlay::Restart() {
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    DataFolder::Set(dataFolder_);
    if (RenderSystem* render = RenderSystem::Current()) render->buildsFrames = false;
    if (!engine_->scenes().LoadNow(scene_)) return false;
    // Two frames take in a fixed step, which finds what the start direction lands on: a first
    // move along it needs that.
    engine_->Step(kFrame);
    engine_->Step(kFrame);
    return true;
}

PlayerMovementManager* LevelPlay::FocusedMovement() const {
    if (PlayerSwitchManager* switcher = FindObjectOfType<PlayerSwitchManager>())
        if (Player* player = switcher->CurrentFocusedPlayer()) return player->MovementManager();
    Player* player = FindObjectOfType<Player>();
    return player ? player->MovementManager() : nullptr;
}

int LevelPlay::PlayerCount() const { return static_cast<int>(FindObjectsOfType<Player>().size()); }

std::size_t LevelPlay::UndoDepth() const { return ActionManager::PlayerEvents.size(); }

std::string LevelPlay::Key() const { return PuzzleState::Key(); }

std::string LevelPlay::WorldDirection(const std::string& direction) const {
    PlayerMovementManager* movement = FocusedMovement();
    Vector3 world = movement ? movement->DirectionRelativeToCamera(DirectionVector(direction)) : Vector3();
    if (std::abs(world.x) > 0.5f) return world.x > 0 ? "+x" : "-x";
    if (std::abs(world.y) > 0.5f) return world.y > 0 ? "+y" : "-y";
    return world.z > 0 ? "+z" : "-z";
}

std::vector<SolverStep> LevelPlay::Choices() const {
    std::vector<SolverStep> choices;
    PlayerMovementManager* movement = FocusedMovement();
    const bool flat = Perspective::Is2D();
    static const char* kFlat[] = {"Up", "Down", "Left", "Right"};
    static const char* kDeep[] = {"Forward", "Back", "Left", "Right", "Up", "Down"};
    for (const char* direction : flat ? std::vector<const char*>(std::begin(kFlat), std::end(kFlat))
                                      : std::vector<const char*>(std::begin(kDeep), std::end(kDeep)))
        // A direction that lands nowhere changes nothing: not worth a settle.
        if (movement && movement->CheckIfDirectionIsLandable(movement->DirectionRelativeToCamera(DirectionVector(direction))))
            choices.push_back({SolverStep::Kind::Move, direction});
    if (PlayerCount() > 1) choices.push_back({SolverStep::Kind::SwitchPlayer, {}});
    LevelSettings* settings = FindObjectOfType<LevelSettings>();
    if (!settings || settings->AllowPerspectiveChange()) choices.push_back({SolverStep::Kind::TogglePerspective, {}});
    if (flat) {
        choices.push_back({SolverStep::Kind::RotateLeft, {}});
        choices.push_back({SolverStep::Kind::RotateRight, {}});
    }
    return choices;
}

std::vector<std::string> LevelPlay::KeysFor(const SolverStep& step) const {
    switch (step.kind) {
        case SolverStep::Kind::SwitchPlayer: return {"action SwitchPlayer"};
        case SolverStep::Kind::TogglePerspective: return {"action TogglePerspective"};
        case SolverStep::Kind::RotateLeft: return {"action DiscreteRotation -1"};
        case SolverStep::Kind::RotateRight: return {"action DiscreteRotation 1"};
        case SolverStep::Kind::Move: break;
    }
    std::vector<std::string> keys;
    const std::string& d = step.direction;
    if (Perspective::Is2D()) {
        // The flat view reads forward as up and back as down.
        keys.push_back("action " + std::string(d == "Up" ? "Forward" : d == "Down" ? "Back" : d));
    } else if (PlayerMovementManager* movement = FocusedMovement()) {
        // In depth, pressing forward (back) again turns the choice up (down).
        Vector3 chosen = movement->CurrentChosenDirection();
        if (!Same(chosen, movement->DirectionRelativeToCamera(DirectionVector(d)))) {
            const bool vertical = d == "Up" || d == "Down";
            const std::string key = !vertical ? d : d == "Up" ? "Forward" : "Back";
            keys.push_back("action " + key);
            if (vertical && !Same(chosen, movement->DirectionRelativeToCamera(DirectionVector(key))))
                keys.push_back("action " + key);
        }
    }
    keys.push_back("action Move");
    return keys;
}

LevelPlay::Outcome LevelPlay::Perform(const SolverStep& step, std::vector<std::string>* script) {
    std::vector<std::string> keys = KeysFor(step);
    InputSystem& input = InputSystem::Instance();
    for (const std::string& line : keys) {
        // "action NAME [VALUE]"
        std::string rest = line.substr(7);
        std::size_t space = rest.find(' ');
        float value = space == std::string::npos ? 1.0f : std::stof(rest.substr(space + 1));
        input.SimulateAction(rest.substr(0, space), Vector2(value, 0.0f));
    }
    if (script) {
        script->push_back("# " + step.Name());
        script->insert(script->end(), keys.begin(), keys.end());
        script->push_back("settle 5");
    }
    return Settle();
}

LevelPlay::Outcome LevelPlay::Undo() {
    InputSystem::Instance().SimulateAction("Undo");
    return Settle();
}

LevelPlay::Outcome LevelPlay::Replay(const SolverPath& path, std::vector<std::string>* script) {
    if (!Restart()) return Outcome::Unsettled;
    Outcome outcome = Outcome::Settled;
    for (const SolverStep& step : path) {
        outcome = Perform(step, script);
        if (outcome == Outcome::Goal) break;
    }
    return outcome;
}

bool LevelPlay::HasGoal() const { return !FindObjectsOfType<GoalBlock>(true).empty(); }

bool LevelPlay::GoalReached() const {
    if (SceneManager::GetActiveScene().name() != scene_) return true;
    for (GoalBlock* goal : FindObjectsOfType<GoalBlock>(true))
        if (goal->_blockDestroyer && goal->_blockDestroyer->IsDestroyed()) return true;
    return false;
}

LevelPlay::Outcome LevelPlay::Settle() {
    int quiet = 0;
    for (double elapsed = 0.0; elapsed < kSettleSeconds - 1e-9; elapsed += frame_) {
        engine_->Step(frame_);
        ++frames_;
        if (GoalReached()) return Outcome::Goal;
        quiet = Activity::IsBusy() ? 0 : quiet + 1;
        if (quiet >= kQuietFramesToSettle) return Outcome::Settled;
    }
    return Outcome::Unsettled;
}

}  // namespace jorvel
