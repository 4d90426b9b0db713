#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace jorvel {

class CanvasGroup;
class Text;

// Two bobbing logos and a "LOADING" text whose dots count up. The logos rest while the cover they
// are on is hidden: nobody sees them, and a moving transform costs every frame.
class LoadingIndicator final : public Component {
    JORVEL_COMPONENT(LoadingIndicator)

    static constexpr float BobHeight = 20.0f;
    static constexpr float BobSeconds = 0.75f;
    static constexpr float GoalLogoDelay = 0.2f;
    static constexpr float DotInterval = 0.2f;

    void ChangeLoadingText();

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _playerLogo;
    Ref<GameObject> _goalLogo;
    Ref<Text> _loadingText;
    Ref<CanvasGroup> _cover;
    int _currentNumberOfDots = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Tween playerBob_;
    Tween goalBob_;
    bool bobbing_ = true;
};

}  // namespace jorvel
