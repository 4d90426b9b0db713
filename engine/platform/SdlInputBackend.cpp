/*
 * Turns SDL events into queued controls and touches of the InputSystem. Handle translates each
 * event: the name functions map SDL codes to control names, the Impl helpers convert coordinates
 * and sticks, and codes without a name are dropped. Impl holds what must last between events,
 * namely the open controllers with their raw stick positions and the fingers now down. Poll is
 * separate from the events and has to be called regularly, because SDL ends a rumble by itself
 * unless it is renewed.
 */
#include "engine/platform/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"

namespace jorvel {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;
// Rumble is asked of SDL for this long and renewed while it should go on.
constexpr Uint32 kRumbleMilliseconds = 1000;
// Half of the time asked for, which leaves 500 ms for the next Poll to renew the rumble before it
// runs out.
constexpr Uint32 kRumbleRenewMilliseconds = 500;
// Sticks: a radial dead zone, rescaled so that just outside it reads near zero.
constexpr float kStickDeadZoneMin = 0.125f;
// A stick pushed this far already reads as fully tilted, so one that cannot reach 1 still gives
// full range.
constexpr float kStickDeadZoneMax = 0.925f;

// Scancodes name physical positions, so "a" is the key where a US keyboard has A, whatever layout
// the player uses. The range checks rely on SDL numbering these groups consecutively. An empty
// result means the key has no control, and Handle ignores it.
std::string_view KeyName(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        static const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                        "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
        return letters[code - SDL_SCANCODE_A];
    }
    // SDL places 0 after 9, so 0 is not in this range and is handled in the switch; the numpad
    // does the same.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        static const char* digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        return digits[code - SDL_SCANCODE_1];
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        static const char* keys[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
        return keys[code - SDL_SCANCODE_F1];
    }
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
        static const char* keys[] = {"numpad1", "numpad2", "numpad3", "numpad4", "numpad5",
                                     "numpad6", "numpad7", "numpad8", "numpad9"};
        return keys[code - SDL_SCANCODE_KP_1];
    }
    switch (code) {
    case SDL_SCANCODE_0: return "0";
    case SDL_SCANCODE_RETURN: return "enter";
    case SDL_SCANCODE_ESCAPE: return "escape";
    case SDL_SCANCODE_BACKSPACE: return "backspace";
    case SDL_SCANCODE_TAB: return "tab";
    case SDL_SCANCODE_SPACE: return "space";
    case SDL_SCANCODE_MINUS: return "minus";
    case SDL_SCANCODE_EQUALS: return "equals";
    case SDL_SCANCODE_LEFTBRACKET: return "leftBracket";
    case SDL_SCANCODE_RIGHTBRACKET: return "rightBracket";
    case SDL_SCANCODE_BACKSLASH: return "backslash";
    case SDL_SCANCODE_SEMICOLON: return "semicolon";
    case SDL_SCANCODE_APOSTROPHE: return "quote";
    case SDL_SCANCODE_GRAVE: return "backquote";
    case SDL_SCANCODE_COMMA: return "comma";
    case SDL_SCANCODE_PERIOD: return "period";
    case SDL_SCANCODE_SLASH: return "slash";
    case SDL_SCANCODE_CAPSLOCK: return "capsLock";
    case SDL_SCANCODE_PRINTSCREEN: return "printScreen";
    case SDL_SCANCODE_SCROLLLOCK: return "scrollLock";
    case SDL_SCANCODE_PAUSE: return "pause";
    case SDL_SCANCODE_INSERT: return "insert";
    case SDL_SCANCODE_HOME: return "home";
    case SDL_SCANCODE_PAGEUP: return "pageUp";
    case SDL_SCANCODE_DELETE: return "delete";
    case SDL_SCANCODE_END: return "end";
    case SDL_SCANCODE_PAGEDOWN: return "pageDown";
    case SDL_SCANCODE_RIGHT: return "rightArrow";
    case SDL_SCANCODE_LEFT: return "leftArrow";
    case SDL_SCANCODE_DOWN: return "downArrow";
    case SDL_SCANCODE_UP: return "upArrow";
    case SDL_SCANCODE_NUMLOCKCLEAR: return "numLock";
    case SDL_SCANCODE_KP_DIVIDE: return "numpadDivide";
    case SDL_SCANCODE_KP_MULTIPLY: return "numpadMultiply";
    case SDL_SCANCODE_KP_MINUS: return "numpadMinus";
    case SDL_SCANCODE_KP_PLUS: return "numpadPlus";
    case SDL_SCANCODE_KP_ENTER: return "numpadEnter";
    case SDL_SCANCODE_KP_0: return "numpad0";
    case SDL_SCANCODE_KP_PERIOD: return "numpadPeriod";
    case SDL_SCANCODE_APPLICATION: return "contextMenu";
    case SDL_SCANCODE_LCTRL: return "leftCtrl";
    case SDL_SCANCODE_LSHIFT: return "leftShift";
    case SDL_SCANCODE_LALT: return "leftAlt";
    case SDL_SCANCODE_LGUI: return "leftMeta";
    case SDL_SCANCODE_RCTRL: return "rightCtrl";
    case SDL_SCANCODE_RSHIFT: return "rightShift";
    case SDL_SCANCODE_RALT: return "rightAlt";
    case SDL_SCANCODE_RGUI: return "rightMeta";
    default: return {};
    }
}

