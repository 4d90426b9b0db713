#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

// A trigger volume that takes a player who enters it to another scene.
class SceneChangeOnCollide final : public Component {
    JORVEL_COMPONENT(SceneChangeOnCollide)

    void Visit(FieldVisitor& visitor) override;

    std::string _sceneName;
    SceneTransitionManager::TransitionEvent _transitionEvent = SceneTransitionManager::TransitionEvent::Other;
    // Shows the volume while authoring; gone when the game runs.
    Ref<GameObject> _visualHelpObject;
    Ref<SceneTransitionManager> _sceneTransitionManager;

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace jorvel
