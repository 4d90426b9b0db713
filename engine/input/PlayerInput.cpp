/*
 * Turns the input system's action asset on and off with the component and keeps one control scheme
 * name in step with the devices in use. Enabling subscribes to device use and picks a first
 * scheme; from then on a reported device can move the scheme through SwitchCurrentControlScheme,
 * which is also where listeners are told. Disabling drops the subscription, so device use no
 * longer changes the scheme.
 */
#include "engine/input/PlayerInput.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PlayerInput)

void PlayerInput::Visit(FieldVisitor& visitor) {
    visitor.Field("_defaultControlScheme", _defaultControlScheme);
    visitor.Field("_neverAutoSwitchControlSchemes", _neverAutoSwitchControlSchemes);
    visitor.Field("_currentControlScheme", _currentControlScheme);
}

void PlayerInput::OnEnable() {
    InputSystem& input = InputSystem::Instance();
    actions_ = &input.actions();
    actions_->Enable();
    disabledActions_ = false;
    deviceUsed_ = input.onDeviceUsed.Connect([this](InputDevice& device) { OnDeviceUsed(device); });
    // A scheme already set, read in through Visit or left from an earlier enable, is kept and
    // raises no event.
    if (_currentControlScheme.empty()) SwitchCurrentControlScheme(InitialScheme());
}

void PlayerInput::OnDisable() {
    deviceUsed_.Disconnect();
    if (!actions_) return;
    actions_->Disable();
    disabledActions_ = true;
}

// Compares pointers before touching the asset, because LoadActionsFromJson may have replaced it
// since OnEnable stored it.
void PlayerInput::OnDestroy() {
    // Without a live player input the actions are left on, as the input system starts them.
    if (actions_ && disabledActions_ && InputSystem::Exists() && actions_ == &InputSystem::Instance().actions())
        actions_->Enable();
}

void PlayerInput::DetachActions() { actions_ = nullptr; }

std::string PlayerInput::InitialScheme() const {
    InputSystem& input = InputSystem::Instance();
    const InputActionAsset& asset = input.actions();
    if (InputDevice* last = input.lastUsedDevice())
        for (const auto& scheme : asset.controlSchemes())
            if (scheme.SupportsDevice(last->layout())) return scheme.name;
    if (!_defaultControlScheme.empty() && asset.FindControlScheme(_defaultControlScheme)) return _defaultControlScheme;
    for (const auto& scheme : asset.controlSchemes()) {
        // Starts false for an empty device list, so a scheme that names no devices never counts as
        // fully connected.
        bool allPresent = !scheme.deviceLayouts.empty();
        for (const auto& layout : scheme.deviceLayouts) allPresent = allPresent && input.FindDevice(layout);
        if (allPresent) return scheme.name;
    }
    return {};
}

bool PlayerInput::SwitchCurrentControlScheme(const std::string& scheme) {
    if (scheme.empty() || !InputSystem::Instance().actions().FindControlScheme(scheme)) return false;
    // Choosing the scheme already in force succeeds without raising onControlsChanged.
    if (scheme == _currentControlScheme) return true;
    _currentControlScheme = scheme;
    onControlsChanged.Invoke(*this);
    return true;
}

void PlayerInput::OnDeviceUsed(InputDevice& device) {
    if (_neverAutoSwitchControlSchemes) return;
    const InputControlScheme* current = InputSystem::Instance().actions().FindControlScheme(_currentControlScheme);
    // Going from keyboard to mouse changes nothing while the current scheme supports both.
    if (current && current->SupportsDevice(device.layout())) return;
    for (const auto& scheme : InputSystem::Instance().actions().controlSchemes())
        if (scheme.SupportsDevice(device.layout())) {
            SwitchCurrentControlScheme(scheme.name);
            return;
        }
}

}  // namespace jorvel
