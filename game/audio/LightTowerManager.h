/*
 * Declares the component that ties the music's reverb and cut-off to the player's height, with the
 * limits and the curve of that mapping as visited fields.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

class MusicManager;
class Transform;

// The tower scene: the higher the player climbs, the more reverberant and muffled the music.
class LightTowerManager final : public Component {
    JORVEL_COMPONENT(LightTowerManager)

    static constexpr float DryCutOff = 22000.0f;
    static constexpr float MuffledCutOff = 1000.0f;

    void OnGoingToLoadNewScene(const std::string& sceneName, SceneTransitionManager::TransitionEvent transitionEvent);

    void Visit(FieldVisitor& visitor) override;

    // Start does not look for this one, unlike the two managers; while it is empty, Update changes
    // nothing.
    Ref<Transform> _playerPosition;
    AnimationCurve _musicEffectCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _musicEffectStart = -8.0f;
    // Must differ from _musicEffectStart, because Update divides by the difference between them.
    float _musicEffectEnd = 150.0f;
    Ref<MusicManager> _musicManager;
    Ref<SceneTransitionManager> _sceneTransitionManager;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ScopedConnection goingToLoad_;
};

}  // namespace jorvel
