#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/camera/Perspective.h"

namespace jorvel {

class LevelManager;
class Renderer;

// A distant shape around the level: one of its variants, faint, at a random size, turned away from
// the spawner. It shrinks a little in the 2D view and fades out when the next level loads.
class DynamicBackground final : public Component {
    JORVEL_COMPONENT(DynamicBackground)

    static constexpr float FlatViewScale = 0.75f;

    void SetLookAtTarget(Transform& target) { _lookAtTarget = &target; }
    void ShowRandomModel();
    void SetRandomOpacity();
    void SetRandomSize();
    void RotateTowardsTarget();
    void OnPerspectiveChanged(Perspective::Mode perspective);
    void OnGoingToLoadNextLevel();

    void Visit(FieldVisitor& visitor) override;

    Ref<Transform> _lookAtTarget;
    Vector3 AxisFactors = Vector3::one();
    std::vector<Ref<GameObject>> _models;
    float _minOpacity = 0.1f;
    float _maxOpacity = 0.5f;
    float _minScale = 1.0f;
    float _maxScale = 1.0f;
    bool _skipFadeIn = false;
    float _randomRotationOffset = 0.0f;
    Ref<GameObject> _activeModel;
    Ref<Renderer> _activeModelRenderer;
    Vector3 _originalLocalScale = Vector3::one();
    Ref<LevelManager> _levelManager;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override { RotateTowardsTarget(); }

private:
    void FadeTo(float alpha, float duration);

    ScopedConnection perspective_;
    ScopedConnection nextLevel_;
    Tween fade_;
    Tween scale_;
};

}  // namespace jorvel
