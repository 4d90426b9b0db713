/*
 * Controls a tutorial panel made of a world part, faded by another component, and a touch overlay,
 * faded here. ToggleShow and MarkAsComplete drive both, and a completed panel refuses to show
 * again. CheckIfPrimaryDeviceChanged follows the player's control scheme: it switches the canvas
 * on or off and picks the key mapping container that matches the scheme.
 */
#include "game/ui/TutorialUI.h"

#include "engine/core/Log.h"
#include "engine/input/PlayerInput.h"
#include "engine/platform/Application.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/FindObjects.h"
#include "game/levels/LevelManager.h"
#include "game/ui/WorldUIFadeToggle.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TutorialUI)

namespace {

constexpr float kToggleFadeSeconds = 0.5f;
constexpr float kCompleteFadeSeconds = 1.0f;

}  // namespace

bool TutorialUI::IsVisible() const { return _worldUIFadeToggle && _worldUIFadeToggle->IsVisible(); }

// Without a player input the result is empty, which CheckIfPrimaryDeviceChanged takes as no scheme
// to switch to.
std::string TutorialUI::CurrentScheme() const { return _playerInput ? _playerInput->currentControlScheme() : std::string(); }

bool TutorialUI::ShouldHideUIFadeToggle() const { return _shouldAlwaysHideWorldUIOnTouch && CurrentScheme() == TouchScheme; }

void TutorialUI::ToggleShow(bool shouldShow) {
    // Completion blocks only showing; a later request to hide still runs.
    if (shouldShow && _completed) return;
    FadeTouchOverlay(shouldShow ? 1.0f : 0.0f, kToggleFadeSeconds);
    // When the world part is to stay hidden on touch, a request to show reaches it as a hide,
    // while the overlay still fades in.
    if (_worldUIFadeToggle) _worldUIFadeToggle->ToggleShow(shouldShow && !ShouldHideUIFadeToggle());
}

void TutorialUI::MarkAsComplete() {
    Log::Info("Marked as completed");
    if (_worldUIFadeToggle) _worldUIFadeToggle->MarkAsComplete();
    _completed = true;
    FadeTouchOverlay(0.0f, kCompleteFadeSeconds);
}

void TutorialUI::Start() {
    if (!_playerInput) _playerInput = FindObjectOfType<PlayerInput>();
    if (!_levelManager) _levelManager = FindObjectOfType<LevelManager>();
    if (_touchCanvasGroup) _touchCanvasGroup->alpha = 0.0f;
    if (_levelManager)
        levelGoingToLoad_ = _levelManager->OnGoingToLoadNextLevel.Connect([this] { OnLevelIsGoingToLoad(); });
    // Only an empty scheme is filled in, and only on a handheld device; a scheme already in use is
    // left alone.
    if (_playerInput && _playerInput->currentControlScheme().empty()) {
        const DeviceType device = Application::deviceType();
        Log::Info("Device type: " + std::string(Application::DeviceTypeName(device)));
        if (device == DeviceType::Handheld) _playerInput->SwitchCurrentControlScheme(std::string(TouchScheme));
    }
}

void TutorialUI::CheckIfPrimaryDeviceChanged() {
    const std::string scheme = CurrentScheme();
    if (_canvasRectTransform)
        _canvasRectTransform->gameObject().SetActive(!(scheme == TouchScheme && _shouldAlwaysHideWorldUIOnTouch));
    // An empty scheme keeps the last mapping in place, and an unchanged one skips the toggling and
    // logging. The canvas state above is still applied on each call.
    if (scheme.empty() || scheme == _lastDevice) return;
    _lastDevice = scheme;
    ShowTutorialForDevice(scheme);
}

void TutorialUI::ShowTutorialForDevice(const std::string& scheme) {
    for (const auto& setting : _deviceUISettings) {
        if (!setting.KeyMappingContainer) continue;
        // Each container present is set, not just the matching one, so a scheme that no setting
        // names hides them all.
        const bool shown = setting.Device == scheme;
        setting.KeyMappingContainer->SetActive(shown);
        Log::Info("KeyMappingContainer " + setting.KeyMappingContainer->name() + " is set to " +
                  (shown ? "True" : "False"));
    }
}

void TutorialUI::FadeTouchOverlay(float alpha, float duration) {
    if (!_touchCanvasGroup) return;
    // Without this, two tweens would write the same alpha. The new fade starts from the current
    // value, so hiding at 0.6 runs from 0.6 down to 0.
    touchFade_.Kill();
    CanvasGroup* group = _touchCanvasGroup.get();
    touchFade_ = Tweens::To([group] { return group->alpha; }, [group](float value) { group->alpha = value; }, alpha,
                            duration)
                     .SetTarget(*group);
}

void TutorialUI::Visit(FieldVisitor& visitor) {
    visitor.Field("_worldUIFadeToggle", _worldUIFadeToggle);
    visitor.Field("_canvasRectTransform", _canvasRectTransform);
    visitor.Field("_deviceUISettings", _deviceUISettings);
    visitor.Field("_touchCanvasGroup", _touchCanvasGroup);
    visitor.Field("_shouldAlwaysHideWorldUIOnTouch", _shouldAlwaysHideWorldUIOnTouch);
    visitor.Field("_playerInput", _playerInput);
    visitor.Field("_lastDevice", _lastDevice);
    visitor.Field("_levelManager", _levelManager);
    visitor.Field("_completed", _completed);
}

}  // namespace jorvel
