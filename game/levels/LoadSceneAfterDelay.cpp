/*
 * Schedules one scene load when the component starts and reports the game as busy until that
 * delayed call has run. The busy check looks for a component of this type that has not loaded yet.
 */
#include "game/levels/LoadSceneAfterDelay.h"

#include "engine/core/Activity.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LoadSceneAfterDelay)

namespace {
const bool busyRegistered = Activity::RegisterBusyCheck([] {
    return AnyObjectOfType<LoadSceneAfterDelay>([](const LoadSceneAfterDelay& l) { return !l.HasLoaded(); });
});
}  // namespace

void LoadSceneAfterDelay::Start() { Invoke([this] { Load(); }, _delay); }

void LoadSceneAfterDelay::Load() {
    // Set before the lookup, so that a missing transition manager still ends the busy state
    // instead of holding it on.
    _hasLoaded = true;
    SceneTransitionManager* transitions = FindObjectOfType<SceneTransitionManager>();
    if (!transitions) {
        Log::Error(name() + " cannot move on to '" + _sceneName + "': there is no scene transition manager");
        return;
    }
    transitions->LoadSceneDirectly(_sceneName, SceneTransitionManager::TransitionEvent::Other);
}

void LoadSceneAfterDelay::Visit(FieldVisitor& visitor) {
    visitor.Field("_sceneName", _sceneName);
    visitor.Field("_delay", _delay);
    visitor.Field("_hasLoaded", _hasLoaded);
}

}  // namespace jorvel
