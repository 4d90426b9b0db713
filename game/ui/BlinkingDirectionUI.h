/*
 * Declares the blinking arrow row, with its colours and current index as fields and its timing as
 * constants.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace jorvel {

class Image;

// Direction arrows that light up one after another.
class BlinkingDirectionUI final : public Component {
    JORVEL_COMPONENT(BlinkingDirectionUI)

    static constexpr float BlinkInterval = 0.5f;
    // Shorter than BlinkInterval, so a fade of 0.2 s is over before the next step at 0.5 s starts
    // another on the same arrow.
    static constexpr float ColorTweenSeconds = 0.2f;

    void StartBlinking();
    void ChangeHighlightedArrow();
    void SetNormalColorForAllArrows(int indexToIgnore);

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<Image>> _arrows;
    int _currentHighlightedArrowIndex = 0;
    Color _highlightedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color _normalColor{0.75f, 0.75f, 0.75f, 1.0f};

protected:
    void Start() override;
};

}  // namespace jorvel
