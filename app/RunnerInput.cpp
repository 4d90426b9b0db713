/*
 * Passes scripted input on to the running InputSystem, which is looked up again on each call, so
 * no pointer outlives an engine. Action and Hold first check that the name exists and send nothing
 * when it does not. Touch fails only when no input system runs.
 */
#include "app/RunnerInput.h"

#include "engine/core/Log.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace jorvel {

namespace {

// Logs the missing system itself, so callers only have to handle the null.
InputSystem* Input() {
    if (InputSystem::Exists()) return &InputSystem::Instance();
    Log::Error("No input system is running");
    return nullptr;
}

}  // namespace

bool RunnerInput::Action(const std::string& name, Vector2 value) {
    InputSystem* input = Input();
    if (!input || !input->FindAction(name)) return false;
    input->SimulateAction(name, value);
    return true;
}

bool RunnerInput::Hold(const std::string& name, Vector2 value) {
    InputSystem* input = Input();
    if (!input || !input->FindAction(name)) return false;
    input->HoldAction(name, value);
    return true;
}

void RunnerInput::Release(const std::string& name) {
    if (InputSystem* input = Input()) input->ReleaseAction(name);
}

bool RunnerInput::Control(const std::string& bindingPath, bool pressed) {
    InputSystem* input = Input();
    if (!input) return false;
    // The input system names a bad path itself; a gamepad path connects a gamepad on first use.
    input->SimulateControl(bindingPath, pressed);
    // The check has to follow SimulateControl: before the first gamepad path is simulated there
    // may be no gamepad to find, and a valid path would be reported as unknown.
    InputControlPath path = InputControlPath::Parse(bindingPath);
    InputDevice* device = path.valid() ? input->FindDevice(path.layout) : nullptr;
    return device && device->HasControl(path.control);
}

bool RunnerInput::Touch(TouchPhase phase, int id, Vector2 screenPosition) {
    InputSystem* input = Input();
    if (!input) return false;
    input->SimulateTouch(phase, id, screenPosition);
    return true;
}

}  // namespace jorvel
