/*
 * Picks one of four animator states from the direction of travel between scenes. On entry the
 * direction is read from the newest item in the scene manager's history; on leaving it comes with
 * the manager's event.
 */
#include "game/camera/CameraLevelTransition.h"

#include "engine/core/FindObjects.h"
#include "engine/render/Animator.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraLevelTransition)

using TransitionEvent = SceneTransitionManager::TransitionEvent;

// Every other event, Other included, counts as going up.
bool CameraLevelTransition::GoesBelow(TransitionEvent transitionEvent) {
    return transitionEvent == TransitionEvent::LevelBelow || transitionEvent == TransitionEvent::LevelSelectBelow;
}

void CameraLevelTransition::Play(const char* state) {
    if (_animator) _animator->Play(state, 0, 0.0f);
}

void CameraLevelTransition::Start() {
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    if (_sceneTransitionManager)
        sceneChange_ = _sceneTransitionManager->OnGoingToLoadNewScene.Connect(
            [this](const std::string& sceneName, TransitionEvent transitionEvent) {
                OnGoingToLoadLevel(sceneName, transitionEvent);
            });
    // Tested only after connecting, so a scene without the entry animation still plays the one for
    // leaving.
    if (!_playFocusAnimationOnStart) return;
    // With no manager or an empty history this stays Other, which plays CameraBelowToFocus. The
    // empty test is needed because back() on an empty container is undefined.
    TransitionEvent last = TransitionEvent::Other;
    if (_sceneTransitionManager && !_sceneTransitionManager->EventHistory().empty())
        last = _sceneTransitionManager->EventHistory().back();
    // Arriving from above the camera comes down into focus, and the other way round.
    Play(GoesBelow(last) ? "CameraAboveToFocus" : "CameraBelowToFocus");
}

// LevelSelectBelow, for example, plays CameraFocusToBelow.
void CameraLevelTransition::OnGoingToLoadLevel(const std::string&, TransitionEvent transitionEvent) {
    Play(GoesBelow(transitionEvent) ? "CameraFocusToBelow" : "CameraFocusToAbove");
}

void CameraLevelTransition::Visit(FieldVisitor& visitor) {
    visitor.Field("_animator", _animator);
    visitor.Field("_playFocusAnimationOnStart", _playFocusAnimationOnStart);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
}

}  // namespace jorvel
