#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
class InputRebinding;
class Touches;

// The current Engine's input: devices, the action asset from content/input/actions.json, touches and
// the simulated input of tests and the headless runner.
//
// Everything that reaches the system between frames (device events, simulated input) is queued and
// applied at the start of the next frame, in EarlyUpdate; action callbacks therefore run before any
// component's Update of that frame.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;

    // The current Engine's input system.
    static InputSystem& Instance();
    static bool Exists();

    // "Action" (first match in any map) or "Map/Action".
    InputAction* FindAction(std::string_view name);
    InputActionAsset& actions();

    const std::vector<std::unique_ptr<InputDevice>>& devices() const;
    // First device with that layout or a layout based on it ("Gamepad" finds an "XInputController").
    InputDevice* FindDevice(std::string_view layout) const;
    // The device whose control was actuated last; null until something is used.
    InputDevice* lastUsedDevice() const;
    // Raised in EarlyUpdate when a device other than the last used one is actuated.
    Event<InputDevice&> onDeviceUsed;
    // Raised when a device is connected (true) or removed (false).
    Event<InputDevice&, bool> onDeviceChange;

    Touches& touches();

    // Simulated input. Each call queues its change for the next EarlyUpdate.
    //
    // A button action gets started and performed in the next frame and canceled in the frame after;
    // a value action reads `value` for one frame. Goes around the bindings.
    void SimulateAction(std::string_view name, Vector2 value = {1.0f, 0.0f});
    // The action reads `value` from the next frame until ReleaseAction.
    void HoldAction(std::string_view name, Vector2 value = {1.0f, 0.0f});
    void ReleaseAction(std::string_view name);
    // Presses or releases a control by binding path ("<Keyboard>/space", "<Gamepad>/buttonSouth");
    // goes through the bindings, interactions and rebinding like a real device.
    void SimulateControl(std::string_view bindingPath, bool pressed);
    // Sets an axis or stick control ("<Gamepad>/leftStick", "<Mouse>/scroll"). Delta controls
    // ("<Mouse>/delta", "<Mouse>/scroll") hold the value for one frame only.
    void SimulateControlValue(std::string_view bindingPath, Vector2 value);
    // A finger in screen pixels, origin bottom left, y up. Began, Moved, Stationary, Ended or Canceled.
    void SimulateTouch(TouchPhase phase, int id, Vector2 screenPosition);

    // The window's event loop hands every SDL event here. Ignored on headless engines.
    void HandleSdlEvent(const SDL_Event& event);

    void EarlyUpdate() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace jorvel
