/*
 * Moves a highlight through a list of arrow images on a repeating timer. Start lights an arrow at
 * once and then schedules a step every BlinkInterval; each step advances the index and tweens the
 * chosen arrow to the highlight colour and the others to the normal one.
 */
#include "game/ui/BlinkingDirectionUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(BlinkingDirectionUI)

namespace {

void TweenColor(Image& arrow, Color color) {
    Ref<Image> target(arrow);
    Tweens::To([target] { return target ? target->color : Color(); },
               [target](Color value) {
                   if (target) target->color = value;
               },
               color, BlinkingDirectionUI::ColorTweenSeconds)
        .SetTarget(arrow);
}

}  // namespace

void BlinkingDirectionUI::Start() { StartBlinking(); }

void BlinkingDirectionUI::StartBlinking() {
    ChangeHighlightedArrow();
    InvokeRepeating([this] { ChangeHighlightedArrow(); }, BlinkInterval, BlinkInterval);
}

void BlinkingDirectionUI::ChangeHighlightedArrow() {
    if (_arrows.empty()) return;
    // Advances before use and wraps at the end: with four arrows 3 is followed by 0, and a start
    // index of 0 lights arrow 1 first. An empty slot still takes its turn, during which no arrow
    // is lit.
    _currentHighlightedArrowIndex = (_currentHighlightedArrowIndex + 1) % static_cast<int>(_arrows.size());
    SetNormalColorForAllArrows(_currentHighlightedArrowIndex);
    if (Image* chosen = _arrows[_currentHighlightedArrowIndex].get()) TweenColor(*chosen, _highlightedColor);
}

// Skips the chosen arrow, so that it does not get two tweens pulling its colour in different
// directions.
void BlinkingDirectionUI::SetNormalColorForAllArrows(int indexToIgnore) {
    for (int i = 0; i < static_cast<int>(_arrows.size()); ++i)
        if (i != indexToIgnore && _arrows[i]) TweenColor(*_arrows[i], _normalColor);
}

void BlinkingDirectionUI::Visit(FieldVisitor& visitor) {
    visitor.Field("_arrows", _arrows);
    visitor.Field("_currentHighlightedArrowIndex", _currentHighlightedArrowIndex);
    visitor.Field("_highlightedColor", _highlightedColor);
    visitor.Field("_normalColor", _normalColor);
}

}  // namespace jorvel
