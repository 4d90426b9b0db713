#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace jorvel {

class Engine;
class InputAction;
class InputActionAsset;
class InputDevice;
class InputDevices;
class RebindingOperation;
class Touches;

// The current Engine's input: devices, the action asset from content/input/actions.json (all its
// actions enabled), touches, interactive rebinding, and the simulated input of tests and the
// headless runner.
//
// Everything that reaches the system between frames (device events, simulated input) is queued and
// applied in order at the start of the next frame, in EarlyUpdate; action callbacks and finger
// events therefore run before any component's Update of that frame. Times are seconds since
// start-up, taken when an event is queued.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;

    // The current Engine's input system.
    static InputSystem& Instance();
    static bool Exists();

    // "Action" (first match in any map) or "Map/Action"; null when there is none.
    InputAction* FindAction(std::string_view name);
    InputActionAsset& actions();
    // Replaces the action asset (tests with their own actions). Earlier InputAction pointers die.
    void LoadActionsFromJson(std::string_view text);

    InputDevices& devices();
    InputDevice& keyboard();
    InputDevice& mouse();
    InputDevice& touchscreen();
    // The gamepad used last, else the first connected one; null without a gamepad.
    InputDevice* currentGamepad();
    // First device with that layout or a layout based on it ("Gamepad" finds an "XInputController").
    InputDevice* FindDevice(std::string_view layout);
    // The device whose control was actuated last; null until something is used.
    InputDevice* lastUsedDevice();
    // Connects a device at once; removal is applied in the next EarlyUpdate.
    InputDevice& AddDevice(std::string layout, std::string displayName);
    void RemoveDevice(int deviceId);
    // Raised in EarlyUpdate when a device other than the last used one is actuated.
    Event<InputDevice&> onDeviceUsed;
    // Raised when a device is connected (true) or about to be removed (false).
    Event<InputDevice&, bool> onDeviceChange;

    Touches& touches();

    // Simulated input. Each call queues its change for the next EarlyUpdate, and returns false (after
    // logging) when there is no such action or control.
    //
    // A button action is started and performed in the next frame, whatever its interaction, and
    // canceled in the frame after; a value action reads `value` for one frame. Goes around the
    // bindings.
    bool SimulateAction(std::string_view name, Vector2 value = {1.0f, 0.0f});
    // The action reads `value` from the next frame until ReleaseAction, through its interaction
    // (a hold performs once held long enough).
    bool HoldAction(std::string_view name, Vector2 value = {1.0f, 0.0f});
    void ReleaseAction(std::string_view name);
    // Presses or releases a control by binding path ("<Keyboard>/space", "<Gamepad>/buttonSouth");
    // goes through the bindings, interactions and rebinding like a real device. A gamepad path
    // connects a gamepad of that layout if none is there.
    bool SimulateControl(std::string_view bindingPath, bool pressed);
    // Sets an axis or stick ("<Gamepad>/leftStick"); for the mouse's "delta" and "scroll" adds to
    // this frame's amount, which falls back to zero in the next frame.
    bool SimulateControlValue(std::string_view bindingPath, Vector2 value);
    // A finger in screen pixels, origin bottom left, y up: Began, Moved, Stationary, Ended, Canceled.
    void SimulateTouch(TouchPhase phase, int id, Vector2 screenPosition);

    // The window's event loop hands every SDL event here. Ignored on headless engines.
    void HandleSdlEvent(const SDL_Event& event);

    // Backends' way in: a control's new value, or an amount added to a delta control.
    void QueueControl(int deviceId, std::string control, Vector2 value, bool accumulate = false);
    void QueueTouch(TouchPhase phase, int touchId, Vector2 screenPosition);

    // RebindingOperation's side: the operations offered each newly pressed control.
    void StartRebinding(std::shared_ptr<RebindingOperation> operation);
    void StopRebinding(RebindingOperation& operation);

    void EarlyUpdate() override;

private:
    struct State;
    struct QueuedEvent;
    void Process(const QueuedEvent& event);
    void ApplyControl(const QueuedEvent& event);
    void OfferToRebinding(InputDevice& device, const std::string& control, Vector2 before);
    void MarkUsed(InputDevice& device);
    void EvaluateActions(double time);
    InputDevice* DeviceForPath(std::string_view layout);
    double Now() const;

    Engine& engine_;
    std::unique_ptr<State> state_;
};

}  // namespace jorvel
