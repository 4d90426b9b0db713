#pragma once

#include <string>

#include "engine/core/Component.h"

namespace jorvel {

class CanvasGroup;

// A full-screen cover that fades away, at once or when told to.
class ScreenFader final : public Component {
    JORVEL_COMPONENT(ScreenFader)

    void TriggerFade();

    void Visit(FieldVisitor& visitor) override;

    Ref<CanvasGroup> _canvasGroup;
    float _fadeDuration = 1.0f;
    float _fadeStartDelay = 0.0f;
    bool _waitForExternalTrigger = false;
    std::string _tweenId = "ScreenFader";

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace jorvel
