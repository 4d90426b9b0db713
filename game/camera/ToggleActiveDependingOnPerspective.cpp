/*
 * Sets the active state of one referenced object at Start and again on each perspective change.
 */
#include "game/camera/ToggleActiveDependingOnPerspective.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ToggleActiveDependingOnPerspective)

void ToggleActiveDependingOnPerspective::Visit(FieldVisitor& visitor) {
    visitor.Field("_gameObjectEffected", _gameObjectEffected);
    visitor.Field("_showIf2D", _showIf2D);
}

void ToggleActiveDependingOnPerspective::Start() {
    // The event reports only later changes, so the current mode has to be applied once by hand.
    Apply(Perspective::Current());
    perspectiveChanged_ = Perspective::OnPerspectiveChanged.Connect([this](Perspective::Mode mode) { Apply(mode); });
}

void ToggleActiveDependingOnPerspective::Apply(Perspective::Mode mode) {
    if (!_gameObjectEffected) return;
    bool is2D = mode == Perspective::Mode::TwoDimensional;
    // With _showIf2D false, 2D gives true == false and hides the object, while 3D gives false ==
    // false and shows it.
    _gameObjectEffected->SetActive(is2D == _showIf2D);
}

}  // namespace jorvel
