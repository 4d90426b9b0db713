/*
 * Dresses up one background shape and keeps it turned away from a target. Enabling picks a model,
 * an opacity, a size and a rotation offset at random, so enabling it again gives a new look. Start
 * then listens for perspective changes, which tween the scale, and for the next level, which fades
 * the shape out. The chosen model and its renderer are shared by these steps, and without them the
 * fading and scaling do nothing.
 */
#include "game/environment/DynamicBackground.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/levels/LevelManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DynamicBackground)

namespace {
constexpr float kFadeInSeconds = 5.0f;
constexpr float kFadeOutSeconds = 1.0f;
constexpr float kPerspectiveScaleSeconds = 0.5f;
constexpr float kMaxRotationOffset = 25.0f;
}  // namespace

void DynamicBackground::OnEnable() {
    // Must come first: the opacity and size steps work on the model and renderer it selects.
    ShowRandomModel();
    SetRandomOpacity();
    SetRandomSize();
    // Drawn once per enabling and reused each frame, so the shape holds a steady angle instead of
    // jittering.
    _randomRotationOffset = Random::Range(-kMaxRotationOffset, kMaxRotationOffset);
}

void DynamicBackground::Start() {
    perspective_ = Perspective::OnPerspectiveToBeChanged.Connect([this](Perspective::Mode mode) { OnPerspectiveChanged(mode); });
    if (!_levelManager) _levelManager = LevelManager::Instance();
    if (_levelManager) nextLevel_ = _levelManager->OnGoingToLoadNextLevel.Connect([this] { OnGoingToLoadNextLevel(); });
}

void DynamicBackground::ShowRandomModel() {
    for (const auto& model : _models)
        if (model) model->SetActive(false);
    // Reset before the early returns, so an empty list or entry does not leave the previous model
    // selected.
    _activeModel = nullptr;
    _activeModelRenderer = nullptr;
    if (_models.empty()) return;
    // The index relies on the integer Range leaving out its upper bound: three models need 0, 1 or
    // 2.
    const auto& chosen = _models[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_models.size())))];
    if (!chosen) return;
    chosen->SetActive(true);
    _activeModel = chosen;
    _activeModelRenderer = chosen->GetComponentInChildren<Renderer>();
}

void DynamicBackground::SetRandomOpacity() {
    if (!_activeModelRenderer) return;
    const float alpha = Random::Range(_minOpacity, _maxOpacity);
    Material& material = _activeModelRenderer->material();
    if (_skipFadeIn) {
        material.SetColor("_Color", material.color().WithAlpha(alpha));
        return;
    }
    // Starts fully transparent so that the fade has the whole way to the chosen alpha to cover.
    material.SetColor("_Color", material.color().WithAlpha(0.0f));
    FadeTo(alpha, kFadeInSeconds);
}

void DynamicBackground::FadeTo(float alpha, float duration) {
    if (!_activeModelRenderer) return;
    // A level change can come within the five seconds of the fade-in; without this both tweens
    // would write the same alpha.
    fade_.Kill();
    Renderer* renderer = _activeModelRenderer.get();
    fade_ = Tweens::ToAlpha([renderer] { return renderer->material().color(); },
                            [renderer](Color c) { renderer->material().SetColor("_Color", c); }, alpha, duration)
                .SetTarget(*renderer);
}

void DynamicBackground::SetRandomSize() {
    if (!_activeModel) return;
    const float scale = Random::Range(_minScale, _maxScale);
    // Kept as the base for perspective changes. A scale of 2 goes to 1.5 in the flat view and back
    // to 2, without shrinking further on each switch.
    _originalLocalScale = Vector3::one() * scale;
    _activeModel->transform().SetLocalScale(_originalLocalScale);
}

void DynamicBackground::RotateTowardsTarget() {
    if (!_lookAtTarget) return;
    const Vector3 position = transform().position();
    Vector3 from = _lookAtTarget->position();
    // Levels the target with this object, so a height difference does not tilt the shape.
    from.y = position.y;
    const Vector3 direction = position - from;
    // Directly above or below the target no heading is left, so the last rotation stays.
    if (direction == Vector3::zero()) return;
    const Vector3 euler = Quaternion::LookRotation(direction, Vector3::up()).eulerAngles();
    // A factor of 0 holds that axis at zero; on y it cancels the random offset too, since the
    // offset is added before multiplying.
    transform().SetRotation(Quaternion::Euler(euler.x * AxisFactors.x, (euler.y + _randomRotationOffset) * AxisFactors.y,
                                              euler.z * AxisFactors.z));
}

void DynamicBackground::OnPerspectiveChanged(Perspective::Mode perspective) {
    if (!_activeModel) return;
    const Vector3 target =
        perspective == Perspective::Mode::TwoDimensional ? _originalLocalScale * FlatViewScale : _originalLocalScale;
    scale_.Kill();
    scale_ = Tweens::Scale(_activeModel->transform(), target, kPerspectiveScaleSeconds);
}

void DynamicBackground::OnGoingToLoadNextLevel() { FadeTo(0.0f, kFadeOutSeconds); }

void DynamicBackground::Visit(FieldVisitor& visitor) {
    visitor.Field("_lookAtTarget", _lookAtTarget);
    visitor.Field("AxisFactors", AxisFactors);
    visitor.Field("_models", _models);
    visitor.Field("_minOpacity", _minOpacity);
    visitor.Field("_maxOpacity", _maxOpacity);
    visitor.Field("_minScale", _minScale);
    visitor.Field("_maxScale", _maxScale);
    visitor.Field("_skipFadeIn", _skipFadeIn);
    visitor.Field("_randomRotationOffset", _randomRotationOffset);
    visitor.Field("_activeModel", _activeModel);
    visitor.Field("_activeModelRenderer", _activeModelRenderer);
    visitor.Field("_originalLocalScale", _originalLocalScale);
    visitor.Field("_levelManager", _levelManager);
}

}  // namespace jorvel
