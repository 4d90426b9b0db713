#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class LevelManager;
class SceneTransitionManager;
class ScreenFader;

// The start scene "Main": sends a new player straight into the first level and anyone else to the
// main menu, fading its cover on the way out.
class MainScene final : public Component {
    JORVEL_COMPONENT(MainScene)

    static constexpr float NavigationDelay = 0.5f;

    bool IsNewPlayer() const;
    bool HasNavigated() const { return _hasNavigated; }

    void Visit(FieldVisitor& visitor) override;

    Ref<ScreenFader> _screenFader;
    Ref<LevelManager> _levelManager;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    bool _hasNavigated = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Navigate();

    ScopedConnection transitionStarted_;
};

}  // namespace jorvel
