#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class InputActionAsset;
class InputDevice;

// The player's input user: the game's actions, on while this component is enabled, and the control
// scheme of the device last used ("Keyboard&Mouse", "Gamepad", "Touch").
//
// On enable the scheme is that of the device used last, else `_defaultControlScheme`, else the first
// scheme whose devices are all connected. When a device of another scheme is used, the scheme
// follows it and onControlsChanged is raised (unless `_neverAutoSwitchControlSchemes`).
class PlayerInput : public Component {
    JORVEL_COMPONENT(PlayerInput)

    void Visit(FieldVisitor& visitor) override;

    // Empty when no scheme has been chosen yet.
    const std::string& currentControlScheme() const { return _currentControlScheme; }
    // False when the asset has no scheme of that name.
    bool SwitchCurrentControlScheme(const std::string& scheme);
    // Null once detached.
    InputActionAsset* actions() const { return actions_; }
    // Leaves the actions as they are and stops using them.
    void DetachActions();

    Event<PlayerInput&> onControlsChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnDeviceUsed(InputDevice& device);
    std::string InitialScheme() const;

    std::string _defaultControlScheme;
    bool _neverAutoSwitchControlSchemes = false;
    std::string _currentControlScheme;

    InputActionAsset* actions_ = nullptr;
    bool disabledActions_ = false;
    ScopedConnection deviceUsed_;
};

}  // namespace jorvel
