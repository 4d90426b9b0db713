/*
 * Keeps two scenes, the active one that loads replace and a persistent one that survives them.
 * Load and LoadAsync only record requests; ProcessPendingLoads carries them out, asking the
 * installed factory for a SceneSource and passing it to Activate. Activate empties the old scene,
 * builds the new one inside an ActivationBatch and then raises the events. The SceneManager
 * functions forward to the current Engine's instance.
 */
#include "engine/core/SceneSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace jorvel {

namespace {

// Shared by all SceneSystem instances, so an installed factory outlives any one of them.
SceneSystem::SourceFactory& Factory() {
    static SceneSystem::SourceFactory factory;
    return factory;
}

}  // namespace

// Both scenes exist from the start, so objects can be created before anything is loaded.
SceneSystem::SceneSystem(Engine& engine)
    : engine_(engine), active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneSystem::~SceneSystem() { UnloadAll(); }

void SceneSystem::UnloadAll() {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        // Systems are told first, while the scene still holds its objects.
        for (const auto& s : engine_.systems()) s.system->SceneUnloading(*scene);
        scene->Clear();
    }
}

// The active scene comes first, which sets the order of the object searches.
std::vector<Scene*> SceneSystem::loaded() const { return {active_.get(), persistent_.get()}; }

SceneSystem::SourceFactory SceneSystem::SetSourceFactory(SourceFactory factory) {
    return std::exchange(Factory(), std::move(factory));
}

// Refuses path separators and any double dot: "level.1" passes, "a..b" does not.
bool SceneSystem::IsValidSceneName(std::string_view name) {
    if (name.empty()) return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

// Only the latest name is kept, so a second call before processing replaces the first.
void SceneSystem::Load(std::string_view name) { pendingName_ = name; }

std::shared_ptr<AsyncOperation> SceneSystem::LoadAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>(std::string(name));
    asyncLoads_.push_back({operation, nullptr});
    return operation;
}

// The checks and the factory call come before Activate, so a failed load leaves the current scene
// in place.
bool SceneSystem::LoadNow(std::string_view name) {
    if (!IsValidSceneName(name)) {
        Log::Error("Scene name '" + std::string(name) + "' is not a plain name; refusing to load it");
        return false;
    }
    if (!Factory()) {
        Log::Error("No scene loader is installed; cannot load '" + std::string(name) + "'");
        return false;
    }
    std::unique_ptr<SceneSource> source = Factory()(name);
    if (!source) return false;
    return Activate(name, *source);
}

bool SceneSystem::Activate(std::string_view name, SceneSource& source) {
    // Held until the end of the function, because activeSceneChanged still receives the old scene,
    // emptied by then.
    std::unique_ptr<Scene> previous = std::move(active_);
    for (const auto& s : engine_.systems()) s.system->SceneUnloading(*previous);
    previous->Clear();
    active_ = std::make_unique<Scene>(std::string(name));
    // Set before building, so code that runs during the build reads the new scene's start time.
    engine_.time().levelLoadTime = engine_.time().time;
    {
        // The inner block closes the batch before the events are raised.
        ActivationBatch batch;
        source.Build(*active_);
    }
    activeSceneChanged.Invoke(*previous, *active_);
    sceneLoaded.Invoke(*active_);
    return true;
}

void SceneSystem::ProcessPendingLoads() {
    if (!pendingName_.empty()) {
        // Taken out and cleared first, so a Load made from a callback during LoadNow stays pending
        // for the next call.
        std::string name = std::move(pendingName_);
        pendingName_.clear();
        LoadNow(name);
    }
    // One step per frame: prepare, then activate once allowed.
    for (std::size_t i = 0; i < asyncLoads_.size(); ++i) {
        AsyncLoad& load = asyncLoads_[i];
        AsyncOperation& op = *load.operation;
        if (!load.prepared) {
            load.prepared = true;
            const std::string& name = op.sceneName();
            if (!IsValidSceneName(name)) {
                Log::Error("Scene name '" + name + "' is not a plain name; refusing to load it");
            } else if (Factory()) {
                load.source = Factory()(name);
            }
            if (!load.source) {
                // A failed load also counts as done, so waiting code can finish; the old scene
                // stays.
                op.failed_ = true;
                op.done_ = true;
                op.progress_ = 1.0f;
                continue;
            }
            // A prepared load stays at 0.9 until allowSceneActivation permits the switch in a
            // later call, which sets 1.0.
            op.progress_ = 0.9f;
            continue;
        }
        if (op.done_ || !op.allowSceneActivation) continue;
        // Source and operation move to locals because callbacks may call LoadAsync, which can grow
        // the vector and invalidate load and op.
        std::unique_ptr<SceneSource> source = std::move(load.source);
        std::shared_ptr<AsyncOperation> keep = load.operation;
        Activate(keep->sceneName(), *source);
        keep->progress_ = 1.0f;
        keep->done_ = true;
        break;  // activation may have queued more loads; they continue next frame
    }
    std::erase_if(asyncLoads_, [](const AsyncLoad& l) { return l.operation->done_; });
}

// Moves the whole tree from its root, since a child has to share its parent's scene.
void SceneSystem::MoveToPersistent(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root.scene() == persistent_.get()) return;
    root.MoveToScene(*persistent_);
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().scenes().active(); }
// Only queues the load; the active scene is unchanged when this returns.
void SceneManager::LoadScene(std::string_view name) { Engine::Current().scenes().Load(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().scenes().LoadAsync(name);
}
void SceneManager::DontDestroyOnLoad(GameObject& object) { Engine::Current().scenes().MoveToPersistent(object); }
Event<Scene&, Scene&>& SceneManager::activeSceneChanged() { return Engine::Current().scenes().activeSceneChanged; }
Event<Scene&>& SceneManager::sceneLoaded() { return Engine::Current().scenes().sceneLoaded; }

}  // namespace jorvel
