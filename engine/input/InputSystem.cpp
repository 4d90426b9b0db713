/*
 * Brings devices, actions, touches and rebinding together through one queue of events. Calls such
 * as QueueControl, QueueTouch and SimulateAction only append to it; EarlyUpdate takes the queue
 * once per frame, applies the events in order and lets the actions look at the devices in between.
 * State owns all of this, along with the SDL backend. Devices are remembered by id, so one that
 * has gone is simply not found.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionAssetLoader.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/RebindingOperation.h"
#include "engine/input/Touches.h"
#include "engine/platform/SdlInputBackend.h"
#include "engine/platform/Storage.h"

namespace jorvel {

namespace {

// The system built last, which Instance() returns. The destructor clears it only when it still
// points to the dying system, so an older one going away leaves a newer one in place.
InputSystem* current = nullptr;

// Initializing this constant registers the factory during static initialization; the bool only
// gives the call a place to run.
const bool registered = [] {
    Engine::RegisterSystemFactory([](Engine& engine) { engine.AddSystem(std::make_unique<InputSystem>(engine)); });
    return true;
}();

constexpr std::string_view kDirections[] = {"up", "down", "left", "right"};

// A missing file is logged and gives an empty asset, so actions() has something to return and
// doesn't look for the file again on each call.
std::unique_ptr<InputActionAsset> LoadContentActions(const std::string& contentDir) {
    std::string path = contentDir + "/input/actions.json";
    auto text = Storage::ReadAllText(path);
    if (!text) {
        Log::Error("Input actions not found: " + path);
        return std::make_unique<InputActionAsset>();
    }
    return InputActionAssetLoader::FromJson(*text, "input/actions.json");
}

}  // namespace

// One input change waiting for EarlyUpdate. The fields serve several kinds: deviceId holds the
// touch id for a Touch, name is a control or an action, and value is a control value, an action
// value or a screen position.
struct InputSystem::QueuedEvent {
    enum class Kind { Control, ActionPress, ActionRelease, Touch, RemoveDevice };
    Kind kind = Kind::Control;
    int deviceId = 0;
    std::string name;
    Vector2 value;
    // Adds value to the control's present value instead of replacing it.
    bool accumulate = false;
    bool bypassInteraction = false;
    TouchPhase phase = TouchPhase::None;
    // Taken when the event is queued, not when it is applied, so events handled in the same frame
    // keep their own times.
    double time = 0.0;
};

struct InputSystem::State {
    InputDevices devices;
    std::unique_ptr<InputActionAsset> actions;
    Touches touches;
    std::vector<QueuedEvent> queue;
    // Held back one frame: the releases of simulated presses.
    std::vector<QueuedEvent> nextFrame;
    // Shared ownership keeps an operation alive for as long as it is listed here.
    std::vector<std::shared_ptr<RebindingOperation>> rebindings;
    int keyboardId = 0;
    int mouseId = 0;
    int touchscreenId = 0;
    // Both ids start at 0, which matches no device, until MarkUsed sets them.
    int lastUsedId = 0;
    int lastGamepadId = 0;
    long long frame = 0;
    std::unique_ptr<SdlInputBackend> backend;
};

InputSystem::InputSystem(Engine& engine) : engine_(engine), state_(std::make_unique<State>()) {
    current = this;
    // RemoveDevice events skip these three, which is why keyboard(), mouse() and touchscreen() can
    // dereference the lookup without a check.
    state_->keyboardId = state_->devices.Add("Keyboard", "Keyboard").id();
    state_->mouseId = state_->devices.Add("Mouse", "Mouse").id();
    state_->touchscreenId = state_->devices.Add("Touchscreen", "Touchscreen").id();
    // A headless engine gets no backend, so HandleSdlEvent does nothing there and input comes from
    // the queueing calls.
    if (!engine.headless()) state_->backend = std::make_unique<SdlInputBackend>(*this);
}

InputSystem::~InputSystem() {
    // The backend holds a reference to this system, so it goes first, while the rest of State
    // still exists.
    state_->backend.reset();
    state_->rebindings.clear();
    if (current == this) current = nullptr;
}

InputSystem& InputSystem::Instance() {
    // Callers that may run without a system must ask Exists() first.
    assert(current && "no InputSystem exists");
    return *current;
}

bool InputSystem::Exists() { return current != nullptr; }

InputAction* InputSystem::FindAction(std::string_view name) { return actions().FindAction(name); }

// Read when first asked for, so engines that never use input need no action file.
InputActionAsset& InputSystem::actions() {
    if (!state_->actions) {
        state_->actions = LoadContentActions(engine_.contentDir());
        state_->actions->Enable();
    }
    return *state_->actions;
}

// Replaces the whole asset and destroys the old one, so pointers to its actions must not be kept
// across this call. When it comes before the first use of actions(), the content file isn't read
// at all.
void InputSystem::LoadActionsFromJson(std::string_view text) {
    state_->actions = InputActionAssetLoader::FromJson(text, "actions");
    state_->actions->Enable();
}

InputDevices& InputSystem::devices() { return state_->devices; }
InputDevice& InputSystem::keyboard() { return *state_->devices.Get(state_->keyboardId); }
InputDevice& InputSystem::mouse() { return *state_->devices.Get(state_->mouseId); }
InputDevice& InputSystem::touchscreen() { return *state_->devices.Get(state_->touchscreenId); }
Touches& InputSystem::touches() { return state_->touches; }

InputDevice* InputSystem::currentGamepad() {
    // The gamepad used last wins. Before one is used, or once that one is removed, the first
    // connected gamepad stands in.
    if (InputDevice* last = state_->devices.Get(state_->lastGamepadId)) return last;
    return state_->devices.Find("Gamepad");
}

InputDevice* InputSystem::FindDevice(std::string_view layout) { return state_->devices.Find(layout); }

InputDevice* InputSystem::lastUsedDevice() { return state_->devices.Get(state_->lastUsedId); }

InputDevice& InputSystem::AddDevice(std::string layout, std::string displayName) {
    // Takes effect at once, unlike removal, so the caller can use the device right away.
    InputDevice& device = state_->devices.Add(std::move(layout), std::move(displayName));
    onDeviceChange.Invoke(device, true);
    return device;
}

// Removal waits in the queue, so that events queued earlier for this device are still applied to
// it.
void InputSystem::RemoveDevice(int deviceId) {
    QueuedEvent event;
    event.kind = QueuedEvent::Kind::RemoveDevice;
    event.deviceId = deviceId;
    event.time = Now();
    state_->queue.push_back(std::move(event));
}

// Counts from the engine's startup; event times and the closing evaluation of a frame share this
// base.
double InputSystem::Now() const { return engine_.timeSource().Now() - engine_.time().startup; }

void InputSystem::QueueControl(int deviceId, std::string control, Vector2 value, bool accumulate) {
    QueuedEvent event;
    event.deviceId = deviceId;
    event.name = std::move(control);
    event.value = value;
    event.accumulate = accumulate;
    event.time = Now();
    state_->queue.push_back(std::move(event));
}

void InputSystem::QueueTouch(TouchPhase phase, int touchId, Vector2 screenPosition) {
    QueuedEvent event;
    event.kind = QueuedEvent::Kind::Touch;
    event.phase = phase;
    event.deviceId = touchId;
    event.value = screenPosition;
    event.time = Now();
    state_->queue.push_back(std::move(event));
}

bool InputSystem::SimulateAction(std::string_view name, Vector2 value) {
    // FindAction loads the content actions if none are loaded yet, so a name can be checked before
    // the first frame.
    if (!FindAction(name)) {
        Log::Error("No input action named " + std::string(name));
        return false;
    }
    QueuedEvent release;
    release.kind = QueuedEvent::Kind::ActionRelease;
    release.name = std::string(name);
    release.time = Now();
    // A press still pending from an earlier call in this frame is let go first, so that both count.
    state_->queue.push_back(release);
    QueuedEvent press = release;
    press.kind = QueuedEvent::Kind::ActionPress;
    press.value = value;
    press.bypassInteraction = true;
    state_->queue.push_back(press);
    // Kept apart from the queue: applied in the same EarlyUpdate as the press, the release would
    // leave the action let go before the rest of the frame could see it held.
    state_->nextFrame.push_back(release);
    return true;
}

// Schedules no release, so the value stays until ReleaseAction, and the press doesn't ask to
// bypass the action's interaction.
bool InputSystem::HoldAction(std::string_view name, Vector2 value) {
    if (!FindAction(name)) {
        Log::Error("No input action named " + std::string(name));
        return false;
    }
    QueuedEvent press;
    press.kind = QueuedEvent::Kind::ActionPress;
    press.name = std::string(name);
    press.value = value;
    press.time = Now();
    state_->queue.push_back(std::move(press));
    return true;
}

// The name isn't checked here; Process ignores a release for an action it can't find.
void InputSystem::ReleaseAction(std::string_view name) {
    QueuedEvent release;
    release.kind = QueuedEvent::Kind::ActionRelease;
    release.name = std::string(name);
    release.time = Now();
    state_->queue.push_back(std::move(release));
}

// Finds a device for a simulated path, or adds one when the layout is a kind of gamepad.
// "XInputController" adds a device even if a plain "Gamepad" is connected, because Find accepts
// only the named layout or one derived from it. Other layouts without a device give null.
InputDevice* InputSystem::DeviceForPath(std::string_view layout) {
    if (InputDevice* device = state_->devices.Find(layout)) return device;
    if (!InputLayouts::IsFirstLayoutBasedOnSecond(layout, "Gamepad")) return nullptr;
    return &AddDevice(std::string(layout), std::string(layout));
}

bool InputSystem::SimulateControlValue(std::string_view bindingPath, Vector2 value) {
    InputControlPath path = InputControlPath::Parse(bindingPath);
    InputDevice* device = path.valid() ? DeviceForPath(path.layout) : nullptr;
    if (!device || !device->HasControl(path.control)) {
        Log::Error("No control " + std::string(bindingPath));
        return false;
    }
    // Motion is added up within a frame rather than overwritten. The prefix test also catches
    // parts such as "scroll/y".
    bool isDelta = path.control.starts_with("delta") || path.control.starts_with("scroll");
    QueueControl(device->id(), path.control, value, isDelta);
    return true;
}

bool InputSystem::SimulateControl(std::string_view bindingPath, bool pressed) {
    return SimulateControlValue(bindingPath, Vector2(pressed ? 1.0f : 0.0f, 0.0f));
}

void InputSystem::SimulateTouch(TouchPhase phase, int id, Vector2 screenPosition) { QueueTouch(phase, id, screenPosition); }

void InputSystem::HandleSdlEvent(const SDL_Event& event) {
    if (state_->backend) state_->backend->Handle(event);
}

void InputSystem::StartRebinding(std::shared_ptr<RebindingOperation> operation) {
    state_->rebindings.push_back(std::move(operation));
}

// Compares addresses, since the caller has only a reference. Stopping an operation that isn't
// listed does nothing.
void InputSystem::StopRebinding(RebindingOperation& operation) {
    std::erase_if(state_->rebindings, [&](const auto& active) { return active.get() == &operation; });
}

// onDeviceUsed fires only when the device changes, not on each press. The gamepad is stored
// separately, so currentGamepad() still returns it after the player has turned to the keyboard.
void InputSystem::MarkUsed(InputDevice& device) {
    if (InputLayouts::IsFirstLayoutBasedOnSecond(device.layout(), "Gamepad")) state_->lastGamepadId = device.id();
    if (state_->lastUsedId == device.id()) return;
    state_->lastUsedId = device.id();
    onDeviceUsed.Invoke(device);
}

// Offers a control to the running rebindings when the write just made pushed it over the press
// point. before is the value it had ahead of that write.
void InputSystem::OfferToRebinding(InputDevice& device, const std::string& control, Vector2 before) {
    if (state_->rebindings.empty()) return;
    // A stick is offered as the direction it was pushed in.
    std::vector<std::string> candidates;
    auto after = device.Read(control);
    if (!after) return;
    // Only a control stored as Vector2 counts; a part such as "leftStick/x" takes the plain press
    // test below.
    bool twoDimensional = std::any_of(device.controls().begin(), device.controls().end(), [&](const InputControl& c) {
        return c.name == control && c.type == InputControlType::Vector2;
    });
    if (twoDimensional) {
        for (std::string_view direction : kDirections) {
            std::string child = control + "/" + std::string(direction);
            // The earlier push in this direction, so that only a fresh crossing is offered: a left
            // stick going from (0, 0.2) to (0, 0.9) offers "leftStick/up", one going from (0, 0.6)
            // to (0, 0.9) offers nothing.
            float was = 0.0f;
            if (direction == "up") was = std::max(0.0f, before.y);
            else if (direction == "down") was = std::max(0.0f, -before.y);
            else if (direction == "left") was = std::max(0.0f, -before.x);
            else was = std::max(0.0f, before.x);
            if (was < InputDevice::kPressPoint && device.IsPressed(child)) candidates.push_back(child);
        }
    } else if (before.magnitude() < InputDevice::kPressPoint && after->magnitude() >= InputDevice::kPressPoint) {
        candidates.push_back(control);
    }
    for (const auto& candidate : candidates) {
        // A copy, so that the loop stays valid, and the operations alive, if Offer leads to a call
        // of StopRebinding.
        auto operations = state_->rebindings;
        for (auto& operation : operations) {
            if (!operation->Offer(device, candidate)) continue;
            // The press chose or canceled a binding; it must not also act through the new binding.
            device.SetValue(control, {});
            return;
        }
    }
}

void InputSystem::ApplyControl(const QueuedEvent& event) {
    InputDevice* device = state_->devices.Get(event.deviceId);
    // An earlier event in the queue may have removed the device.
    if (!device) return;
    // Has to be read ahead of the write, because the tests for a fresh press below compare against
    // it.
    auto before = device->Read(event.name);
    if (!before) return;
    bool changed = event.accumulate ? device->AddDelta(event.name, event.value) : device->SetValue(event.name, event.value);
    if (!changed) return;
    Vector2 after = device->Read(event.name).value_or(Vector2());
    bool isPosition = event.name == "position";
    // A delta counts as use on any motion, other controls only when they cross the press point, so
    // a stick resting at 0.1 doesn't become the last used device. An absolute position doesn't
    // count.
    bool actuated = event.accumulate ? event.value.sqrMagnitude() > 0.0f
                                     : after.magnitude() >= InputDevice::kPressPoint && before->magnitude() < InputDevice::kPressPoint;
    if (actuated && !isPosition) MarkUsed(*device);
    OfferToRebinding(*device, event.name, *before);
}

void InputSystem::Process(const QueuedEvent& event) {
    switch (event.kind) {
    case QueuedEvent::Kind::Control: ApplyControl(event); break;
    case QueuedEvent::Kind::ActionPress:
    case QueuedEvent::Kind::ActionRelease:
        if (InputAction* action = FindAction(event.name)) {
            bool press = event.kind == QueuedEvent::Kind::ActionPress;
            action->SetSimulatedValue(press ? std::optional<Vector2>(event.value) : std::nullopt, event.bypassInteraction);
            action->Evaluate(state_->devices, event.time);
        }
        // Only the named action changed and it has just been evaluated, so this returns past the
        // evaluation of all actions below.
        return;
    case QueuedEvent::Kind::Touch: {
        // Comes first, so that the check for fingers still down includes this event.
        state_->touches.Apply(event.phase, event.deviceId, event.value, event.time);
        InputDevice& screen = touchscreen();
        bool anyDown = std::any_of(state_->touches.activeTouches().begin(), state_->touches.activeTouches().end(),
                                   [](const auto& touch) { return touch.isInProgress(); });
        if (event.phase == TouchPhase::Began) MarkUsed(screen);
        // press stays at 1 while any finger is down, so lifting one of two is not a release.
        screen.SetValue("press", Vector2(anyDown ? 1.0f : 0.0f, 0.0f));
        // Needs the old position, so it must run before position is overwritten: a move from (100,
        // 50) to (110, 45) adds (10, -5).
        screen.AddDelta("delta", event.value - screen.Read("position").value_or(event.value));
        screen.SetValue("position", event.value);
        break;
    }
    case QueuedEvent::Kind::RemoveDevice:
        if (InputDevice* device = state_->devices.Get(event.deviceId);
            device && device->id() != state_->keyboardId && device->id() != state_->mouseId &&
            device->id() != state_->touchscreenId) {
            // Listeners are told while the device still exists; the next line destroys it.
            onDeviceChange.Invoke(*device, false);
            state_->devices.Remove(event.deviceId);
        }
        break;
    }
    // Evaluating after each event lets the actions see a press and a release that arrive in the
    // same frame, which a single look at the end would miss.
    EvaluateActions(event.time);
}

void InputSystem::EvaluateActions(double time) {
    // Goes past actions() on purpose: that call would load the content file, while here unloaded
    // actions mean there is nothing to evaluate.
    if (state_->actions)
        state_->actions->ForEachAction([&](InputAction& action) { action.Evaluate(state_->devices, time); });
}

// Runs one frame of input. The BeginFrame calls must precede the events, because the devices' one
// saves the previous values and zeroes the deltas that the events then fill.
void InputSystem::EarlyUpdate() {
    ++state_->frame;
    state_->devices.BeginFrame();
    state_->touches.BeginFrame();
    if (state_->actions)
        state_->actions->ForEachAction([&](InputAction& action) { action.BeginFrame(state_->frame); });
    // Stands ahead of the swap, so that whatever it queues is handled in this frame.
    if (state_->backend) state_->backend->Poll();

    std::vector<QueuedEvent> events;
    // The swap leaves the queue empty, so events that callbacks add during the loop wait for the
    // next frame and can't disturb the iteration.
    events.swap(state_->queue);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const QueuedEvent& event = events[i];
        // Mouse motion arrives as many small deltas; they are summed before the actions look.
        const QueuedEvent* next = i + 1 < events.size() ? &events[i + 1] : nullptr;
        // Folds the event into its successor: deltas of (1, 0), (2, 0) and (3, 0) reach Process
        // once, as (6, 0) with the time of the last. An event of another kind, device or control
        // in between ends the run, which keeps the order intact.
        if (event.kind == QueuedEvent::Kind::Control && event.accumulate && next &&
            next->kind == QueuedEvent::Kind::Control && next->accumulate && next->deviceId == event.deviceId &&
            next->name == event.name) {
            events[i + 1].value += event.value;
            continue;
        }
        Process(event);
    }
    // Deltas fall back to zero, holds run on: every action looks once more at the frame's time.
    EvaluateActions(Now());

    std::vector<QueuedEvent> later;
    later.swap(state_->nextFrame);
    // The held-back releases go in front of anything queued during the loop, so the next frame
    // lets go of this frame's simulated presses before it applies newer events.
    state_->queue.insert(state_->queue.begin(), later.begin(), later.end());
}

}  // namespace jorvel
