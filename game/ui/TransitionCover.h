#pragma once

#include "engine/core/Component.h"

namespace jorvel {

class CanvasGroup;
class SceneTransitionManager;

// A full-screen cover over scene changes: it fades in while the transition waits for the new scene
// and out once that scene is active, following the transition's progress.
class TransitionCover final : public Component {
    JORVEL_COMPONENT(TransitionCover)

    void Visit(FieldVisitor& visitor) override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneTransitionManager> _sceneTransitionManager;

protected:
    void LateUpdate() override;
};

}  // namespace jorvel
