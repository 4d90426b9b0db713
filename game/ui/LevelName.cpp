/*
 * Fills in the level's number and name and toggles them with the camera's zoom and view. Awake and
 * Start find the camera, level and transition objects; Update then compares the wanted visibility
 * with _isVisible and calls Show or Hide only on a change. Once a scene transition is announced,
 * the name is hidden and Update stops deciding. In manual mode Update does nothing either, which
 * leaves Show and Hide to other callers.
 */
#include "game/ui/LevelName.h"

#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/Perspective.h"
#include "game/levels/LevelManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelName)

void LevelName::Awake() {
    _cameraSystem = Ref(FindObjectOfType<CameraData>());
    _cameraMovement = Ref(FindObjectOfType<CameraMovement>());
}

void LevelName::Start() {
    _levelManager = Ref(FindObjectOfType<LevelManager>());
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    // Outside the catalogue's range there is no level to name: the texts stay as authored.
    if (_levelManager && _levelManager->CurrentLevel()) {
        if (_levelNumberText) _levelNumberText->text = "LEVEL " + std::to_string(_levelManager->CurrentLevelNumber());
        if (_levelNameText) _levelNameText->text = _levelManager->CurrentLevelName();
    }
    // Sets the opening state directly: manual mode starts out shown, otherwise the name starts
    // hidden until Update finds the camera far enough out.
    if (_animator) _animator->Play(_handleManually ? "Show" : "Hide", 0, 1.0f);
    if (_sceneTransitionManager)
        transitionStarted_ = _sceneTransitionManager->OnGoingToLoadNewScene.Connect(
            [this](const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent) {
                OnSceneTransition(sceneName, transitionEvent);
            });
}

void LevelName::OnDestroy() { transitionStarted_.Disconnect(); }

void LevelName::Update() {
    if (_sceneTransitionOngoing || _handleManually || !_cameraSystem || !_cameraMovement) return;
    // Lower zoom values are farther out, and the share works on negative ones: with a MinZoom of
    // -20 the threshold is -18, so -19 shows the name and -15 does not.
    const bool farEnough = _cameraSystem->Zoom() <= ShowAtZoomShare * _cameraMovement->MinZoom();
    if (farEnough && CanBeVisible()) {
        // Kept as an inner test on purpose: merged into the outer condition, an already visible
        // name would fall through to the else branch and be hidden on the next update.
        if (!_isVisible) Show();
    } else if (_isVisible) {
        Hide();
    }
}

bool LevelName::CanBeVisible() const {
    // A missing camera movement counts as no animation running, so only the 2D test is left to
    // decide.
    return !(_cameraMovement && _cameraMovement->IsAnimatingPerspective()) && !Perspective::Is2D();
}

void LevelName::Show() {
    if (_cameraSystem) {
        const Vector3 facing = _cameraSystem->ContinuousHorizontalDirection();
        // The name turns to the camera's horizontal direction once per Show and does not follow it
        // afterwards. A zero vector has no heading to look along, so the old rotation is kept.
        if (facing.sqrMagnitude() > 0.0f) transform().SetRotation(Quaternion::LookRotation(facing, Vector3::up()));
    }
    if (_animator) _animator->SetTrigger("Show");
    _isVisible = true;
}

void LevelName::Hide() {
    _isVisible = false;
    if (_animator) _animator->SetTrigger("Hide");
}

void LevelName::OnSceneTransition(const std::string&, SceneTransitionManager::TransitionEvent) {
    // Clears a Show trigger that may still be pending, so it cannot bring the name back after the
    // Hide below.
    if (_animator) _animator->ResetTrigger("Show");
    // Makes Update return early, since the camera may still be far enough out to show the name
    // again.
    _sceneTransitionOngoing = true;
    Hide();
}

void LevelName::Visit(FieldVisitor& visitor) {
    visitor.Field("_contentContainer", _contentContainer);
    visitor.Field("_levelNumberText", _levelNumberText);
    visitor.Field("_levelNameText", _levelNameText);
    visitor.Field("_animator", _animator);
    visitor.Field("_handleManually", _handleManually);
    visitor.Field("_cameraSystem", _cameraSystem);
    visitor.Field("_cameraMovement", _cameraMovement);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_isVisible", _isVisible);
    visitor.Field("_sceneTransitionOngoing", _sceneTransitionOngoing);
}

}  // namespace jorvel
