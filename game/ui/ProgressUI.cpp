/*
 * Redraws a progress bar every frame from one displayed value, which a tween moves toward the
 * requested progress. SetProgress only starts that tween; Update passes the current value to
 * ShowProgress, which sets the bar, the percentage text and the completion objects together. A
 * direct call to ShowProgress therefore lasts only until the next Update.
 */
#include "game/ui/ProgressUI.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ProgressUI)

void ProgressUI::Update() { ShowProgress(_visibleProgress); }

void ProgressUI::ShowProgress(float progress) {
    const float shown = Mathf::Clamp01(progress);
    ChangeProgressMeter(shown);
    ChangeProgressText(std::to_string(static_cast<int>(Mathf::Round(shown * 100.0f))) + "%");
    // The text rounds but this test does not: at 0.996 the text reads 100% while the objects stay
    // off until the value reaches 1.
    ToggleShowOnCompleteObjects(progress >= 1.0f);
}

void ProgressUI::ChangeProgressMeter(float progress) {
    if (!_parentContainer || !_progressBackground) return;
    const float width = _parentContainer->rect().width;
    const Vector2 offset = _progressBackground->offsetMax();
    // Zero progress gives minus the full width and full progress gives 0. With a width of 400,
    // 0.25 yields 100 - 400 = -300.
    _progressBackground->SetOffsetMax(Vector2(width * progress - width, offset.y));
}

void ProgressUI::ChangeProgressText(const std::string& text) {
    if (_progressText) _progressText->text = text;
}

void ProgressUI::ToggleShowOnCompleteObjects(bool show) {
    for (const Ref<GameObject>& object : _showOnCompete)
        if (object) object->SetActive(show);
}

void ProgressUI::SetProgress(float progress, float delay) {
    Tweens::To([this] { return _visibleProgress; }, [this](float value) { _visibleProgress = value; }, progress,
               ProgressTweenSeconds)
        .SetEase(Ease::OutCirc)
        .SetDelay(delay)
        .SetTarget(*this);
}

void ProgressUI::Visit(FieldVisitor& visitor) {
    visitor.Field("_parentContainer", _parentContainer);
    visitor.Field("_progressBackground", _progressBackground);
    visitor.Field("_progressText", _progressText);
    visitor.Field("_showOnCompete", _showOnCompete);
    visitor.Field("_startProgress", _startProgress);
    visitor.Field("_visibleProgress", _visibleProgress);
}

}  // namespace jorvel
