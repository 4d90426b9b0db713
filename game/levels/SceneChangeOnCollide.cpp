/*
 * Starts a transition to the configured scene, with the configured event, when a collider with a
 * Player component enters the trigger.
 */
#include "game/levels/SceneChangeOnCollide.h"

#include "engine/core/FindObjects.h"
#include "engine/physics/Collider.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/Player.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SceneChangeOnCollide)

void SceneChangeOnCollide::Awake() {
    if (_visualHelpObject) Object::Destroy(*_visualHelpObject);
}

void SceneChangeOnCollide::Start() { _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>()); }

void SceneChangeOnCollide::OnTriggerEnter(Collider& other) {
    // Only the entering collider is asked for a Player, so a block pushed into the volume changes
    // nothing. Without a transition manager in the scene, the player's entry is ignored too.
    if (!other.GetComponent<Player>() || !_sceneTransitionManager) return;
    _sceneTransitionManager->TransitionToNewScene(_sceneName, _transitionEvent);
}

void SceneChangeOnCollide::Visit(FieldVisitor& visitor) {
    visitor.Field("_sceneName", _sceneName);
    visitor.Field("_transitionEvent", _transitionEvent);
    visitor.Field("_visualHelpObject", _visualHelpObject);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
}

}  // namespace jorvel
