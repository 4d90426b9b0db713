/*
 * Turns device state into started, performed and canceled events for one named action. On each
 * Evaluate, ReadBindings picks the most strongly actuated binding or composite, a simulated value
 * may replace it, and processors and press thresholds are applied; the action type then decides
 * which events fire. bindings_, parsedPaths_ and bindingProcessors_ are parallel arrays, and a
 * composite's parts must directly follow it. Listeners run inside these calls and may disable the
 * action, so phase_ is set before each event and checked again after started.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RebindingOperation.h"

namespace jorvel {

namespace {

// A pressed button counts as released only below this, so a stick resting near the press point
// does not flicker.
constexpr float kReleasePoint = 0.375f;
// Hold durations are compared with this slack: 1.5 s of 1/60 s frames must reach 1.5 s.
constexpr double kTimeSlack = 1e-6;

float Pressed(float actuation) { return actuation >= InputDevice::kPressPoint ? 1.0f : 0.0f; }

}  // namespace

// Tests the press point alone, without the lower release point that keeps an action pressed.
bool InputAction::CallbackContext::ReadValueAsButton() const { return value.magnitude() >= InputDevice::kPressPoint; }

InputAction::InputAction(std::string name, InputActionType type, InputValueKind valueKind)
    : name_(std::move(name)), type_(type), valueKind_(valueKind) {}

InputAction::~InputAction() = default;

std::string InputAction::fullName() const { return map_ ? map_->name() + "/" + name_ : name_; }

void InputAction::Enable() {
    if (enabled()) return;
    phase_ = InputActionPhase::Waiting;
    value_ = {};
    // A button held while the action was off must be let go before it counts.
    pressed_ = InputSystem::Exists() && ReadBindings(InputSystem::Instance().devices()).actuation >= InputDevice::kPressPoint;
    // Other types skip this wait, so a stick already tilted starts its action on the next
    // Evaluate.
    waitForRelease_ = type_ == InputActionType::Button && pressed_;
}

void InputAction::Disable() {
    if (!enabled()) return;
    bool running = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    phase_ = InputActionPhase::Disabled;
    value_ = {};
    pressed_ = false;
    waitForRelease_ = false;
    activeDevice_ = nullptr;
    activeControl_.clear();
    // Fired after the fields are cleared, so listeners see a zero value and a disabled action. No
    // current time is at hand here, so the event carries startTime_.
    if (running) Fire(canceled, InputActionPhase::Canceled, startTime_);
}

void InputAction::AddBinding(InputBinding binding) {
    bindings_.push_back(std::move(binding));
    parsedPaths_.emplace_back();
    bindingProcessors_.emplace_back();
    std::string error;
    // A bad processor list is logged and the binding stays, which keeps the arrays the same
    // length.
    if (!InputProcessor::ParseList(bindings_.back().processors, bindingProcessors_.back(), error))
        Log::Error("Input action " + fullName() + ": " + error);
    ParseBindingPath(bindings_.size() - 1);
}

void InputAction::ParseBindingPath(std::size_t index) {
    const InputBinding& binding = bindings_[index];
    parsedPaths_[index] = binding.isComposite ? InputControlPath() : InputControlPath::Parse(binding.effectivePath());
}

// Compares path text exactly and can return a composite's part, but not the composite itself; -1
// means no match.
int InputAction::GetBindingIndexForControl(std::string_view path) const {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (!bindings_[i].isComposite && bindings_[i].effectivePath() == path) return static_cast<int>(i);
    return -1;
}

std::string InputAction::GetBindingDisplayString(int bindingIndex, std::string* deviceLayoutName,
                                                 std::string* controlPath) const {
    if (deviceLayoutName) deviceLayoutName->clear();
    if (controlPath) controlPath->clear();
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return {};
    const InputBinding& binding = bindings_[bindingIndex];
    if (binding.isComposite) {
        std::string text;
        for (std::size_t i = bindingIndex + 1; i < bindings_.size() && bindings_[i].isPartOfComposite; ++i) {
            if (!text.empty()) text += "/";
            text += InputControlPath::ToHumanReadableString(bindings_[i].effectivePath());
        }
        return text;
    }
    InputControlPath parsed = InputControlPath::Parse(binding.effectivePath());
    if (deviceLayoutName) *deviceLayoutName = parsed.layout;
    if (controlPath) *controlPath = parsed.control;
    return InputControlPath::ToHumanReadableString(binding.effectivePath());
}

// Bad indexes and composites are ignored. The path is parsed again because reading uses
// parsedPaths_, not the binding's text.
void InputAction::ApplyBindingOverride(int bindingIndex, std::string path) {
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size()) || bindings_[bindingIndex].isComposite)
        return;
    bindings_[bindingIndex].overridePath = std::move(path);
    ParseBindingPath(bindingIndex);
}

void InputAction::RemoveBindingOverride(int bindingIndex) { ApplyBindingOverride(bindingIndex, {}); }

void InputAction::RemoveAllBindingOverrides() {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (!bindings_[i].overridePath.empty()) RemoveBindingOverride(static_cast<int>(i));
}

// A negative index selects the first binding that is not a composite, possibly a composite's part;
// if there is none it stays negative.
std::shared_ptr<RebindingOperation> InputAction::PerformInteractiveRebinding(int bindingIndex) {
    if (bindingIndex < 0)
        for (std::size_t i = 0; i < bindings_.size() && bindingIndex < 0; ++i)
            if (!bindings_[i].isComposite) bindingIndex = static_cast<int>(i);
    return std::make_shared<RebindingOperation>(*this, bindingIndex);
}

// Passing no value ends the simulation and clears the bypass; Evaluate itself leaves the value in
// place for later frames.
void InputAction::SetSimulatedValue(std::optional<Vector2> value, bool bypassInteraction) {
    simulated_ = value;
    simulatedBypass_ = value && bypassInteraction;
}

std::optional<InputAction::Reading> InputAction::ReadBinding(const InputDevices& devices, std::size_t index) const {
    auto reading = devices.Read(parsedPaths_[index]);
    if (!reading) return std::nullopt;
    Vector2 value = InputProcessor::ApplyAll(bindingProcessors_[index], reading->value);
    // Actuation is measured after the processors, so one that shrinks the value also weakens this
    // binding's claim in ReadBindings.
    return Reading{value, value.magnitude(), reading->device, bindings_[index].effectivePath()};
}

std::optional<InputAction::Reading> InputAction::ReadComposite(const InputDevices& devices, std::size_t index) const {
    const std::string& kind = bindings_[index].path;
    float up = 0, down = 0, left = 0, right = 0, negative = 0, positive = 0, modifier = 0;
    Reading strongest;
    std::optional<Reading> modified;
    for (std::size_t i = index + 1; i < bindings_.size() && bindings_[i].isPartOfComposite; ++i) {
        auto part = ReadBinding(devices, i);
        if (!part) continue;
        const std::string& role = bindings_[i].name;
        if (role == "up") up = std::max(up, part->actuation);
        else if (role == "down") down = std::max(down, part->actuation);
        else if (role == "left") left = std::max(left, part->actuation);
        else if (role == "right") right = std::max(right, part->actuation);
        else if (role == "negative") negative = std::max(negative, part->actuation);
        else if (role == "positive") positive = std::max(positive, part->actuation);
        else if (role == "modifier") modifier = std::max(modifier, part->actuation);
        else if (role == "binding") modified = part;
        // The modifier is left out so that the reported device and control belong to the input it
        // modifies.
        if (role != "modifier" && part->actuation > strongest.actuation) strongest = *part;
    }
    // 2DVector treats parts as fully on or off and lets opposites cancel: up with right gives
    // (1,1), normalised to about (0.71,0.71). 1DAxis keeps analog strength: positive 0.75 against
    // negative 0.25 gives 0.5. OneModifier passes its binding's value only while the modifier
    // reaches the press point.
    Vector2 value;
    if (kind == "2DVector") value = Vector2(Pressed(right) - Pressed(left), Pressed(up) - Pressed(down)).normalized();
    else if (kind == "1DAxis") value = Vector2(positive - negative, 0.0f);
    else if (kind == "OneModifier") value = modified && Pressed(modifier) > 0.0f ? modified->value : Vector2();
    else return std::nullopt;
    value = InputProcessor::ApplyAll(bindingProcessors_[index], value);
    return Reading{value, value.magnitude(), strongest.device, strongest.controlPath};
}

InputAction::Reading InputAction::ReadBindings(const InputDevices& devices) const {
    Reading best;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].isPartOfComposite) continue;
        auto reading = bindings_[i].isComposite ? ReadComposite(devices, i) : ReadBinding(devices, i);
        // The comparison is strict, so on a tie the earlier binding wins.
        if (reading && reading->actuation > best.actuation) best = std::move(*reading);
    }
    return best;
}

void InputAction::Evaluate(const InputDevices& devices, double time) {
    if (!enabled()) return;
    Reading reading = ReadBindings(devices);
    bool bypass = false;
    // Simulation wins ties: a simulated 0.5 loses to a stick at 0.8 but beats one at 0.5. The
    // interaction is bypassed only when the simulation wins.
    if (simulated_ && simulated_->magnitude() >= reading.actuation) {
        reading = Reading{*simulated_, simulated_->magnitude(), nullptr, {}};
        bypass = simulatedBypass_;
    }
    Vector2 previous = value_;
    value_ = InputProcessor::ApplyAll(processors_, reading.value);
    if (valueKind_ == InputValueKind::Float) value_.y = 0.0f;
    float actuation = value_.magnitude();
    activeDevice_ = actuation > 0.0f ? reading.device : nullptr;
    activeControl_ = actuation > 0.0f ? reading.controlPath : std::string();

    bool wasPressed = pressed_;
    // An action already pressed stays pressed at 0.4 and lets go at 0.3; one not yet pressed has
    // to reach kPressPoint.
    pressed_ = actuation >= (wasPressed ? kReleasePoint : InputDevice::kPressPoint);
    if (pressed_ != wasPressed) (pressed_ ? pressedFrame_ : releasedFrame_) = frame_;
    if (waitForRelease_) {
        // The evaluation that sees the release also returns, so a new press can start at the next
        // one at the earliest.
        waitForRelease_ = pressed_;
        return;
    }

    switch (type_) {
    case InputActionType::Button: RunButton(time, bypass); break;
    case InputActionType::Value: RunValue(time, previous); break;
    case InputActionType::PassThrough:
        // Fires performed on each change, including the change back to zero, and does not fire
        // started.
        if (value_ != previous) {
            phase_ = actuation > 0.0f ? InputActionPhase::Performed : InputActionPhase::Waiting;
            performedFrame_ = frame_;
            Fire(performed, InputActionPhase::Performed, time);
        }
        break;
    }
}

// Fires started on press, performed at once or when the hold time is reached, and canceled on
// release, whether or not performed came first. A 1.5 s hold begun at 10.0 performs at the first
// evaluation from 11.5 on; letting go at 11.0 gives canceled without performed.
void InputAction::RunButton(double time, bool bypassInteraction) {
    bool hold = interaction_.kind == InputInteraction::Kind::Hold && !bypassInteraction;
    if (phase_ == InputActionPhase::Waiting) {
        if (!pressed_) return;
        startTime_ = time;
        phase_ = InputActionPhase::Started;
        Fire(started, InputActionPhase::Started, time);
        // A started listener may have disabled the action; going on would overwrite that phase.
        if (phase_ != InputActionPhase::Started) return;
    } else if (!pressed_) {
        Cancel(time);
        return;
    }
    if (phase_ == InputActionPhase::Started && (!hold || time - startTime_ >= interaction_.duration - kTimeSlack)) {
        phase_ = InputActionPhase::Performed;
        performedFrame_ = frame_;
        Fire(performed, InputActionPhase::Performed, time);
    }
}

// Started and performed fire in the same evaluation when the value leaves zero, then performed
// once per change; a steady value stays silent and a return to zero cancels.
void InputAction::RunValue(double time, Vector2 previous) {
    bool active = value_.sqrMagnitude() > 0.0f;
    if (phase_ == InputActionPhase::Waiting) {
        if (!active) return;
        startTime_ = time;
        phase_ = InputActionPhase::Started;
        Fire(started, InputActionPhase::Started, time);
        if (phase_ != InputActionPhase::Started) return;
    } else if (!active) {
        Cancel(time);
        return;
    } else if (value_ == previous) {
        return;
    }
    phase_ = InputActionPhase::Performed;
    performedFrame_ = frame_;
    Fire(performed, InputActionPhase::Performed, time);
}

// Canceled appears only in the event; the action itself goes back to Waiting first, ready for the
// next press.
void InputAction::Cancel(double time) {
    phase_ = InputActionPhase::Waiting;
    Fire(canceled, InputActionPhase::Canceled, time);
}

void InputAction::Fire(const Event<const CallbackContext&>& event, InputActionPhase phase, double time) {
    CallbackContext context;
    context.action = this;
    context.phase = phase;
    context.value = value_;
    context.controlPath = activeControl_;
    context.device = activeDevice_;
    context.time = time;
    // Lets a listener work out how long the input lasted: canceled at 11.0 after a start at 10.0
    // means 1.0 s.
    context.startTime = startTime_;
    event.Invoke(context);
}

}  // namespace jorvel
