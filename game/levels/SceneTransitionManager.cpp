/*
 * Changes scenes and turns two wall-clock stamps into a progress value from 0 to 1.
 * TransitionToNewScene checks the name, raises the busy flag, tells listeners, stamps the start
 * and leaves the rest to the LoadSceneAsync routine. That routine holds the loaded scene back
 * until the minimum time has passed; the handler connected in Start then stamps the end when the
 * active scene changes. TransitionFactor only reads the stamps, so it can be asked at any time.
 */
#include "game/levels/SceneTransitionManager.h"

#include <algorithm>

#include "engine/core/Activity.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ContentLoader.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/FieldAdapters.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SceneTransitionManager)

namespace {
// The constant exists only so that the registration runs during static initialization.
const bool busyRegistered = Activity::RegisterBusyCheck([] {
    return AnyObjectOfType<SceneTransitionManager>(
        [](const SceneTransitionManager& m) { return m.IsCurrentlyTransitioning(); });
});
}  // namespace

void SceneTransitionManager::Awake() { _lastTransitionStarted = Time::WallClock(); }

void SceneTransitionManager::Start() {
    sceneChanged_ = SceneManager::activeSceneChanged().Connect([this](Scene&, Scene&) {
        _lastTransitionEnded = Time::WallClock();
    });
    _lastTransitionEnded = Time::WallClock();
}

bool SceneTransitionManager::SceneCanBeLoaded(const std::string& sceneName) {
    if (ContentLoader::SceneExists(sceneName)) return true;
    Log::Error("Cannot change to the scene '" + sceneName + "': the game has no scene of that name");
    return false;
}

void SceneTransitionManager::TransitionToNewScene(const std::string& sceneName, TransitionEvent transitionEvent) {
    if (!SceneCanBeLoaded(sceneName)) return;
    // Raised before the event, so listeners already see a transition under way; the stamps still
    // belong to the previous one at that point.
    _isCurrentlyTransitioning = true;
    OnGoingToLoadNewScene.Invoke(sceneName, transitionEvent);
    if (_sceneTransitionSoundAnimator) _sceneTransitionSoundAnimator->SetTrigger("FadeInOut");
    _eventHistory.push_back(transitionEvent);
    _lastTransitionStarted = Time::WallClock();
    // With no end stamp, TransitionFactor waits at 0.5 until the new scene becomes active.
    _lastTransitionEnded.reset();
    StartRoutine(LoadSceneAsync(sceneName, MinimumTransitionSeconds, _lastTransitionStarted));
}

void SceneTransitionManager::LoadSceneDirectly(const std::string& sceneName, TransitionEvent) {
    if (!SceneCanBeLoaded(sceneName)) return;
    OnGoingToLoadNewSceneDirectly.Invoke(sceneName);
    SceneManager::LoadScene(sceneName);
}

bool SceneTransitionManager::IsAlreadyAtScene(const std::string& sceneName) const {
    return SceneManager::GetActiveScene().name() == sceneName;
}

// The name is taken by value because the coroutine runs on after its caller returns; a reference
// could dangle after the first suspension.
Routine SceneTransitionManager::LoadSceneAsync(std::string sceneName, double minimumSeconds, double startTime) {
    std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(sceneName);
    operation->allowSceneActivation = false;
    while (!operation->isDone()) {
        // Both conditions must hold: with a minimum of 1 s, a load ready after 0.3 s is let in on
        // the first frame at or after 1 s, one that takes 3 s right at 3 s.
        if (operation->progress() >= 0.9f && Time::WallClock() - startTime >= minimumSeconds) {
            operation->allowSceneActivation = true;
            _isCurrentlyTransitioning = false;
        }
        co_await NextFrame{};
    }
    // A scene file that would not open ends the transition where it is instead of holding every
    // later navigation back.
    if (operation->failed()) {
        _isCurrentlyTransitioning = false;
        _lastTransitionEnded = Time::WallClock();
    }
}

// For a request at 10.0 and a scene change at 12.0: 0.2 at 10.4, 0.5 from 11.0 to 12.0, 0.75 at
// 12.5 and 1 from 13.0 on. A clock set back to before the start gives 0.
float SceneTransitionManager::TransitionFactor() const {
    const double now = Time::WallClock();
    const double sinceStart = now - _lastTransitionStarted;
    if (sinceStart < 0.0) return 0.0f;
    const double rising = 0.5 * std::min(sinceStart, 1.0);
    if (rising < 0.5) return static_cast<float>(rising);
    if (!_lastTransitionEnded) return 0.5f;
    return static_cast<float>(0.5 + 0.5 * std::clamp(now - *_lastTransitionEnded, 0.0, 1.0));
}

void SceneTransitionManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_sceneTransitionSoundAnimator", _sceneTransitionSoundAnimator);
    visitor.Field("_isCurrentlyTransitioning", _isCurrentlyTransitioning);
    visitor.Field("_eventHistory", _eventHistory);
    VisitTimestamp(visitor, "_lastTransitionStarted", _lastTransitionStarted);
    VisitOptionalTimestamp(visitor, "_lastTransitionEnded", _lastTransitionEnded);
}

}  // namespace jorvel
