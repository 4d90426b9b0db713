#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputInteraction.h"
#include "engine/input/InputProcessor.h"
#include "engine/math/Vector2.h"

namespace jorvel {

class InputActionMap;
class InputDevice;
class InputDevices;
class RebindingOperation;

// Button: pressed or not, through its interaction (press or hold). Value: a float or 2D value,
// started when it leaves zero, performed on every change, canceled when back at zero.
// PassThrough: performed on every change, no phases.
enum class InputActionType { Button, Value, PassThrough };
// Canceled is only ever the phase of a canceled callback's context; the action itself is then Waiting.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };
enum class InputValueKind { Float, Vector2 };

// A named action: its bindings decide its value, its phases raise started, performed and canceled.
class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        Vector2 value;
        // Binding path of the control that drove the action ("<Keyboard>/space"); empty when simulated.
        std::string controlPath;
        const InputDevice* device = nullptr;
        // Seconds since start-up of this change, and of the start of the interaction.
        double time = 0.0;
        double startTime = 0.0;

        template <class T>
        T ReadValue() const;
        bool ReadValueAsButton() const;
    };

    InputAction(std::string name, InputActionType type, InputValueKind valueKind);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;
    ~InputAction();

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    InputValueKind valueKind() const { return valueKind_; }
    InputActionMap* actionMap() const { return map_; }
    // "Map/Action".
    std::string fullName() const;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    template <class T>
    T ReadValue() const;
    InputActionPhase phase() const { return phase_; }
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    void Enable();
    // Cancels a running interaction first.
    void Disable();

    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const { return pressedFrame_ == frame_; }
    bool WasReleasedThisFrame() const { return releasedFrame_ == frame_; }
    bool WasPerformedThisFrame() const { return performedFrame_ == frame_; }
    bool triggered() const { return WasPerformedThisFrame(); }
    // The binding path of the control driving the action now; empty when at rest.
    const std::string& activeControl() const { return activeControl_; }

    const std::vector<InputBinding>& bindings() const { return bindings_; }
    void AddBinding(InputBinding binding);
    void SetInteractions(const InputInteraction& interaction) { interaction_ = interaction; }
    const InputInteraction& interaction() const { return interaction_; }
    void SetProcessors(std::vector<InputProcessor> processors) { processors_ = std::move(processors); }

    // -1 when no binding has that path (default or override).
    int GetBindingIndexForControl(std::string_view path) const;
    // "W", "Space", "Button South"; for a composite its parts joined by '/'. The layout and control
    // parts of the effective path are returned through the pointers.
    std::string GetBindingDisplayString(int bindingIndex, std::string* deviceLayoutName = nullptr,
                                        std::string* controlPath = nullptr) const;
    void ApplyBindingOverride(int bindingIndex, std::string path);
    void RemoveBindingOverride(int bindingIndex);
    void RemoveAllBindingOverrides();

    // Waits for the next control the player presses and makes it the path of the binding (the first
    // non-composite binding when -1). Call WithControlsExcluding etc. on the result, then Start().
    std::shared_ptr<RebindingOperation> PerformInteractiveRebinding(int bindingIndex = -1);

    // Input system side.
    void AttachTo(InputActionMap& map) { map_ = &map; }
    void BeginFrame(long long frame) { frame_ = frame; }
    // Reads the bindings and runs the phases at `time` seconds since start-up.
    void Evaluate(const InputDevices& devices, double time);
    // A value that stands in for the bindings while set (simulated input). With `bypassInteraction`
    // a button is performed at once, whatever its interaction.
    void SetSimulatedValue(std::optional<Vector2> value, bool bypassInteraction);

private:
    struct Reading {
        Vector2 value;
        float actuation = 0.0f;
        const InputDevice* device = nullptr;
        std::string controlPath;
    };

    Reading ReadBindings(const InputDevices& devices) const;
    std::optional<Reading> ReadBinding(const InputDevices& devices, std::size_t index) const;
    std::optional<Reading> ReadComposite(const InputDevices& devices, std::size_t index) const;
    void RunButton(double time, bool bypassInteraction);
    void RunValue(double time, Vector2 previousValue);
    void Fire(const Event<const CallbackContext&>& event, InputActionPhase phase, double time);
    void Cancel(double time);
    void ParseBindingPath(std::size_t index);

    std::string name_;
    InputActionType type_;
    InputValueKind valueKind_;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;
    std::vector<InputControlPath> parsedPaths_;
    std::vector<std::vector<InputProcessor>> bindingProcessors_;
    std::vector<InputProcessor> processors_;
    InputInteraction interaction_;

    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vector2 value_;
    bool pressed_ = false;
    bool waitForRelease_ = false;
    double startTime_ = 0.0;
    const InputDevice* activeDevice_ = nullptr;
    std::string activeControl_;
    std::optional<Vector2> simulated_;
    bool simulatedBypass_ = false;
    long long frame_ = 0;
    long long pressedFrame_ = -1;
    long long releasedFrame_ = -1;
    long long performedFrame_ = -1;
};

template <class T>
T InputAction::CallbackContext::ReadValue() const {
    if constexpr (std::is_same_v<T, Vector2>) return value;
    else if constexpr (std::is_same_v<T, bool>) return ReadValueAsButton();
    else {
        static_assert(std::is_same_v<T, float>, "actions read as float, Vector2 or bool");
        return value.x;
    }
}

template <class T>
T InputAction::ReadValue() const {
    CallbackContext context;
    context.value = enabled() ? value_ : Vector2();
    return context.ReadValue<T>();
}

}  // namespace jorvel
