/*
 * Keeps the top-level tweens and advances them once a frame. Add appends to one list, LateTick
 * walks that list and then sweeps it, and the static kill and query calls reach it through the
 * current manager. Killing only marks a tween dead; the next sweep releases it and removes it.
 * Tweens that became part of a sequence are skipped everywhere here and leave the list in the same
 * sweep.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace jorvel {

namespace {

TweenManager* current = nullptr;

// Runs during static initialisation, so each Engine can build its own manager; the returned true
// only gives the constant a value.
const bool registered = [] {
    Engine::RegisterSystemFactory([](Engine& engine) { engine.AddSystem(std::make_unique<TweenManager>()); });
    return true;
}();

}  // namespace

TweenManager::TweenManager() { current = this; }

TweenManager::~TweenManager() {
    // Callbacks may hold a handle to their own tween; releasing them breaks that cycle, which
    // would otherwise keep the tween in memory.
    for (const auto& t : tweens_) t->Release();
    // A newer manager may have taken over the pointer, so only the present holder clears it.
    if (current == this) current = nullptr;
}

TweenManager* TweenManager::Current() { return current; }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::LateTick() {
    const TimeState& time = Engine::Current().time();
    float scaled = static_cast<float>(time.deltaTime);
    float unscaled = static_cast<float>(time.unscaledDeltaTime);
    // The count is taken up front, so tweens added by callbacks wait for the next frame.
    for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
        // Callbacks may add tweens, which can move the vector; hold this one.
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->dead() || tween->nested()) continue;
        tween->Advance(tween->unscaled ? unscaled : scaled);
    }
    // Runs after the loop, when no callback started by it is still running, as Release requires.
    std::erase_if(tweens_, [](const auto& t) {
        if (t->dead()) t->Release();
        return t->dead() || t->nested();
    });
}

template <class Match>
int TweenManager::KillMatching(Match&& match, bool complete) {
    // Killing runs callbacks, which may create or kill tweens; work from a snapshot.
    std::vector<std::shared_ptr<TweenCore>> matching;
    for (const auto& t : tweens_)
        if (!t->dead() && !t->nested() && match(*t)) matching.push_back(t);
    int killed = 0;
    for (const auto& t : matching) {
        // The callback of an earlier match may have killed this one already; it is then not
        // counted.
        if (t->dead()) continue;
        if (complete) t->Complete();
        else t->Kill();
        ++killed;
    }
    // The dead leave the list at the next pass: a callback of one of them may be running now.
    return killed;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // Tweens without an id all share the empty one, so matching it would kill every untagged
    // tween.
    if (!current || id.empty()) return 0;
    return current->KillMatching([&](const TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    if (!current) return 0;
    return current->KillMatching([&](const TweenCore& t) { return t.targetKey() == &target; }, complete);
}

int TweenManager::KillAll(bool complete) {
    if (!current) return 0;
    return current->KillMatching([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const TweenId& id) {
    if (!current || id.empty()) return false;
    // Uses alive rather than dead, so a tween whose target is gone no longer counts, even before a
    // pass has marked it dead.
    return std::any_of(current->tweens_.begin(), current->tweens_.end(),
                       [&](const auto& t) { return t->alive() && !t->nested() && t->id == id; });
}

bool TweenManager::IsTweeningTarget(const Object& target) {
    if (!current) return false;
    return std::any_of(current->tweens_.begin(), current->tweens_.end(),
                       [&](const auto& t) { return t->alive() && !t->nested() && t->targetKey() == &target; });
}

int TweenManager::ActiveCount() {
    if (!current) return 0;
    return static_cast<int>(std::count_if(current->tweens_.begin(), current->tweens_.end(),
                                          [](const auto& t) { return t->alive() && !t->nested(); }));
}

}  // namespace jorvel
