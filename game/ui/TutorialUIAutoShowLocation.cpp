/*
 * Measures each frame how far the tracked object is from a fixed point and tells the TutorialUI on
 * the same object whether to show, repeating the call even when the answer has not changed.
 */
#include "game/ui/TutorialUIAutoShowLocation.h"

#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/ui/TutorialUI.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TutorialUIAutoShowLocation)

void TutorialUIAutoShowLocation::Awake() { _tutorialUI = GetComponent<TutorialUI>(); }

void TutorialUIAutoShowLocation::Update() {
    if (!_tutorialUI) return;
    // An object exactly on the sphere counts as inside.
    const bool inside = _objectTracking && Vector3::Distance(_objectTracking->position(), _radiusPoint) <= _radiusSize;
    _tutorialUI->ToggleShow(inside);
}

void TutorialUIAutoShowLocation::Visit(FieldVisitor& visitor) {
    visitor.Field("_radiusPoint", _radiusPoint);
    visitor.Field("_radiusSize", _radiusSize);
    visitor.Field("_objectTracking", _objectTracking);
    visitor.Field("_tutorialUI", _tutorialUI);
}

}  // namespace jorvel
