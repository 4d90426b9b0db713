/*
 * Declares the loading display, with the timing of its movement and dots as constants.
 */
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace jorvel {

class CanvasGroup;
class Text;

// Two bobbing logos and a "LOADING" text whose dots count up.
class LoadingIndicator final : public Component {
    JORVEL_COMPONENT(LoadingIndicator)

    static constexpr float BobHeight = 20.0f;
    // Time for one direction only; with the yoyo loop, up and back down takes 1.5 s.
    static constexpr float BobSeconds = 0.75f;
    // Starts the goal logo later, so the two bob out of step.
    static constexpr float GoalLogoDelay = 0.2f;
    static constexpr float DotInterval = 0.2f;

    void ChangeLoadingText();

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _playerLogo;
    Ref<GameObject> _goalLogo;
    Ref<Text> _loadingText;
    int _currentNumberOfDots = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Ref<CanvasGroup> cover_;
    // Player logo first, then goal logo; Update treats both alike.
    std::array<Tween, 2> bobs_;
};

}  // namespace jorvel
