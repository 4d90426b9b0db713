/*
 * Simulates the water in one cell of a waterfall: whether it is fed, how far it can fall, how tall
 * the column is and what it touches. Each Update takes the source from the previous segment, casts
 * a ray down for obstacles, grows or drains _currentHeight and fits the model, splash and collider
 * to it. The next segment asks IsWaterSource in turn, so water travels down the chain cell by
 * cell. Key blocks hear from the segment when its water starts or stops reaching them.
 */
#include "game/blocks/WaterfallBlock.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/ParticleGroup.h"
#include "game/blocks/WaterContactKeyBlock.h"
#include "game/core/FieldAdapters.h"
#include "game/core/Moveable.h"
#include "game/core/VectorHelper.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(WaterfallBlock)

namespace {
// Just above the cell's top face: a block standing in the cell is met at 0.001, not missed.
constexpr float kRayStartAboveCentre = 0.501f;
// The last cell also finds a surface right below the column's end.
constexpr float kLastCellReach = 1.05f;
// Blocks (layer 3) and layer 4.
constexpr int kObstacleMask = 24;
// Below this a column switching between its top and bottom anchor would visibly jump.
constexpr float kAnchorSwitchHeight = 0.25f;
constexpr float kModelWidth = 1.01f;
}  // namespace

void WaterfallBlock::Visit(FieldVisitor& visitor) {
    visitor.Field("_viscosity", _viscosity);
    visitor.Field("_maxHeight", _maxHeight);
    visitor.Field("_model", _model);
    visitor.Field("_previousWaterfallBlock", _previousWaterfallBlock);
    visitor.Field("_nextWaterfallBlock", _nextWaterfallBlock);
    visitor.Field("_verticalWaterCollisionParticle", _verticalWaterCollisionParticle);
    visitor.Field("_horizontalWaterCollisionParticle", _horizontalWaterCollisionParticle);
    visitor.Field("_horizontalWaterCollisionSound", _horizontalWaterCollisionSound);
    visitor.Field("_boxCollider", _boxCollider);
    visitor.Field("_currentHeight", _currentHeight);
    visitor.Field("_hitThisFrame", _hitThisFrame);
    visitor.Field("_hasHitThisFrame", _hasHitThisFrame);
    visitor.Field("_hadHitLastFrame", _hadHitLastFrame);
    visitor.Field("_hasWaterSourceThisFrame", _hasWaterSourceThisFrame);
    visitor.Field("_hadWaterSourceLastFrame", _hadWaterSourceLastFrame);
    visitor.Field("_lastWaterKeyBlockHit", _lastWaterKeyBlockHit);
    VisitBusyFlag(visitor, "_flowing", _flowing);
}

void WaterfallBlock::Start() { _boxCollider = GetComponent<jorvel::BoxCollider>(); }

void WaterfallBlock::Update() {
    const float heightBefore = _currentHeight;
    // Source and obstacle have to be known before ApplyFlow, which takes its direction from the
    // one and its limit from the other.
    CalculateWaterfallState();
    CheckForCollision();
    ApplyFlow();
    ApplyScaleToModel();
    CheckForWaterSourceChange();
    ShowVisualEffects();
    if (_boxCollider) _boxCollider->SetEnabled(HasFullFlow());
    // Compared across the whole update, so a reset to zero by an impact counts as flowing, while a
    // column resting at its limit does not.
    _flowing = _currentHeight != heightBefore;
}

// An obstacle in the cell cuts off everything below. A fed cell passes water on once it is full; a
// cell that has lost its source keeps feeding the next one until it has run dry.
bool WaterfallBlock::IsWaterSource() const {
    if (_hasHitThisFrame) return false;
    return _hasWaterSourceThisFrame ? HasFullFlow() : HasAnyFlow();
}

// The hit distance counts from the ray's start, 0.501 above the centre, so a surface level with
// the centre leaves 0.501. In the last segment the result can exceed _maxHeight by up to five
// percent.
float WaterfallBlock::GetAvailableHeight() const { return _hasHitThisFrame ? _hitThisFrame.distance : _maxHeight; }

void WaterfallBlock::SetWaterfallLink(WaterfallBlock* previous, WaterfallBlock* next) {
    _previousWaterfallBlock = Ref<WaterfallBlock>(previous);
    _nextWaterfallBlock = Ref<WaterfallBlock>(next);
}

void WaterfallBlock::Warmup() {
    CalculateWaterfallState();
    CheckForCollision();
    // Only fed water is settled: a cell below a cut starts dry instead of draining at every start.
    _currentHeight = _hasWaterSourceThisFrame ? GetAvailableHeight() : 0.0f;
    // Otherwise the first Update could take the settled state for a change of source and empty a
    // column lower than 0.25.
    _hadWaterSourceLastFrame = _hasWaterSourceThisFrame;
    ApplyScaleToModel();
}

void WaterfallBlock::CalculateWaterfallState() {
    // The first segment is fed without condition; the previous one is consulted just when this is
    // not the first.
    _hasWaterSourceThisFrame = IsFirstWaterfallBlock() || _previousWaterfallBlock->IsWaterSource();
}

