#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Storage.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Json.h"

#include <nlohmann/json.hpp>

#include "game/core/Moveable.h"
#include "tests/game/GameRun.h"

namespace jorvel::test {

// A run of the game on the hub fixtures: a catalogue of GoalLevel, SecondLevel, ThirdLevel (a
// challenge) and ForestLevel, level scenes with two goals and a crate, a Mountain hub with a block per
// Mountain level, one for no level, two locks, a secret and a select block. Saves go to a folder of
// the test's own.
class HubGame : public GameRun {
public:
    // Without the fixtures the shipped content plays, with its own catalogue.
    explicit HubGame(bool fixtures = true) {
        std::string pattern = (std::filesystem::temp_directory_path() / "jorvel-hubs-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        previousFolder_ = DataFolder::path();
        DataFolder::Set(folder_);
        if (fixtures) Assets::AddContentFolder(JORVEL_FIXTURES_DIR "/hubs");
    }
    ~HubGame() {
        DataFolder::Set(previousFolder_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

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

private:
    std::string folder_;
    std::string previousFolder_;
};

}  // namespace jorvel::test
