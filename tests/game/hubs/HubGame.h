#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Storage.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Json.h"

#include <nlohmann/json.hpp>
#include "game/core/Moveable.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel::test {

// A run of the game on the hub fixtures: a catalogue of GoalLevel, SecondLevel, ThirdLevel (a
// challenge) and ForestLevel, level scenes with two goals and a crate, a Mountain hub with a block per
// Mountain level, one for no level, two locks, a secret and a select block. Saves go to a folder of
// the test's own.
class HubGame {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    using TransitionEvent = SceneTransitionManager::TransitionEvent;

    // Without the fixtures the shipped content plays, with its own catalogue.
    explicit HubGame(bool fixtures = true) {
        std::string pattern = (std::filesystem::temp_directory_path() / "jorvel-hubs-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        previousFolder_ = DataFolder::path();
        DataFolder::Set(folder_);
        previous_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            (level == Log::Level::Error ? errors : infos).emplace_back(text);
        });
        if (fixtures) Assets::AddContentFolder(JORVEL_FIXTURES_DIR "/hubs");
    }
    ~HubGame() {
        Log::SetSink(previous_);
        DataFolder::Set(previousFolder_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    bool Load(const std::string& scene) {
        const bool loaded = engine.scenes().LoadNow(scene);
        Step();
        return loaded;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    void Advance(double seconds) { engine.Advance(seconds, 1.0 / kFrame); }
    // A direction action (or none) and the move, then until nothing moves.
    void Slide(const char* direction) {
        Step(2);
        if (direction) {
            InputSystem::Instance().SimulateAction(direction);
            Step();
        }
        InputSystem::Instance().SimulateAction("Move");
        Step();
        for (double t = 0; t < 5.0 && AnyObjectOfType<Moveable>([](const Moveable& m) { return m.IsCurrentlyMoving(); });
             t += kFrame)
            Step();
    }
    void FinishTransition(double maxSeconds = 10.0) {
        for (double t = 0.0; t < maxSeconds && Transitions().IsCurrentlyTransitioning(); t += kFrame) Step();
        Step();
    }

    // "Root/Child/..." finds a child of the named object.
    static GameObject* Find(std::string_view path) {
        const std::size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string_view::npos) return root;
        Transform* child = root->transform().Find(path.substr(slash + 1));
        return child ? &child->gameObject() : nullptr;
    }
    template <class T>
    static T& Get(std::string_view path) {
        return *Find(path)->GetComponent<T>();
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
    static LevelManager& Levels() { return *LevelManager::Instance(); }
    static SceneTransitionManager& Transitions() { return *FindObjectOfType<SceneTransitionManager>(); }
    static GameProgress& Progress() { return GameState::Instance().ActiveProfile().GameProgress; }
    // The active profile's progress as the save file holds it.
    Json SavedProgress() const {
        Json file = Json::parse(Storage::ReadAllText(folder_ + "/Jorvel.json").value_or(""), nullptr, false);
        return file.is_object() ? file["ProfileOne"]["GameProgress"] : Json();
    }
    // Completes levels the way a goal does, without playing them. Needs a loaded scene (the catalogue).
    static void Complete(const std::vector<std::string>& scenes) {
        for (const std::string& scene : scenes)
            Progress().MarkLevelCompleted(*Levels().TryGetLevelDataFromSceneName(scene));
        GameState::Instance().SaveCurrentGameState();
        Levels().CalculateNumberOfCompletedLevels();
    }

    bool LoggedError(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    Engine engine;
    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    std::string folder_;
    std::string previousFolder_;
    Log::Sink previous_;
};

}  // namespace jorvel::test
