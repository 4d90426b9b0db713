/*
 * Turns a rebind panel's binding into what the player sees: a keycap with a picture or text, or a
 * gamepad button. The panel's update event enters at OnUpdateBindingDisplay, which looks up the
 * binding and hands it to the keyboard or gamepad branch by device layout name. Both branches
 * first switch off both containers and then switch on their own, so at most one kind of input
 * shows at a time. Keycaps are looked up by the binding's effective path, gamepad pictures by the
 * control path from the event.
 */
#include "game/input/BindedInputIcon.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputLayouts.h"
#include "engine/input/RebindPanel.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(BindedInputIcon)

namespace {

// Case-sensitive, and matches anywhere in the text.
bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Takes its text by value and changes that copy. The lambda's unsigned char matters: std::toupper
// is undefined for negative values, which a plain char can hold for non-ASCII bytes.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// An unset reference is skipped, so a prefab may leave out containers it does not use.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void BindedInputIcon::OnEnable() {
    if (!_rebindUI) return;
    // Connected before the refresh below, so that an event raised by that call already finds its
    // handler.
    displayUpdated_ = _rebindUI->updateBindingUIEvent.Connect(
        [this](RebindPanel& panel, const std::string& display, const std::string& layout, const std::string& control) {
            OnUpdateBindingDisplay(panel, display, layout, control);
        });
    _rebindUI->UpdateBindingDisplay();
}

// Pairs with the connection made in OnEnable; a disabled icon no longer follows the panel, and
// catches up through the refresh when enabled again.
void BindedInputIcon::OnDisable() { displayUpdated_.Disconnect(); }

void BindedInputIcon::OnUpdateBindingDisplay(RebindPanel& panel, const std::string& bindingDisplayString,
                                             const std::string& deviceLayoutName, const std::string& controlPath) {
    // Without a layout or a control path there is nothing to look up, and the icon keeps what it
    // last showed.
    if (deviceLayoutName.empty() || controlPath.empty()) return;
    InputAction* action = nullptr;
    int bindingIndex = -1;
    // The index starts at -1 and is valid for bindings() only after this call has succeeded.
    if (!panel.ResolveActionAndBinding(action, bindingIndex)) return;
    const InputBinding& binding = action->bindings()[bindingIndex];
    // Layouts are matched by part of their name, so "DualShock4GamepadHID" reaches the gamepad
    // branch. A layout that matches none of these names, such as "Mouse", leaves the icon
    // unchanged.
    if (Contains(deviceLayoutName, "Keyboard"))
        ActivateCorrectKeyboardIcon(UpperCase(bindingDisplayString), binding);
    else if (Contains(deviceLayoutName, "Gamepad") || Contains(deviceLayoutName, "DualShock") ||
             Contains(deviceLayoutName, "XInput"))
        ActivateCorrectGamepadIcon(bindingDisplayString, deviceLayoutName, controlPath, binding);
}

// Fills in the text and picture first and then decides which of them stays visible. The display
// string arrives in upper case, but an alternative text is shown exactly as written.
void BindedInputIcon::ActivateCorrectKeyboardIcon(const std::string& bindingDisplayString, const InputBinding& binding) {
    DisableAllInputTypes();
    Show(_keycapContainer, true);
    const BindedInputIconData* data = GetBindedInputIconData(binding.effectivePath());
    if (_keycapText) _keycapText->text = CheckForAlternativeText(binding.effectivePath(), bindingDisplayString);
    if (data && _keycapImage) {
        // Only the z angle is set, so one arrow picture can serve several keys: a Rotation of 90
        // gives it a quarter turn.
        _keycapImage->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, data->Rotation));
        _keycapImage->sprite = data->Icon;
    }
    // Both are switched on first; unless both are wanted, the lines below hide one again. A path
    // with picture data keeps the picture, any other path keeps the text.
    ShowKeycapAndText();
    if (_showBothImageAndText) return;
    if (data) ShowKeycapImage();
    else ShowKeycapText();
}

// Uses only the layout and the control path; the display string and the binding are there to
// mirror the keyboard variant.
void BindedInputIcon::ActivateCorrectGamepadIcon(const std::string&, const std::string& deviceLayoutName,
                                                 const std::string& controlPath, const InputBinding&) {
    DisableAllInputTypes();
    Show(_gamepadContainer, true);
    if (!_gamepadImage) return;
    // The narrower family has to be asked first: a layout based on both "DualShockGamepad" and
    // "Gamepad" would otherwise get the _xboxIcons pictures. A layout based on neither clears the
    // sprite, which hides the image below.
    if (InputLayouts::IsFirstLayoutBasedOnSecond(deviceLayoutName, "DualShockGamepad"))
        _gamepadImage->sprite = _ps4Icons.GetSprite(controlPath);
    else if (InputLayouts::IsFirstLayoutBasedOnSecond(deviceLayoutName, "Gamepad"))
        _gamepadImage->sprite = _xboxIcons.GetSprite(controlPath);
    else
        _gamepadImage->sprite = nullptr;
    // A control without a picture shows nothing rather than a blank tile.
    _gamepadImage->gameObject().SetActive(_gamepadImage->sprite != nullptr);
}

// The path must match exactly, and the first matching entry wins if a path is listed twice.
// Without a match the caller's own text comes back.
std::string BindedInputIcon::CheckForAlternativeText(const std::string& path, const std::string& originalText) const {
    for (const AlternativeText& alternative : _alternativeText)
        if (alternative.ShowOnPath == path) return alternative.NewText;
    return originalText;
}

// Returns a pointer into _bindedInputIconData, or null without a match. It must not be kept across
// a change to that vector, which can move its elements.
const BindedInputIconData* BindedInputIcon::GetBindedInputIconData(const std::string& path) const {
    for (const BindedInputIconData& data : _bindedInputIconData)
        if (data.ShowOnPath == path) return &data;
    return nullptr;
}

// Leaves neither container visible; the caller has to show its own afterwards.
void BindedInputIcon::DisableAllInputTypes() {
    Show(_gamepadContainer, false);
    Show(_keycapContainer, false);
}

void BindedInputIcon::ShowKeycapImage() {
    Show(_keycapImageContainer, true);
    Show(_keycapTextContainer, false);
}

void BindedInputIcon::ShowKeycapText() {
    Show(_keycapImageContainer, false);
    Show(_keycapTextContainer, true);
}

void BindedInputIcon::ShowKeycapAndText() {
    Show(_keycapImageContainer, true);
    Show(_keycapTextContainer, true);
}

// Covers the configured fields only; displayUpdated_ is left out because OnEnable makes it anew.
void BindedInputIcon::Visit(FieldVisitor& visitor) {
    visitor.Field("_bindedInputIconData", _bindedInputIconData);
    visitor.Field("_alternativeText", _alternativeText);
    visitor.Field("_rebindUI", _rebindUI);
    visitor.Field("_gamepadContainer", _gamepadContainer);
    visitor.Field("_gamepadImage", _gamepadImage);
    visitor.Field("_xboxIcons", _xboxIcons);
    visitor.Field("_ps4Icons", _ps4Icons);
    visitor.Field("_keycapContainer", _keycapContainer);
    visitor.Field("_keycapTextContainer", _keycapTextContainer);
    visitor.Field("_keycapText", _keycapText);
    visitor.Field("_keycapImageContainer", _keycapImageContainer);
    visitor.Field("_keycapImage", _keycapImage);
    visitor.Field("_showBothImageAndText", _showBothImageAndText);
}

}  // namespace jorvel