// Buttons beyond these five give an empty name, which Handle skips.
std::string_view MouseButtonName(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return "leftButton";
    case SDL_BUTTON_RIGHT: return "rightButton";
    case SDL_BUTTON_MIDDLE: return "middleButton";
    case SDL_BUTTON_X1: return "backButton";
    case SDL_BUTTON_X2: return "forwardButton";
    default: return {};
    }
}

// Face buttons are named by position, so SDL's A is the south button whatever is printed on it.
// The d-pad directions are paths below one "dpad" control.
std::string_view ControllerButtonName(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
    case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
    case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
    case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
    case SDL_CONTROLLER_BUTTON_BACK: return "select";
    case SDL_CONTROLLER_BUTTON_START: return "start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad/up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad/down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad/left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad/right";
    default: return {};
    }
}

// Picks the device layout by SDL's controller type; a type not listed here gets the generic
// "Gamepad".
std::string LayoutOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return "XInputController";
    case SDL_CONTROLLER_TYPE_PS3: return "DualShock3GamepadHID";
    case SDL_CONTROLLER_TYPE_PS4: return "DualShock4GamepadHID";
    case SDL_CONTROLLER_TYPE_PS5: return "DualSenseGamepadHID";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return "SwitchProControllerHID";
    default: return "Gamepad";
    }
}

// Scales the length and keeps the direction: (0.525, 0) has (0.525 - 0.125) / 0.8 = 0.5 and
// becomes (0.5, 0). A corner reading of (1, 1) is about 1.41 long and is cut to length 1, about
// (0.71, 0.71). The early return also keeps a zero length out of the division.
Vector2 ApplyDeadZone(Vector2 stick) {
    float magnitude = stick.magnitude();
    if (magnitude < kStickDeadZoneMin) return {};
    float scaled = std::min(1.0f, (magnitude - kStickDeadZoneMin) / (kStickDeadZoneMax - kStickDeadZoneMin));
    return stick * (scaled / magnitude);
}

// The raw range is lopsided: 32767 gives exactly 1, but -32768 would give slightly less than -1
// without the clamp.
float AxisValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

}  // namespace

struct SdlInputBackend::Impl {
    struct Controller {
        SDL_GameController* handle = nullptr;
        // SDL's id for this connection, which later events carry. The joystick index used to open
        // a controller can shift when others come or go.
        SDL_JoystickID instance = -1;
        int deviceId = 0;
        // Stored before the dead zone is applied. SDL reports one axis per event, while the dead
        // zone needs both, so the other axis comes from here.
        Vector2 leftStick;
        Vector2 rightStick;
        // SDL tick of the last renewal made by Poll; 0 until the first one.
        Uint32 rumbleRenewedAt = 0;
    };

