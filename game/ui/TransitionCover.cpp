#include "game/ui/TransitionCover.h"

#include <cmath>

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TransitionCover)

void TransitionCover::LateUpdate() {
    if (!_canvasGroup || !_sceneTransitionManager) return;
    // A fresh manager's factor also climbs during its first second; nothing is being covered then.
    if (_sceneTransitionManager->EventHistory().empty()) {
        _canvasGroup->alpha = 0.0f;
        return;
    }
    // The factor climbs from 0 to 0.5 before the new scene and from 0.5 to 1 after it: full cover at 0.5.
    _canvasGroup->alpha = 1.0f - std::abs(2.0f * _sceneTransitionManager->TransitionFactor() - 1.0f);
}

void TransitionCover::Visit(FieldVisitor& visitor) {
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
}

}  // namespace jorvel
