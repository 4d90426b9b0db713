/*
 * Fades a canvas group's alpha to zero with one delayed tween, begun by Start or left to a later
 * TriggerFade call. The tween carries an id so that OnDestroy can kill it.
 */
#include "game/ui/ScreenFader.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ScreenFader)

void ScreenFader::Start() {
    if (!_waitForExternalTrigger) TriggerFade();
}

void ScreenFader::OnDestroy() { TweenManager::Kill(_tweenId); }

void ScreenFader::TriggerFade() {
    if (!_canvasGroup) return;
    // The closures hold this copy instead of the component and test it at each access, since the
    // tween runs on over many frames.
    Ref<CanvasGroup> cover = _canvasGroup;
    Tweens::To([cover] { return cover ? cover->alpha : 0.0f; },
               [cover](float alpha) {
                   if (cover) cover->alpha = alpha;
               },
               0.0f, _fadeDuration)
        .SetDelay(_fadeStartDelay)
        .SetEase(Ease::InOutSine)
        .SetId(_tweenId)
        .SetTarget(*cover);
}

void ScreenFader::Visit(FieldVisitor& visitor) {
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_fadeDuration", _fadeDuration);
    visitor.Field("_fadeStartDelay", _fadeStartDelay);
    visitor.Field("_waitForExternalTrigger", _waitForExternalTrigger);
    visitor.Field("_tweenId", _tweenId);
}

}  // namespace jorvel