void WaterfallBlock::CheckForCollision() {
    const float reach = IsLastWaterfallBlock() ? kLastCellReach * _maxHeight : _maxHeight;
    const Vector3 origin = transform().position() + Vector3::up() * kRayStartAboveCentre;
    _hasHitThisFrame = Physics::Raycast(origin, Vector3::down(), _hitThisFrame, reach, kObstacleMask);
    // Clears the old hit so that no collider or point from an earlier frame lingers.
    if (!_hasHitThisFrame) _hitThisFrame = RaycastHit{};
    // Fires on the change from no hit to hit. One obstacle replacing another without a free frame
    // between them does not trigger it.
    if (_hasHitThisFrame && !_hadHitLastFrame) OnStartHittingSomething();
    // Runs without a hit too, because that is how a key learns that the water has left it.
    LookForWaterKeyBlocksForCurrentHit();
    _hadHitLastFrame = _hasHitThisFrame;
}

void WaterfallBlock::ApplyFlow() {
    const float step = FlowSpeed() * Time::deltaTime();
    _currentHeight += _hasWaterSourceThisFrame ? step : -step;
    // At a speed of 2 and a frame of 0.1 s the step is 0.2, so a fed column of 0.9 with 1.0
    // available stops at 1.0. The same clamp shortens a column at once when an obstacle enters it.
    _currentHeight = Mathf::Clamp(_currentHeight, 0.0f, GetAvailableHeight());
}

void WaterfallBlock::ApplyScaleToModel() {
    if (!_model) return;
    _model->SetActive(_currentHeight > 0.0f);
    // A still column moves no transform, so the physics world has nothing to catch up on.
    Transform& model = _model->transform();
    const Vector3 scale{kModelWidth, _currentHeight, kModelWidth};
    const Vector3 position{0.0f, GetOffsetScaleFactor(), 0.0f};
    if (model.localScale() != scale) model.SetLocalScale(scale);
    if (model.localPosition() != position) model.SetLocalPosition(position);
}

// A height of 0.4 puts the centre at 0.3 when fed, spanning 0.1 to 0.5, and at -0.3 when draining,
// spanning -0.5 to -0.1.
float WaterfallBlock::GetOffsetScaleFactor() const {
    // Fed water hangs from the top of the cell; draining water rests on its bottom.
    return _hasWaterSourceThisFrame ? 0.5f - _currentHeight / 2.0f : _currentHeight / 2.0f - 0.5f;
}

void WaterfallBlock::CheckForWaterSourceChange() {
    OnWaterSourceChange();
    _hadWaterSourceLastFrame = _hasWaterSourceThisFrame;
}

void WaterfallBlock::OnWaterSourceChange() {
    // When the source changes, a column of 0.2 is emptied, while one of 0.6 keeps its height and
    // moves to the other anchor.
    if (_hasWaterSourceThisFrame != _hadWaterSourceLastFrame && _currentHeight < kAnchorSwitchHeight)
        _currentHeight = 0.0f;
}

void WaterfallBlock::ShowVisualEffects() {
    ParticleGroup* splash = _verticalWaterCollisionParticle.get();
    if (!splash) return;
    if (_hasHitThisFrame && splash->transform().position() != _hitThisFrame.point)
        splash->transform().SetPosition(_hitThisFrame.point);
    // A surface in reach is not enough; the cell must hold water as well. Testing the playing
    // state first avoids restarting the splash every frame.
    if (_hasHitThisFrame && _currentHeight != 0.0f) {
        if (splash->IsAnyStopped()) splash->PlayAll();
    } else if (splash->IsAnyPlaying()) {
        splash->StopAll();
    }
}

void WaterfallBlock::OnStartHittingSomething() {
    const Collider* collider = _hitThisFrame.collider.get();
    const Moveable* body = collider ? collider->GetComponent<Moveable>() : nullptr;
    // Resting obstacles and those without a Moveable cause no impact effect.
    if (!body || !body->IsCurrentlyMoving()) return;
    const Vector3 direction = VectorHelper::AxisRound(body->TargetDirection());
    // A body moving down travels with the water and leaves it undisturbed. One rising from below
    // empties the cell, and one from the side plays the sound; both then turn the particles
    // towards the movement.
    if (direction == Vector3::down()) return;
    if (direction == Vector3::up()) _currentHeight = 0.0f;
    else if (_horizontalWaterCollisionSound) _horizontalWaterCollisionSound->Play();
    if (ParticleSystem* particles = _horizontalWaterCollisionParticle.get()) {
        particles->transform().LookAt(particles->transform().position() + body->TargetDirection(), Vector3::up());
        particles->Play();
    }
}

void WaterfallBlock::LookForWaterKeyBlocksForCurrentHit() {
    const Collider* collider = _hasHitThisFrame ? _hitThisFrame.collider.get() : nullptr;
    WaterContactKeyBlock* key = collider ? collider->GetComponent<WaterContactKeyBlock>() : nullptr;
    WaterContactKeyBlock* previous = _lastWaterKeyBlockHit.get();
    // A key in reach of the ray stays dry until the column has some height. In Update this runs
    // before ApplyFlow, so the key hears of the first water one frame after it appears.
    if (!key || _currentHeight == 0.0f) {
        if (previous) previous->NotifyWaterStopHitting(*this);
        _lastWaterKeyBlockHit.reset();
        return;
    }
    // Notifications are sent on a change of key, not every frame the contact lasts.
    if (key == previous) return;
    // When one key directly replaces another, the old one must be released here, or it would keep
    // listing this segment and stay on.
    if (previous) previous->NotifyWaterStopHitting(*this);
    key->NotifyWaterHit(*this);
    _lastWaterKeyBlockHit = Ref<WaterContactKeyBlock>(key);
}

}  // namespace jorvel