    explicit Impl(InputSystem& input) : input(input) {}

    InputSystem& input;
    // Tells the destructor whether there is a successful subsystem start to undo.
    bool initialized = false;
    std::vector<Controller> controllers;
    struct Finger {
        int touchId = 0;
        Vector2 lastPosition;
    };
    // Holds only fingers that are down, keyed by SDL's finger id.
    std::unordered_map<SDL_FingerID, Finger> fingers;
    // Counts up for each finger that lands, so a new touch does not take over the id of an earlier
    // one.
    int nextTouchId = 1;

    // The pointer leads into the vector, so adding or removing a controller invalidates it. Null
    // for an instance that was not opened.
    Controller* Find(SDL_JoystickID instance) {
        for (auto& controller : controllers)
            if (controller.instance == instance) return &controller;
        return nullptr;
    }

    // Takes a joystick index, not an instance id. Joysticks without a controller mapping are
    // passed over.
    void AddController(int joystickIndex) {
        if (!SDL_IsGameController(joystickIndex)) return;
        // SDL also announces controllers that were present at startup, which the constructor has
        // opened already; this check stops them from being added twice.
        if (Find(SDL_JoystickGetDeviceInstanceID(joystickIndex))) return;
        SDL_GameController* handle = SDL_GameControllerOpen(joystickIndex);
        if (!handle) {
            Log::Error(std::string("Cannot open game controller: ") + SDL_GetError());
            return;
        }
        const char* name = SDL_GameControllerName(handle);
        InputDevice& device = input.AddDevice(LayoutOf(handle), name ? name : "Gamepad");
        // The driver captures the raw handle, so it must not run after the handle is closed.
        // Speeds are expected in 0..1 and spread over SDL's 16 bits: 0.5 becomes 32767.
        device.SetMotorDriver([handle](float low, float high) {
            SDL_GameControllerRumble(handle, static_cast<Uint16>(low * 0xFFFF), static_cast<Uint16>(high * 0xFFFF),
                                     kRumbleMilliseconds);
        });
        Controller controller;
        controller.handle = handle;
        controller.instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
        controller.deviceId = device.id();
        controllers.push_back(controller);
        Log::Info("Gamepad connected: " + device.displayName() + " (" + device.layout() + ")");
    }

    void RemoveController(SDL_JoystickID instance) {
        auto it = std::find_if(controllers.begin(), controllers.end(), [&](const auto& c) { return c.instance == instance; });
        if (it == controllers.end()) return;
        input.RemoveDevice(it->deviceId);
        // The driver has to go before the handle is closed, or a later speed change would reach a
        // closed controller. The device may no longer be found by now, hence the test.
        if (InputDevice* device = input.devices().Get(it->deviceId)) device->SetMotorDriver({});
        SDL_GameControllerClose(it->handle);
        controllers.erase(it);
    }

