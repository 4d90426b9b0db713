#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jorvel {

class InputAction;
class InputDevice;

// Waits for the player to press a control and makes it the new path of one binding. Started with
// Start(); the input system offers it every control that gets pressed, in EarlyUpdate. Controls
// that match an excluded path, or none of the paths they have to match, are passed over; one that
// matches a cancel path cancels. Pointer
// movement, positions and scrolling never count as a choice.
class RebindingOperation : public std::enable_shared_from_this<RebindingOperation> {
public:
    using Callback = std::function<void(RebindingOperation&)>;

    RebindingOperation(InputAction& action, int bindingIndex);
    ~RebindingOperation();

    RebindingOperation& WithControlsExcluding(std::string path);
    RebindingOperation& WithCancelingThrough(std::string path);
    // Only controls matching one of these paths count ("<Keyboard>" for a keyboard binding).
    RebindingOperation& WithControlsHavingToMatchPath(std::string path);
    RebindingOperation& OnComplete(Callback callback);
    RebindingOperation& OnCancel(Callback callback);

    // Registers with the current input system; does nothing if already started.
    RebindingOperation& Start();
    void Cancel();

    InputAction& action() const { return action_; }
    int bindingIndex() const { return bindingIndex_; }
    const std::vector<std::string>& excludedControls() const { return excluded_; }
    const std::vector<std::string>& cancelingControls() const { return canceling_; }
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool canceled() const { return canceled_; }
    // The path the binding got, "<Keyboard>/t".
    const std::string& selectedControl() const { return selected_; }

    // Input system side: a control of `device` was pressed. True when the operation took it
    // (completed or canceled), so the press goes no further.
    bool Offer(const InputDevice& device, std::string_view control);

private:
    void Finish(bool completed);

    InputAction& action_;
    int bindingIndex_;
    std::vector<std::string> excluded_;
    std::vector<std::string> canceling_;
    std::vector<std::string> matching_;
    Callback onComplete_;
    Callback onCancel_;
    std::string selected_;
    bool started_ = false;
    bool completed_ = false;
    bool canceled_ = false;
};

}  // namespace jorvel
