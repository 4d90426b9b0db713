#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

class PlayerInput;

// Shows the gamepad's objects while a gamepad is in use and the keyboard's otherwise, so that the
// bindings on screen are those of the device in the player's hands.
class ControlSchemeView final : public Component {
    JORVEL_COMPONENT(ControlSchemeView)

    static constexpr const char* GamepadScheme = "Gamepad";

    void Visit(FieldVisitor& visitor) override;

    Ref<PlayerInput> _playerInput;
    std::vector<Ref<GameObject>> _keyboardObjects;
    std::vector<Ref<GameObject>> _gamepadObjects;
    std::string _shownScheme;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(bool gamepad);
};

}  // namespace jorvel
