#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputActionReference.h"

namespace jorvel {

class InputAction;
class RebindingOperation;

// The rebind panel of one binding: tells its display what the binding is now, lets the player
// choose a new control for it, and puts the default back.
//
// The binding is the one with `_bindingId`, else the one at `_bindingIndex`. A rebind only takes
// controls of the binding's own device kind (a keyboard binding takes keys), never those in
// `_excludedControls`, and `_cancelThroughControl` cancels it.
class RebindPanel : public Component {
    JORVEL_COMPONENT(RebindPanel)

    void Visit(FieldVisitor& visitor) override;

    // False when the action or the binding cannot be found.
    bool ResolveActionAndBinding(InputAction*& action, int& bindingIndex) const;
    // Raises updateBindingUIEvent with the binding as it is now.
    void UpdateBindingDisplay();
    void StartInteractiveRebind();
    void ResetToDefault();
    const std::string& bindingDisplayString() const { return _bindingDisplayString; }
    bool rebinding() const { return ongoing_ != nullptr; }

    // The panel, the display string ("W", "Button South"), the device layout ("Keyboard"; for a
    // gamepad binding the layout of the gamepad in use, "DualShock4GamepadHID") and the control
    // ("w", "buttonSouth").
    Event<RebindPanel&, const std::string&, const std::string&, const std::string&> updateBindingUIEvent;
    // Raised before a rebind starts, so listeners can exclude more controls.
    Event<RebindPanel&, RebindingOperation&> startRebindEvent;
    // Raised when a rebind has completed or been canceled.
    Event<RebindPanel&, RebindingOperation&> stopRebindEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Stop(RebindingOperation& operation);

    InputActionReference _action;
    std::string _bindingId;
    int _bindingIndex = 0;
    std::string _cancelThroughControl = "<Keyboard>/escape";
    std::vector<std::string> _excludedControls{"<Mouse>", "<Touchscreen>"};
    std::string _bindingDisplayString;

    std::shared_ptr<RebindingOperation> ongoing_;
};

}  // namespace jorvel