    // Stores the changed axis and queues the whole stick, both coordinates together. Triggers are
    // queued at once, as the x of a vector and without a dead zone.
    void Axis(const SDL_ControllerAxisEvent& event) {
        Controller* controller = Find(event.which);
        if (!controller) return;
        float value = AxisValue(event.value);
        switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: controller->leftStick.x = value; break;
        // SDL's stick y grows downwards; the sign is turned so that up is positive.
        case SDL_CONTROLLER_AXIS_LEFTY: controller->leftStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: controller->rightStick.x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: controller->rightStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            input.QueueControl(controller->deviceId, "leftTrigger", Vector2(std::max(0.0f, value), 0.0f));
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            input.QueueControl(controller->deviceId, "rightTrigger", Vector2(std::max(0.0f, value), 0.0f));
            return;
        default: return;
        }
        bool left = event.axis == SDL_CONTROLLER_AXIS_LEFTX || event.axis == SDL_CONTROLLER_AXIS_LEFTY;
        input.QueueControl(controller->deviceId, left ? "leftStick" : "rightStick",
                           ApplyDeadZone(left ? controller->leftStick : controller->rightStick));
    }

    // SDL's window coordinates (points, y down) to screen pixels (y up).
    static Vector2 ToScreen(Uint32 windowId, float x, float y, bool normalized) {
        // Id 0 names no window, so the one with keyboard focus stands in.
        SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GetKeyboardFocus();
        // Without a window, fingers map onto the screen size the engine was given.
        if (!window && normalized)
            return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
        if (!window) return {x, y};
        int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
        SDL_GetWindowSize(window, &width, &height);
        SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
        // Touch positions run from 0 to 1 with y down: y = 0.25 in a window 800 pixels high
        // becomes 600.
        if (normalized) return {x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
        float scaleX = width > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(width) : 1.0f;
        float scaleY = height > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(height) : 1.0f;
        // For a window of 800x600 points and 1600x1200 pixels, both scales are 2, and the point
        // (100, 50) becomes (200, 1200 - 100) = (200, 1100).
        return {x * scaleX, static_cast<float>(pixelHeight) - y * scaleY};
    }

    // Pixels per point, for movements: these need the scale but not the offset from the window's
    // bottom edge that ToScreen applies. It falls back to 1 when the window or its size is
    // unknown.
    static Vector2 PixelScale(Uint32 windowId) {
        SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
        if (!window) return {1.0f, 1.0f};
        int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
        SDL_GetWindowSize(window, &width, &height);
        SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
        if (width <= 0 || height <= 0) return {1.0f, 1.0f};
        return {static_cast<float>(pixelWidth) / static_cast<float>(width),
                static_cast<float>(pixelHeight) / static_cast<float>(height)};
    }

    // Follows one finger from landing to lifting under a single touch id, chosen when it lands.
    void HandleFinger(const SDL_TouchFingerEvent& event) {
        Vector2 position = ToScreen(event.windowID, event.x, event.y, true);
        if (event.type == SDL_FINGERDOWN) {
            int id = nextTouchId++;
            fingers[event.fingerId] = {id, position};
            input.QueueTouch(TouchPhase::Began, id, position);
            return;
        }
        auto it = fingers.find(event.fingerId);
        // A finger without an entry was cancelled by ReleaseEverything or never seen landing; its
        // moves and its lift are ignored.
        if (it == fingers.end()) return;
        // Remembered for ReleaseEverything, which has no event to take a position from.
        it->second.lastPosition = position;
        if (event.type == SDL_FINGERMOTION) {
            input.QueueTouch(TouchPhase::Moved, it->second.touchId, position);
        } else {
            input.QueueTouch(TouchPhase::Ended, it->second.touchId, position);
            fingers.erase(it);
        }
    }

    // Keys held while the window loses focus never report their release.
    void ReleaseEverything() {
        // Only buttons that read as pressed are queued as released. Gamepads are not in this list,
        // so their controls stay as they are.
        for (InputDevice* device : {&input.keyboard(), &input.mouse()})
            for (const auto& control : device->controls())
                if (control.type == InputControlType::Button && control.value.x != 0.0f)
                    input.QueueControl(device->id(), control.name, {});
        // Where the finger was last seen: a cancel that moved it would read as a sudden swipe or drag.
        for (const auto& [sdlFinger, finger] : fingers)
            input.QueueTouch(TouchPhase::Canceled, finger.touchId, finger.lastPosition);
        // With the entries gone, a later lift of these fingers is ignored, so no touch ends after
        // it was cancelled.
        fingers.clear();
    }
};

// A failed start costs only the gamepads: Handle does not depend on it for keys, mouse and
// touches.
SdlInputBackend::SdlInputBackend(InputSystem& input) : impl_(std::make_unique<Impl>(input)) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Error(std::string("Gamepads unavailable: ") + SDL_GetError());
        return;
    }
    impl_->initialized = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) impl_->AddController(i);
}

