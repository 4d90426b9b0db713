#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

class Animator;
class CameraData;
class CameraMovement;
class LevelManager;
class Text;

// The level's number and name, floating in the level and shown while the camera is zoomed far out.
class LevelName final : public Component {
    JORVEL_COMPONENT(LevelName)

    // Share of the farthest zoom from which the name shows.
    static constexpr float ShowAtZoomShare = 0.9f;

    void Show();
    void Hide();
    // No perspective animation runs and the view is 3D.
    bool CanBeVisible() const;
    void OnSceneTransition(const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent);

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _contentContainer;
    Ref<Text> _levelNumberText;
    Ref<Text> _levelNameText;
    Ref<Animator> _animator;
    bool _handleManually = false;
    Ref<CameraData> _cameraSystem;
    Ref<CameraMovement> _cameraMovement;
    Ref<LevelManager> _levelManager;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    bool _isVisible = false;
    bool _sceneTransitionOngoing = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ScopedConnection transitionStarted_;
};

}  // namespace jorvel
