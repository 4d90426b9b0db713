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
    if (!logo) return {};
    Transform& transform = logo->transform();
    Tween bob = Tweens::LocalMoveY(transform, transform.localPosition().y + LoadingIndicator::BobHeight,
                                   LoadingIndicator::BobSeconds);
    bob.SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo).SetDelay(delay);
    return bob;
}

}  // namespace

void LoadingIndicator::Start() {
    playerBob_ = Bob(_playerLogo.get(), 0.0f);
    goalBob_ = Bob(_goalLogo.get(), GoalLogoDelay);
    ChangeLoadingText();
    InvokeRepeating([this] { ChangeLoadingText(); }, DotInterval, DotInterval);
}

void LoadingIndicator::Update() {
    const bool shown = !_cover || _cover->alpha > 0.0f;
    if (shown == bobbing_) return;
    bobbing_ = shown;
    for (Tween* bob : {&playerBob_, &goalBob_}) {
        if (shown)
            bob->Play();
        else
            bob->Pause();
    }
}

void LoadingIndicator::OnDestroy() { CancelInvoke(); }

void LoadingIndicator::ChangeLoadingText() {
    _currentNumberOfDots = _currentNumberOfDots >= 3 ? 0 : _currentNumberOfDots + 1;
    if (_loadingText) _loadingText->text = "LOADING" + std::string(static_cast<std::size_t>(_currentNumberOfDots), '.');
}

void LoadingIndicator::Visit(FieldVisitor& visitor) {
    visitor.Field("_playerLogo", _playerLogo);
    visitor.Field("_goalLogo", _goalLogo);
    visitor.Field("_loadingText", _loadingText);
    visitor.Field("_cover", _cover);
    visitor.Field("_currentNumberOfDots", _currentNumberOfDots);
}

}  // namespace jorvel
