/*
 * Runs the game frame by frame: Step advances the clock, runs the fixed steps that are due, then
 * starts, updates, scheduled work, late updates and rendering, and finally destroys, scene loads
 * and compaction. Components sit in one array in registration order, with their phases in a
 * parallel array and a second list per exact type. Starts and destroys are queued and handled at
 * set points in the frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/TimeSource.h"
#include "engine/math/Random.h"

namespace jorvel {

namespace {

Engine* current = nullptr;

// Built on first use, because registrations arrive from static initialisers in other source files,
// such as BusyFlag's.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::vector<std::function<void(Engine&)>>& SystemFactories() {
    static std::vector<std::function<void(Engine&)>> factories;
    return factories;
}

// Frames longer than this are simulated as this long, so a stall does not trigger a burst of fixed steps.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;

}  // namespace

void Engine::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Engine::RegisterSystemFactory(std::function<void(Engine&)> factory) {
    SystemFactories().push_back(std::move(factory));
}

Engine& Engine::Current() {
    assert(current && "no Engine exists");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

Engine::Engine(EngineOptions options)
    : timeSource_(std::move(options.timeSource)), headless_(options.headless),
      contentDir_(options.contentDir.empty() ? std::string(JORVEL_CONTENT_DIR) : options.contentDir) {
    assert(!current && "only one Engine at a time");
    // Set before anything else is built, so that resets, scenes and system factories can already
    // reach Current().
    current = this;
    if (!timeSource_) {
        auto manual = std::make_unique<ManualTimeSource>();
        // timeSource_ owns the clock; this pointer lets Step move it by hand.
        manualSource_ = manual.get();
        timeSource_ = std::move(manual);
    }
    time_.startup = timeSource_->Now();
    Random::InitState(options.seed);
    // Clears state left in globals by an earlier Engine before the scheduler, scenes and systems
    // are made.
    for (const auto& reset : Resets()) reset();
    scheduler_ = std::make_unique<Scheduler>();
    scenes_ = std::make_unique<SceneSystem>(*this);
    for (const auto& factory : SystemFactories()) factory(*this);
}

Engine::~Engine() {
    // Components being destroyed unregister and cancel their routines through Current(), so scenes
    // are unloaded while the scheduler and the current pointer are still there.
    scenes_->UnloadAll();
    scheduler_->Clear();
    while (!systems_.empty()) systems_.pop_back();
    scenes_.reset();
    scheduler_.reset();
    current = nullptr;
}

void Engine::Advance(double seconds, double fps) {
    double frame = 1.0 / fps;
    // Tolerance keeps 1.0 s at 60 fps from needing a 61st frame through rounding.
    for (double t = 0.0; t < seconds - 1e-9; t += frame) Step(frame);
}

void Engine::Step(double dt) {
    ++time_.frameCount;
    if (manualSource_) manualSource_->Advance(dt);
    // Only game time is capped: after a 2 s stall a manual clock moves 2 s, but unscaledTime gains
    // a third of a second.
    double unscaled = std::min(dt, kMaximumDeltaTime);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;

    for (auto& s : systems_) s.system->EarlyUpdate();

    fixedAccumulator_ += time_.deltaTime;
    // With a fixedDeltaTime of 0.02, a 0.05 s frame runs two steps and carries 0.01 over to the
    // next. The tolerance lets a step run when rounding leaves the sum a hair short.
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-9) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunStarts();
        ForEachLiveComponent(FramePhase::FixedUpdate, [](Component& c) { ComponentCalls::FixedUpdate(c); });
        for (auto& s : systems_) s.system->FixedStep(static_cast<float>(time_.fixedDeltaTime));
        time_.inFixedStep = false;
    }

    RunStarts();
    ForEachLiveComponent(FramePhase::Update, [](Component& c) { ComponentCalls::Update(c); });
    scheduler_->RunFramePhase();
    for (auto& s : systems_) s.system->LateTick();
    // Components enabled during Update, scheduled work or LateTick get their Start before the
    // first LateUpdate.
    RunStarts();
    ForEachLiveComponent(FramePhase::LateUpdate, [](Component& c) { ComponentCalls::LateUpdate(c); });
    for (auto& s : systems_) s.system->Render();
    scheduler_->RunEndOfFrame();
    ProcessDestroys();
    scenes_->ProcessPendingLoads();
    // Moves components to new slots, so it has to run where no loop is walking the array by index.
    CompactComponents();
}

template <class F>
void Engine::ForEachLiveComponent(std::uint8_t phase, F&& f) {
    // Components added during the loop wait for the next pass; removed ones leave a null slot.
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        // Both arrays are indexed afresh each time, since a callback may add components and
        // reallocate them.
        if (!(componentPhases_[i] & phase)) continue;
        Component* c = components_[i];
        if (c && c->isActiveAndEnabled() && ComponentCalls::Started(*c)) f(*c);
    }
}

void Engine::RunStarts() {
    // A Start may enable further components; they land in the emptied queue and are started by the
    // next round, before this returns.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> starts;
        starts.swap(pendingStarts_);
        for (auto& ref : starts)
            if (Component* c = ref.get(); c && c->isActiveAndEnabled() && !ComponentCalls::Started(*c))
                ComponentCalls::Start(*c);
    }
}

void Engine::RegisterComponent(Component& component) {
    component.engineSlot_ = static_cast<int>(components_.size());
    components_.push_back(&component);
    // The phases and the type are read once, through the object's dynamic type, so a component
    // must be fully constructed before it is registered.
    componentPhases_.push_back(component.FramePhases());
    std::vector<Component*>& sameType = componentsByType_[std::type_index(typeid(component))];
    // This pointer is kept until the component unregisters, so the map must not move its lists.
    component.typeList_ = &sameType;
    component.typeSlot_ = static_cast<int>(sameType.size());
    sameType.push_back(&component);
}

void Engine::UnregisterComponent(Component& component) {
    int slot = component.engineSlot_;
    // A component that was never registered or has already left has slot -1, which makes a
    // repeated call do nothing.
    if (slot < 0 || slot >= static_cast<int>(components_.size()) || components_[slot] != &component) return;
    // A null keeps the other slots in place for a loop in progress; CompactComponents closes the
    // gap later.
    components_[slot] = nullptr;
    component.engineSlot_ = -1;
    componentsHaveGaps_ = true;
    std::vector<Component*>& sameType = *component.typeList_;
    // The last entry takes the vacated place, so [a, b, c] without b becomes [a, c] and c's
    // typeSlot_ is now 1. Order within a type is therefore not kept.
    Component* last = sameType.back();
    sameType[component.typeSlot_] = last;
    last->typeSlot_ = component.typeSlot_;
    sameType.pop_back();
    component.typeList_ = nullptr;
    component.typeSlot_ = -1;
}

const std::vector<Component*>& Engine::ComponentsOfExactType(const std::type_info& type) const {
    static const std::vector<Component*> none;
    auto it = componentsByType_.find(std::type_index(type));
    return it == componentsByType_.end() ? none : it->second;
}

void Engine::CompactComponents() {
    if (!componentsHaveGaps_) return;
    std::size_t kept = 0;
    for (Component* c : components_) {
        if (!c) continue;
        // The phase is looked up by the old slot, so this must come before engineSlot_ changes.
        // kept never passes the old slot, so nothing unread is overwritten.
        componentPhases_[kept] = componentPhases_[c->engineSlot_];
        c->engineSlot_ = static_cast<int>(kept);
        components_[kept++] = c;
    }
    components_.resize(kept);
    componentPhases_.resize(kept);
    componentsHaveGaps_ = false;
}

void Engine::QueueStart(Component& component) { pendingStarts_.emplace_back(component); }

void Engine::QueueDestroy(GameObject& object) { destroyObjects_.emplace_back(object); }

void Engine::QueueDestroy(Component& component) { destroyComponents_.emplace_back(component); }

void Engine::ProcessDestroys() {
    // Destroying may queue more destroys, so this repeats until both queues are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (auto& ref : components)
            if (Component* c = ref.get()) c->gameObject().RemoveComponentNow(*c);
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) o->DestroyNow();
    }
}

}  // namespace jorvel
