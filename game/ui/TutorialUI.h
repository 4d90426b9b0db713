#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/ui/TutorialUIActiveDeviceSetting.h"

namespace jorvel {

class CanvasGroup;
class LevelManager;
class PlayerInput;
class RectTransform;
class WorldUIFadeToggle;

// A hint panel: one key-mapping view per control scheme, the one in use shown, plus a touch-screen
// overlay. Fades in and out and can be completed for good.
class TutorialUI final : public Component {
    JORVEL_COMPONENT(TutorialUI)

    static constexpr std::string_view TouchScheme = "Touch";

    bool IsVisible() const;
    bool ShouldHideUIFadeToggle() const;

    // Showing a completed panel does nothing.
    void ToggleShow(bool shouldShow);
    void MarkAsComplete();
    void OnLevelIsGoingToLoad() { MarkAsComplete(); }

    void Visit(FieldVisitor& visitor) override;

    Ref<WorldUIFadeToggle> _worldUIFadeToggle;
    Ref<RectTransform> _canvasRectTransform;
    std::vector<TutorialUIActiveDeviceSetting> _deviceUISettings;
    Ref<CanvasGroup> _touchCanvasGroup;
    bool _shouldAlwaysHideWorldUIOnTouch = false;
    Ref<PlayerInput> _playerInput;
    std::string _lastDevice;
    Ref<LevelManager> _levelManager;
    bool _completed = false;

protected:
    void Start() override;
    void Update() override { CheckIfPrimaryDeviceChanged(); }

private:
    std::string CurrentScheme() const;
    void CheckIfPrimaryDeviceChanged();
    void ShowTutorialForDevice(const std::string& scheme);
    void FadeTouchOverlay(float alpha, float duration);

    Tween touchFade_;
    ScopedConnection levelGoingToLoad_;
};

}  // namespace jorvel