// Motors are stopped first, while the handles are still open, and the handles are closed before
// the subsystems they belong to.
SdlInputBackend::~SdlInputBackend() {
    for (auto& controller : impl_->controllers) {
        SDL_GameControllerRumble(controller.handle, 0, 0, 0);
        SDL_GameControllerClose(controller.handle);
    }
    impl_->controllers.clear();
    // SDL counts subsystem starts, so this undoes only the one made in the constructor.
    if (impl_->initialized) SDL_QuitSubSystem(kSubsystems);
}

void SdlInputBackend::Handle(const SDL_Event& event) {
    InputSystem& input = impl_->input;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Repeats of a held key are dropped, as its press is already queued.
        if (event.key.repeat) return;
        std::string_view name = KeyName(event.key.keysym.scancode);
        if (!name.empty())
            input.QueueControl(input.keyboard().id(), std::string(name), Vector2(event.type == SDL_KEYDOWN ? 1.0f : 0.0f, 0.0f));
        return;
    }
    case SDL_MOUSEMOTION: {
        // SDL can also report touches as mouse events. HandleFinger already queues them, so here
        // and in the button and wheel cases the copies are skipped, or a finger would act twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        int mouse = input.mouse().id();
        Vector2 scale = Impl::PixelScale(event.motion.windowID);
        input.QueueControl(mouse, "position",
                           Impl::ToScreen(event.motion.windowID, static_cast<float>(event.motion.x),
                                          static_cast<float>(event.motion.y), false));
        // The vertical movement changes sign to match the upward y of the position. The final true
        // is passed for "delta" and "scroll", the two values that are movements and not states.
        input.QueueControl(mouse, "delta",
                           Vector2(static_cast<float>(event.motion.xrel) * scale.x,
                                   -static_cast<float>(event.motion.yrel) * scale.y),
                           true);
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        std::string_view name = MouseButtonName(event.button.button);
        if (!name.empty())
            input.QueueControl(input.mouse().id(), std::string(name),
                               Vector2(event.type == SDL_MOUSEBUTTONDOWN ? 1.0f : 0.0f, 0.0f));
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        // With a flipped direction, as in natural scrolling, SDL reports the opposite sign;
        // multiplying by -1 turns it back, so -2 becomes 2.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.QueueControl(input.mouse().id(), "scroll",
                           Vector2(event.wheel.preciseX * flip, event.wheel.preciseY * flip), true);
        return;
    }
    // For an added device "which" is a joystick index, while for a removed one it is an instance
    // id, so the two calls are not interchangeable.
    case SDL_CONTROLLERDEVICEADDED: impl_->AddController(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: impl_->RemoveController(event.cdevice.which); return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Impl::Controller* controller = impl_->Find(event.cbutton.which);
        std::string_view name = ControllerButtonName(event.cbutton.button);
        // Skips events of controllers that were not opened and buttons without a name.
        if (controller && !name.empty())
            input.QueueControl(controller->deviceId, std::string(name),
                               Vector2(event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f, 0.0f));
        return;
    }
    case SDL_CONTROLLERAXISMOTION: impl_->Axis(event.caxis); return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: impl_->HandleFinger(event.tfinger); return;
    case SDL_WINDOWEVENT:
        // Losing focus is the only window event acted on here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) impl_->ReleaseEverything();
        return;
    default: return;
    }
}

// Renews the rumble of each controller whose device has a speed other than zero. One renewed at
// tick 1000 is due again from 1500, before SDL would end it at 2000.
void SdlInputBackend::Poll() {
    Uint32 now = SDL_GetTicks();
    for (auto& controller : impl_->controllers) {
        InputDevice* device = impl_->input.devices().Get(controller.deviceId);
        if (!device || device->motorSpeeds().sqrMagnitude() == 0.0f) continue;
        // The subtraction is unsigned, so the elapsed time stays right when SDL's millisecond
        // counter wraps around after about 49 days.
        if (now - controller.rumbleRenewedAt < kRumbleRenewMilliseconds) continue;
        controller.rumbleRenewedAt = now;
        device->SetMotorSpeeds(device->motorSpeeds().x, device->motorSpeeds().y);
    }
}

}  // namespace jorvel
