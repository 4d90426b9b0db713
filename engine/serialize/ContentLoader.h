#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace jorvel {

class SceneSource;

// Scenes from content/scenes/NAME.json. Installed as the SceneSystem's source factory at start-up.
class ContentLoader {
public:
    static void Install();
    // Makes a scene file outside the content folder loadable under a name (the runner's --scene FILE).
    // Forgotten when an Engine is created.
    static void RegisterSceneFile(std::string name, std::string path);
    // Whether a scene of that name can be opened: a registered file or content/scenes/NAME.json.
    static bool SceneExists(std::string_view name);
    // Null (after a report) when the scene does not exist or its file is malformed.
    static std::unique_ptr<SceneSource> OpenScene(std::string_view name);
};

}  // namespace jorvel
