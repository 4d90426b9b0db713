#pragma once

#include "engine/core/Component.h"

namespace jorvel {

class Animator;

// Animated show and hide of a world-space panel. An interrupted animation turns round from the
// point it had reached; once completed the panel never changes again.
class WorldUIFadeToggle final : public Component {
    JORVEL_COMPONENT(WorldUIFadeToggle)

    bool IsVisible() const { return _isVisible; }
    void ToggleShow(bool shouldShow);
    // Hides the panel for good.
    void MarkAsComplete();

    void Visit(FieldVisitor& visitor) override;

    Ref<Animator> _animator;
    bool _showAtStart = false;
    bool _lastAnimationWasReverse = false;
    bool _completed = false;
    bool _isVisible = false;

protected:
    void Start() override;
};

}  // namespace jorvel
