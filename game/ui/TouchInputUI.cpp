/*
 * Passes clicks on the on-screen buttons to the touch hub and keeps their container visible only
 * while touch controls apply. Start connects the buttons and sets the first visibility. Update
 * tests the same condition each frame, so a change of control scheme shows or hides the buttons
 * while the scene runs.
 */
#include "game/ui/TouchInputUI.h"

#include "engine/core/GameObject.h"
#include "engine/input/PlayerInput.h"
#include "engine/platform/Application.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "game/input/TouchInputManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TouchInputUI)

namespace {

constexpr std::string_view kTouchScheme = "Touch";

// The hub is looked up at the click: the one of the scene that is running then.
ScopedConnection Relay(Button* button, void (TouchInputManager::*clicked)()) {
    // A button left unset yields an empty connection, so Start can pass all three without checking
    // them.
    if (!button) return {};
    return button->onClick.Connect([clicked] {
        if (TouchInputManager* hub = TouchInputManager::Instance()) (hub->*clicked)();
    });
}

}  // namespace

bool TouchInputUI::ShouldShow() const {
    if (_forceShow || Application::isMobilePlatform()) return true;
    return _playerInput && _playerInput->currentControlScheme() == kTouchScheme;
}

void TouchInputUI::Start() {
    menuClicked_ = Relay(_menuButton.get(), &TouchInputManager::OnTouchMenuClicked);
    perspectiveClicked_ = Relay(_perspectiveButton.get(), &TouchInputManager::OnTouchPerspectiveClicked);
    switchPlayerClicked_ = Relay(_switchPlayerButton.get(), &TouchInputManager::OnTouchSwitchPlayerClicked);
    if (_content) _content->SetActive(ShouldShow());
}

void TouchInputUI::Update() {
    // Comparing with the object's own flag avoids a SetActive call on every frame, and also
    // corrects a change made from elsewhere.
    if (_content && _content->activeSelf() != ShouldShow()) _content->SetActive(ShouldShow());
}

void TouchInputUI::Visit(FieldVisitor& visitor) {
    visitor.Field("_forceShow", _forceShow);
    visitor.Field("_playerInput", _playerInput);
    visitor.Field("_content", _content);
    visitor.Field("_menuButton", _menuButton);
    visitor.Field("_perspectiveButton", _perspectiveButton);
    visitor.Field("_switchPlayerButton", _switchPlayerButton);
}

}  // namespace jorvel
