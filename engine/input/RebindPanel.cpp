/*
 * Runs the rebinding of one action binding and reports its state through events. Each entry point
 * resolves the action and binding index afresh, so nothing is cached between calls. A rebind is
 * configured here and handed to a RebindingOperation, whose complete and cancel callbacks both end
 * in Stop, which refreshes the display and then announces the end.
 */
#include "engine/input/RebindPanel.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RebindingOperation.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(RebindPanel)

void RebindPanel::Visit(FieldVisitor& visitor) {
    visitor.Field("_action", _action);
    visitor.Field("_bindingId", _bindingId);
    visitor.Field("_bindingIndex", _bindingIndex);
    visitor.Field("_cancelThroughControl", _cancelThroughControl);
    visitor.Field("_excludedControls", _excludedControls);
    visitor.Field("_bindingDisplayString", _bindingDisplayString);
}

void RebindPanel::OnEnable() { UpdateBindingDisplay(); }

void RebindPanel::OnDisable() {
    if (ongoing_) ongoing_->Cancel();
}

// A set `_bindingId` decides alone: if no binding carries it the result is false, with no fall
// back to `_bindingIndex`. On failure `bindingIndex` is -1, though `action` may still be non-null.
bool RebindPanel::ResolveActionAndBinding(InputAction*& action, int& bindingIndex) const {
    action = _action.Resolve();
    bindingIndex = -1;
    if (!action) return false;
    const auto& bindings = action->bindings();
    if (!_bindingId.empty()) {
        for (std::size_t i = 0; i < bindings.size(); ++i)
            if (bindings[i].id == _bindingId) bindingIndex = static_cast<int>(i);
    } else if (_bindingIndex >= 0 && _bindingIndex < static_cast<int>(bindings.size())) {
        bindingIndex = _bindingIndex;
    }
    return bindingIndex >= 0;
}

void RebindPanel::UpdateBindingDisplay() {
    InputAction* action = nullptr;
    int index = -1;
    std::string layout, control;
    _bindingDisplayString = ResolveActionAndBinding(action, index) ? action->GetBindingDisplayString(index, &layout, &control)
                                                                   : std::string();
    // A gamepad binding is shown with the pictures of the gamepad in hand.
    if (layout == "Gamepad" && InputSystem::Exists())
        if (InputDevice* gamepad = InputSystem::Instance().currentGamepad()) layout = gamepad->layout();
    // Raised even when nothing was resolved, with empty strings, so a display can clear itself.
    updateBindingUIEvent.Invoke(*this, _bindingDisplayString, layout, control);
}

void RebindPanel::StartInteractiveRebind() {
    InputAction* action = nullptr;
    int index = -1;
    if (!ResolveActionAndBinding(action, index) || action->bindings()[index].isComposite) return;
    // Canceling runs Stop at once, so listeners get the end of the old rebind before the start of
    // the new one.
    if (ongoing_) ongoing_->Cancel();
    auto operation = action->PerformInteractiveRebinding(index);
    if (!_cancelThroughControl.empty()) operation->WithCancelingThrough(_cancelThroughControl);
    for (const auto& excluded : _excludedControls) operation->WithControlsExcluding(excluded);
    std::string layout = InputControlPath::Parse(action->bindings()[index].path).layout;
    // The layout comes from the binding's own path: "<Keyboard>/space" gives "Keyboard", so the
    // rebind accepts keyboard controls only.
    operation->WithControlsHavingToMatchPath(InputControlPath::Make(InputLayouts::GenericOf(layout), ""));
    operation->OnComplete([this](RebindingOperation& op) { Stop(op); });
    operation->OnCancel([this](RebindingOperation& op) { Stop(op); });
    // Stored before the event so rebinding() is already true for listeners; Start comes last so
    // their extra exclusions are in place before any control is offered.
    ongoing_ = operation;
    startRebindEvent.Invoke(*this, *operation);
    operation->Start();
}

void RebindPanel::Stop(RebindingOperation& operation) {
    // Holds the operation until stopRebindEvent has used it, while `ongoing_` is already empty and
    // a listener may start another rebind.
    auto keepAlive = ongoing_;
    ongoing_.reset();
    UpdateBindingDisplay();
    stopRebindEvent.Invoke(*this, operation);
}

void RebindPanel::ResetToDefault() {
    InputAction* action = nullptr;
    int index = -1;
    if (!ResolveActionAndBinding(action, index)) return;
    action->RemoveBindingOverride(index);
    UpdateBindingDisplay();
}

}  // namespace jorvel
