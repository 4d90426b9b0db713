/*
 * Turns the scene argument into a name the scene system can load, registering a .json file on the
 * way, and logs the reason when it cannot.
 */
#include "app/StartScene.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/ContentLoader.h"

namespace jorvel {

std::optional<std::string> StartScene::Resolve(const std::string& argument) {
    if (argument.empty()) return FirstScene;
    std::filesystem::path path(argument);
    if (path.extension() == ".json") {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            Log::Error("Scene file '" + argument + "' does not exist");
            return std::nullopt;
        }
        // "levels/Cave.json" becomes the scene name "Cave"; the folder plays no part in the name,
        // only in the registered path.
        std::string name = path.stem().string();
        if (!SceneSystem::IsValidSceneName(name)) {
            Log::Error("Scene file '" + argument + "' has no usable name");
            return std::nullopt;
        }
        ContentLoader::RegisterSceneFile(name, argument);
        return name;
    }
    if (!SceneSystem::IsValidSceneName(argument)) {
        Log::Error("Scene name '" + argument + "' is not a plain name; give a scene name or a .json file");
        return std::nullopt;
    }
    return argument;
}

}  // namespace jorvel
