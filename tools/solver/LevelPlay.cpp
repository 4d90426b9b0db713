#include "tools/solver/LevelPlay.h"

#include <cmath>
#include <sstream>

#include "engine/core/Activity.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/ContentLoader.h"
#include "game/blocks/GoalBlock.h"
#include "game/camera/CameraLevelAnimation.h"
#include "game/camera/Perspective.h"
#include "game/core/ActionManager.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/LandableFinder.h"
#include "game/core/LevelSettings.h"
#include "game/core/Moveable.h"
#include "game/core/Player.h"
#include "game/core/PlayerBlock.h"
#include "game/core/PlayerMovementManager.h"
#include "game/core/PlayerSwitchManager.h"
#include "game/levels/GameState.h"
#include "game/levels/PuzzleState.h"
#include "game/ui/TutorialReminder.h"
#include "game/ui/TutorialSessionStart.h"

namespace jorvel {

namespace {

// As long as the runner's "settle 10" of the solution scripts: what does not rest by then never does.
// The longest wait in a level is the impossible level's own view switch, six and a half seconds.
constexpr double kSettleSeconds = 10.0;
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

LevelPlay::LevelPlay(std::string scene, double restFrame, std::string sceneFile)
    : scene_(std::move(scene)), restFrame_(restFrame), sceneFile_(std::move(sceneFile)) {}

LevelPlay::~LevelPlay() = default;

bool LevelPlay::Restart(std::vector<std::string>* script) {
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    // Every play starts from a fresh profile, held in memory only: a level finished before must not
    // count as finished, and the goal's save must reach neither the player's files nor the disk.
    DataFolder::Set("");
    if (!sceneFile_.empty()) ContentLoader::RegisterSceneFile(scene_, sceneFile_);
    if (RenderSystem* render = RenderSystem::Current()) render->buildsFrames = false;
    if (!engine_->scenes().LoadNow(scene_)) return false;
    // Two frames take in a fixed step, which finds what the start direction lands on: a first
    // move along it needs that.
    engine_->Step(kFrame);
    engine_->Step(kFrame);
    // The reminders come after seconds of idling, which the search's long rest frames pile up
    // faster than any player: they only talk, so the search goes without them (the proof keeps them).
    if (restFrame_ != kFrame)
        for (TutorialReminder* reminder : FindObjectsOfType<TutorialReminder>()) reminder->gameObject().SetActive(false);
    goals_.clear();
    for (GoalBlock* goal : FindObjectsOfType<GoalBlock>(true))
        if (goal->_blockDestroyer) goals_.push_back(goal->_blockDestroyer);
    bodies_.clear();
    for (Moveable* body : FindObjectsOfType<Moveable>(true)) bodies_.emplace_back(*body);
    // The opening camera moves and the doors' first looks at their keys come before the first state.
    if (Settle() != Outcome::Settled) return false;
    return PlayPrelude(script) == Outcome::Settled;
}

// The opening walkthrough holds the cube until the camera has been turned and zoomed and a
// direction chosen: do as it asks, as a new player would.
LevelPlay::Outcome LevelPlay::PlayPrelude(std::vector<std::string>* script) {
    if (!FindObjectOfType<TutorialSessionStart>()) return Outcome::Settled;
    static const char* kLines[] = {"action CameraRotate 0.01 0", "step 0.6", "action CameraZoom 0.01", "step 2.1",
                                   "action Left", "step 0.7"};
    for (const char* line : kLines) {
        PlayLine(line);
        if (script) script->push_back(line);
    }
    return Settle();
}

void LevelPlay::PlayLine(const std::string& line) {
    std::istringstream words(line);
    std::string command, name;
    words >> command;
    if (command == "step") {
        double seconds = 0.0;
        words >> seconds;
        for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += kFrame, ++frames_) engine_->Step(kFrame);
        return;
    }
    // "action NAME [x [y]]"
    float x = 1.0f, y = 0.0f;
    words >> name;
    if (!(words >> x)) x = 1.0f;
    if (!(words >> y)) y = 0.0f;
    InputSystem::Instance().SimulateAction(name, Vector2(x, y));
}

PlayerMovementManager* LevelPlay::FocusedMovement() const { return PlayerSwitchManager::FocusedMovementInScene(); }

int LevelPlay::PlayerCount() const { return static_cast<int>(FindObjectsOfType<Player>().size()); }

std::size_t LevelPlay::UndoDepth() const { return ActionManager::PlayerEvents.size(); }

bool LevelPlay::LandsOnGoal(const std::string& direction) const {
    PlayerMovementManager* movement = FocusedMovement();
    if (!movement || !movement->_playerBlock) return false;
    const auto found = LandableFinder::FindBlocks(*movement->_playerBlock, movement->BlocksStuckTo(),
                                                  movement->DirectionRelativeToCamera(DirectionVector(direction)),
                                                  LandableFinder::Unlimited);
    return found && found->CoreResult && dynamic_cast<GoalBlock*>(found->CoreResult->TargetBlock.get());
}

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
    // A search plays for far longer than anyone leaves the camera alone, and the camera's idle turn
    // would turn the camera-relative directions under it: the search plays as a busy player.
    if (CameraLevelAnimation* camera = FindObjectOfType<CameraLevelAnimation>()) camera->_timeUserIdleWithCamera = 0.0f;
    std::vector<std::string> keys = KeysFor(step);
    for (const std::string& line : keys) PlayLine(line);
    if (script) {
        script->push_back("# " + step.Name());
        script->insert(script->end(), keys.begin(), keys.end());
        script->push_back("settle 10");
    }
    return Settle();
}

LevelPlay::Outcome LevelPlay::Undo() {
    InputSystem::Instance().SimulateAction("Undo");
    return Settle();
}

LevelPlay::Outcome LevelPlay::Replay(const SolverPath& path, std::vector<std::string>* script) {
    if (!Restart(script)) return Outcome::Unsettled;
    Outcome outcome = Outcome::Settled;
    for (const SolverStep& step : path) {
        outcome = Perform(step, script);
        if (outcome == Outcome::Goal) break;
    }
    return outcome;
}

bool LevelPlay::GoalReached() const {
    // The story levels end by handing over to the next scene instead, or mark themselves completed
    // long before they do. The search plays from a fresh profile: any completed level is this one.
    if (engine_->scenes().HasPendingLoad() || SceneManager::GetActiveScene().name() != scene_) return true;
    if (!GameState::Instance().ActiveProfile().GameProgress.HaveNotPlayedBefore()) return true;
    for (const Ref<BlockDestroyer>& goal : goals_)
        if (goal && goal->IsDestroyed()) return true;
    return false;
}

bool LevelPlay::AnyBodySliding() const {
    for (const Ref<Moveable>& body : bodies_)
        if (body && body->IsCurrentlyMoving()) return true;
    return false;
}

LevelPlay::Outcome LevelPlay::Settle() {
    int quiet = 0;
    for (double elapsed = 0.0; elapsed < kSettleSeconds - 1e-9;) {
        // A slide is judged frame by frame (obstacles entering its path): it keeps the real step.
        const double frame = AnyBodySliding() ? kFrame : restFrame_;
        engine_->Step(frame);
        elapsed += frame;
        ++frames_;
        if (GoalReached()) return Outcome::Goal;
        quiet = Activity::IsBusy() ? 0 : quiet + 1;
        if (quiet >= kQuietFramesToSettle) return Outcome::Settled;
    }
    return Outcome::Unsettled;
}

}  // namespace jorvel
