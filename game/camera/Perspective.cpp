/*
 * Raises the two perspective events and, on an engine reset, puts the view mode back to 3D.
 */
#include "game/camera/Perspective.h"

#include "engine/core/Engine.h"

namespace jorvel {

namespace {
const bool resetRegistered = [] {
    Engine::RegisterReset([] {
        // Both events drop their listeners first, so the Change below does not call listeners from
        // before the reset.
        Perspective::OnPerspectiveToBeChanged.Clear();
        Perspective::OnPerspectiveChanged.Clear();
        Perspective::Change(Perspective::Mode::ThreeDimensional);
    });
    return true;
}();
}  // namespace

void Perspective::NotifyPerspectiveToBeChanged(Mode perspective) { OnPerspectiveToBeChanged.Invoke(perspective); }

void Perspective::Change(Mode perspective) {
    _current = perspective;
    OnPerspectiveChanged.Invoke(_current);
}

}  // namespace jorvel
