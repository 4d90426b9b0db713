/*
 * Compares the player's current control scheme with the last one shown on each update, and
 * switches the two object lists only when it has changed.
 */
#include "game/input/ControlSchemeView.h"

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/input/PlayerInput.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ControlSchemeView)

void ControlSchemeView::Start() {
    if (!_playerInput) _playerInput = Ref(FindObjectOfType<PlayerInput>());
    // _shownScheme also passes through Visit, so a loaded name could equal the current scheme and
    // make the first Update skip its switch.
    _shownScheme.clear();
    // Keyboard objects are the starting state, which stays if there is no PlayerInput or its
    // scheme is still empty.
    Show(false);
    Update();
}

void ControlSchemeView::Update() {
    if (!_playerInput) return;
    const std::string& scheme = _playerInput->currentControlScheme();
    if (scheme.empty() || scheme == _shownScheme) return;
    _shownScheme = scheme;
    Show(scheme == GamepadScheme);
}

void ControlSchemeView::Show(bool gamepad) {
    for (const Ref<GameObject>& object : _keyboardObjects)
        if (object) object->SetActive(!gamepad);
    for (const Ref<GameObject>& object : _gamepadObjects)
        if (object) object->SetActive(gamepad);
}

void ControlSchemeView::Visit(FieldVisitor& visitor) {
    visitor.Field("_playerInput", _playerInput);
    visitor.Field("_keyboardObjects", _keyboardObjects);
    visitor.Field("_gamepadObjects", _gamepadObjects);
    visitor.Field("_shownScheme", _shownScheme);
}

}  // namespace jorvel
