#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace jorvel {

class Engine;
class GameObject;
class Scene;

// Builds a scene's objects from prepared content; made by the content loader.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual void Build(Scene& scene) = 0;
};

// The Engine's scenes: the active one, the one kept across loads, and loads in progress.
class SceneSystem {
public:
    // Returns null (after logging) when the scene cannot be found or read.
    using SourceFactory = std::function<std::unique_ptr<SceneSource>(std::string_view name)>;

    explicit SceneSystem(Engine& engine);
    ~SceneSystem();

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    std::vector<Scene*> loaded() const;

    // Returns the factory it replaces.
    static SourceFactory SetSourceFactory(SourceFactory factory);
    static bool IsValidSceneName(std::string_view name);

    void Load(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name);
    // Loads at once; only safe outside a frame (tests, the runner).
    bool LoadNow(std::string_view name);
    bool HasPendingLoad() const { return !pendingName_.empty() || !asyncLoads_.empty(); }
    void ProcessPendingLoads();
    void MoveToPersistent(GameObject& object);
    void UnloadAll();

    Event<Scene&, Scene&> activeSceneChanged;  // previous, next
    Event<Scene&> sceneLoaded;

private:
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<SceneSource> source;
        bool prepared = false;
    };
    bool Activate(std::string_view name, SceneSource& source);

    Engine& engine_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingName_;
    std::vector<AsyncLoad> asyncLoads_;
};

// The game's view of scene loading.
class SceneManager {
public:
    static Scene& GetActiveScene();
    // Completes at the end of the current frame.
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static void DontDestroyOnLoad(GameObject& object);
    static Event<Scene&, Scene&>& activeSceneChanged();
    static Event<Scene&>& sceneLoaded();
};

}  // namespace jorvel
