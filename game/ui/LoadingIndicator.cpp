/*
 * Animates the loading display with two endlessly bobbing logos and a text whose dots change on a
 * timer. Start creates both tweens and the repeating text change; Update plays or pauses the
 * tweens depending on whether the parent canvas group is visible. Without such a group the logos
 * keep moving.
 */
#include "game/ui/LoadingIndicator.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LoadingIndicator)

namespace {

Tween Bob(GameObject* logo, float delay) {
    // A missing logo yields an empty tween, so the array keeps its two entries.
    if (!logo) return {};
    Transform& transform = logo->transform();
    // The target is taken from the logo's position at the time of the call: a logo at y 100 swings
    // between 100 and 120.
    const float top = transform.localPosition().y + LoadingIndicator::BobHeight;
    return Tweens::LocalMoveY(transform, top, LoadingIndicator::BobSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(delay);
}

}  // namespace

void LoadingIndicator::Start() {
    cover_ = Ref(GetComponentInParent<CanvasGroup>());
    bobs_ = {Bob(_playerLogo.get(), 0.0f), Bob(_goalLogo.get(), GoalLogoDelay)};
    ChangeLoadingText();
    InvokeRepeating([this] { ChangeLoadingText(); }, DotInterval, DotInterval);
}

void LoadingIndicator::Update() {
    // Under a transparent cover the logos would only rewrite their transforms.
    const bool shown = !cover_ || cover_->alpha > 0.0f;
    for (Tween& bob : bobs_) shown ? bob.Play() : bob.Pause();
}

void LoadingIndicator::OnDestroy() { CancelInvoke(); }

void LoadingIndicator::ChangeLoadingText() {
    // Counts 0, 1, 2, 3 and back to 0. Start calls this once itself, so from the default of 0 the
    // first text already has one dot.
    _currentNumberOfDots = _currentNumberOfDots >= 3 ? 0 : _currentNumberOfDots + 1;
    if (_loadingText) _loadingText->text = "LOADING" + std::string(static_cast<std::size_t>(_currentNumberOfDots), '.');
}

void LoadingIndicator::Visit(FieldVisitor& visitor) {
    visitor.Field("_playerLogo", _playerLogo);
    visitor.Field("_goalLogo", _goalLogo);
    visitor.Field("_loadingText", _loadingText);
    visitor.Field("_currentNumberOfDots", _currentNumberOfDots);
}

}  // namespace jorvel
