/*
 * Collects path filters and callbacks, registers with the input system on Start, and then judges
 * each control passed to Offer. A control is passed over, cancels the operation, or becomes the
 * binding's override. Both endings go through Finish, which unregisters before calling back.
 */
#include "engine/input/RebindingOperation.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/InputSystem.h"

namespace jorvel {

namespace {

bool MatchesAny(const std::vector<std::string>& paths, const InputDevice& device, std::string_view control) {
    for (const auto& path : paths)
        if (InputControlPath::Parse(path).Matches(device.layout(), control)) return true;
    return false;
}

// Matches a motion control or a part of it: "scroll" and "scroll/y" count, "scrollLock" does not,
// since the character after the name must be a slash.
bool IsPointerMotion(std::string_view control) {
    for (std::string_view motion : {"position", "delta", "scroll"})
        if (control == motion || (control.starts_with(motion) && control.size() > motion.size() && control[motion.size()] == '/'))
            return true;
    return false;
}

}  // namespace

RebindingOperation::RebindingOperation(InputAction& action, int bindingIndex) : action_(action), bindingIndex_(bindingIndex) {}

RebindingOperation::~RebindingOperation() = default;

RebindingOperation& RebindingOperation::WithControlsExcluding(std::string path) {
    excluded_.push_back(std::move(path));
    return *this;
}

RebindingOperation& RebindingOperation::WithCancelingThrough(std::string path) {
    canceling_.push_back(std::move(path));
    return *this;
}

RebindingOperation& RebindingOperation::WithControlsHavingToMatchPath(std::string path) {
    matching_.push_back(std::move(path));
    return *this;
}

RebindingOperation& RebindingOperation::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

RebindingOperation& RebindingOperation::OnCancel(Callback callback) {
    onCancel_ = std::move(callback);
    return *this;
}

RebindingOperation& RebindingOperation::Start() {
    if (started_) return *this;
    started_ = true;
    completed_ = canceled_ = false;
    selected_.clear();
    // shared_from_this needs the operation to be owned by a shared_ptr already.
    InputSystem::Instance().StartRebinding(shared_from_this());
    return *this;
}

void RebindingOperation::Cancel() {
    if (started_) Finish(false);
}

bool RebindingOperation::Offer(const InputDevice& device, std::string_view control) {
    if (!started_ || IsPointerMotion(control)) return false;
    // Tested before the other filters, so "<Keyboard>/escape" cancels even when only gamepad
    // controls may match.
    if (MatchesAny(canceling_, device, control)) {
        Finish(false);
        return true;
    }
    if (MatchesAny(excluded_, device, control)) return false;
    // An empty list means no restriction; MatchesAny alone would reject everything.
    if (!matching_.empty() && !MatchesAny(matching_, device, control)) return false;
    selected_ = InputControlPath::Make(InputLayouts::GenericOf(device.layout()), control);
    const auto& bindings = action_.bindings();
    bool isDefault = bindingIndex_ >= 0 && bindingIndex_ < static_cast<int>(bindings.size()) &&
                     bindings[bindingIndex_].path == selected_;
    // The override is set before Finish, so the completion callback already sees the new binding.
    // Choosing the binding's own default path passes an empty override instead of a copy of that
    // path.
    action_.ApplyBindingOverride(bindingIndex_, isDefault ? std::string() : selected_);
    Finish(true);
    return true;
}

void RebindingOperation::Finish(bool completed) {
    // StopRebinding and the callback may each drop a reference to this operation; this one keeps
    // it alive to the end of the method.
    auto keepAlive = shared_from_this();
    // Cleared before the callback, so a Cancel from inside it does nothing and a Start is
    // accepted.
    started_ = false;
    completed_ = completed;
    canceled_ = !completed;
    if (InputSystem::Exists()) InputSystem::Instance().StopRebinding(*this);
    if (const Callback& callback = completed ? onComplete_ : onCancel_) callback(*this);
}

}  // namespace jorvel
