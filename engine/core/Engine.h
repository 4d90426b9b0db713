#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"

namespace jorvel {

class Component;
class GameObject;
class Scheduler;
class SceneSystem;

struct EngineOptions {
    bool headless = true;
    unsigned int seed = 0;
    // Null: a manual source, advanced by Step.
    std::unique_ptr<TimeSource> timeSource;
    std::string contentDir;
};

// Owns one run of the game: time, scenes, scheduler and subsystems. Creating an Engine resets every
// piece of process-wide state, so each test starts clean. One Engine exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();

    // One frame of dt seconds: input, fixed steps, Update, routines, late tick, LateUpdate, render,
    // end-of-frame routines, deferred destroys, pending scene loads.
    void Step(double dt);
    // Steps frames of 1/fps seconds until the time has passed.
    void Advance(double seconds, double fps = 60.0);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    TimeSource& timeSource() { return *timeSource_; }
    Scheduler& scheduler() { return *scheduler_; }
    SceneSystem& scenes() { return *scenes_; }
    bool headless() const { return headless_; }
    const std::string& contentDir() const { return contentDir_; }

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back({typeid(T), std::move(system)});
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (const auto& s : systems_)
            if (s.type == typeid(T)) return static_cast<T*>(s.system.get());
        return nullptr;
    }
    const auto& systems() const { return systems_; }

    // Process-wide state registers its reset here, once, from a static initialiser.
    static void RegisterReset(std::function<void()> reset);
    // Hooks that add subsystems to every new Engine (render, audio, input...), in registration order.
    static void RegisterSystemFactory(std::function<void(Engine&)> factory);

    // Called by GameObject and Component; game code never needs these.
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void ProcessDestroys();
    // Registered components whose dynamic type is exactly this one, in no particular order.
    const std::vector<Component*>& ComponentsOfExactType(const std::type_info& type) const;

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };

    void RunStarts();
    template <class F>
    void ForEachLiveComponent(std::uint8_t phase, F&& f);
    void CompactComponents();

    TimeState time_;
    std::unique_ptr<TimeSource> timeSource_;
    ManualTimeSource* manualSource_ = nullptr;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneSystem> scenes_;
    std::vector<SystemEntry> systems_;
    std::vector<Component*> components_;
    // Each component's FramePhases, side by side with it: the loops skip without touching the component.
    std::vector<std::uint8_t> componentPhases_;
    bool componentsHaveGaps_ = false;
    std::unordered_map<std::type_index, std::vector<Component*>> componentsByType_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    double fixedAccumulator_ = 0.0;
    bool headless_;
    std::string contentDir_;
};

}  // namespace jorvel
