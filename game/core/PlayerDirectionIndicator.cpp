/*
 * Draws the aiming line from the player's face along the last direction it was given. LateUpdate
 * casts a ray each frame and, from what it strikes, picks the line's length and colour and shows
 * either the landing signal or the cross. When the ray strikes nothing, the movement manager's
 * stored search decides the colour, since a block stuck to the player may still land. Hide clears
 * _isActive, which every later redraw respects until Show sets it again. A refused move reported
 * by the manager shakes the line for a moment.
 */
#include "game/core/PlayerDirectionIndicator.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/BlockBase.h"
#include "game/core/LandableFinder.h"
#include "game/core/PlayerMovementManager.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PlayerDirectionIndicator)

namespace {

// Closer than this the struck block touches the player's face: nothing to draw.
constexpr float kTouchingDistance = 0.001f;
// With nothing struck the line runs this far out.
constexpr float kOpenLineLength = 10.0f;
// The signal sits just in front of the struck face.
constexpr float kSignalOffset = 0.1f;
// A stuck block's answer this far away (or a soft target) means the arrangement will land.
constexpr float kLandingHitDistance = 0.6f;
// The shake of a refused move: a few quick swings across the line, dying away.
constexpr double kShakeSeconds = 0.3;
// The amplitude is in world units and shrinks linearly to nothing over the shake. In 0.3 seconds,
// 16 swings per second make 4.8 swings.
constexpr float kShakeAmplitude = 0.08f;
constexpr float kShakeSwingsPerSecond = 16.0f;

// The limit is on the squared length, so vectors shorter than 0.00001 count as zero.
bool IsZero(Vector3 v) { return v.sqrMagnitude() < 1e-10f; }

}  // namespace

void PlayerDirectionIndicator::SetDirection(Vector3 direction) {
    // Player calls this every frame with the same direction, so the sound needs a real change. A
    // zero previous direction means nothing was pointed at yet, and that first choice stays
    // silent.
    if ((direction - _currentPointedDirection).sqrMagnitude() >= 1e-10f && !IsZero(_currentPointedDirection))
        PlayDirectionSound();
    _currentPointedDirection = direction;
}

// The cross is left alone here: the next LateUpdate with a direction set decides between signal
// and cross.
void PlayerDirectionIndicator::Show() {
    _isActive = true;
    SetLineVisible(true);
    SetSignalVisible(true);
}

void PlayerDirectionIndicator::Hide() {
    _isActive = false;
    SetLineVisible(false);
    SetSignalVisible(false);
    SetCrossVisible(false);
}

void PlayerDirectionIndicator::Start() {
    _sceneTransitionManager = Ref(FindObjectOfType<SceneTransitionManager>());
    if (_sceneTransitionManager)
        sceneChange_ = _sceneTransitionManager->OnGoingToLoadNewScene.Connect(
            [this](const std::string&, SceneTransitionManager::TransitionEvent) { Hide(); });
    if (_dottedLine) {
        // Called before sharedMaterial() so that the handle kept is the one in force afterwards;
        // ColorLine writes to that handle, which is why it runs later in this method.
        _dottedLine->material();
        _dottedLineMaterial = _dottedLine->sharedMaterial();
    }
    SetLineVisible(true);
    SetSignalVisible(true);
    SetCrossVisible(false);
    _audioSource = GetComponent<AudioSource>();
    ColorLine(true);
    if (_playerMovementManager)
        moveRefused_ = _playerMovementManager->OnMoveRefused.Connect([this] { Shake(); });
}

// A second refusal during a shake simply restarts it from full strength.
void PlayerDirectionIndicator::Shake() { shakeStart_ = Time::WallClock(); }

// Gives the sideways displacement for this moment. The start time is not reset after a shake; the
// elapsed check alone ends it. After 1/64 second the sine is at its peak of 1 and fade is about
// 0.95, so the line is moved by about 0.076.
Vector3 PlayerDirectionIndicator::ShakeOffset(Vector3 direction) const {
    if (shakeStart_ < 0.0) return Vector3::zero();
    const double elapsed = Time::WallClock() - shakeStart_;
    if (elapsed >= kShakeSeconds) return Vector3::zero();
    // The cross product needs a helper that is not parallel to the direction. Up would give a zero
    // vector for a vertical move, so such moves use right instead.
    const Vector3 helper = Mathf::Abs(direction.y) > 0.5f ? Vector3::right() : Vector3::up();
    const Vector3 across = Vector3::Cross(direction, helper).normalized();
    const float t = static_cast<float>(elapsed);
    const float fade = 1.0f - t / static_cast<float>(kShakeSeconds);
    return across * (kShakeAmplitude * fade * Mathf::Sin(2.0f * Mathf::PI * kShakeSwingsPerSecond * t));
}

// The handler captures this, so it must not outlive the component.
void PlayerDirectionIndicator::OnDestroy() { sceneChange_.Disconnect(); }

void PlayerDirectionIndicator::LateUpdate() {
    // Until a direction has been set there is no ray to cast, and the line is left as it was.
    if (!IsZero(_currentPointedDirection)) PointAt(_currentPointedDirection);
}

void PlayerDirectionIndicator::PointAt(Vector3 direction) {
    const Vector3 position = transform().position();
    const auto struck = LandableFinder::FindBlockFromPosition(position, direction, LandableFinder::Unlimited);
    // The ray starts inside the player, so the face of a unit cube is half a unit out.
    const Vector3 start = position + direction * 0.5f;

    if (struck && struck->TargetBlock) {
        // With a neighbour directly ahead, centre to centre 1 unit, its face is at 0.5, exactly
        // where the line would start, so the distance is 0 and everything is hidden.
        if (Vector3::Distance(start, struck->HitPoint) < kTouchingDistance) {
            SetLineVisible(false);
            SetSignalVisible(false);
            SetCrossVisible(false);
            return;
        }
        const bool landable = struck->TargetBlock->IsLandable();
        // Each visibility is combined with _isActive; without that, this per-frame redraw would
        // undo Hide.
        SetLineVisible(_isActive);
        SetSignalVisible(landable && _isActive);
        SetCrossVisible(!landable && _isActive);
        if (_signalEffectObject) PlaceOnStruckFace(*_signalEffectObject, struck->HitPoint, direction);
        if (_crossSignal) PlaceOnStruckFace(*_crossSignal, struck->HitPoint, direction);
        DrawLine(start, struck->HitPoint, direction, landable);
        return;
    }
    SetSignalVisible(false);
    SetCrossVisible(false);
    SetLineVisible(_isActive);
    // Nothing lies straight ahead of the player itself, but a block stuck to its side may still
    // meet something, so the colour comes from the whole arrangement's search.
    DrawLine(start, start + direction * kOpenLineLength, direction, PotentialLandableWillLand());
}

// Moves the mark 0.1 back towards the player: a face struck at x = 2.5 while pointing along +x
// gets its mark at 2.4, clear of the surface.
void PlayerDirectionIndicator::PlaceOnStruckFace(LineRenderer& signal, Vector3 hitPoint, Vector3 direction) {
    signal.transform().SetPositionAndRotation(hitPoint - direction * kSignalOffset,
                                              Quaternion::LookRotation(direction, Vector3::up()));
}

// One qualifying answer is enough. The distance test is strict, so an answer at exactly 0.6 counts
// only if its block is soft.
bool PlayerDirectionIndicator::PotentialLandableWillLand() const {
    if (!_playerMovementManager || !_playerMovementManager->CurrentPotentialLandable()) return false;
    for (const auto& answer : _playerMovementManager->CurrentPotentialLandable()->GetAllLandableBlocksFound())
        if (answer.HitDistance() > kLandingHitDistance || (answer.TargetBlock && answer.TargetBlock->IsSoftBlock()))
            return true;
    return false;
}

// Both margins shorten the line. With the player at 0 and a face struck at 2.5, start is 0.5 and
// the line is drawn from 0.7 to 2.3. The shake is added equally to both ends, so the line shifts
// sideways without tilting.
void PlayerDirectionIndicator::DrawLine(Vector3 start, Vector3 end, Vector3 direction, bool landable) {
    ColorLine(landable);
    if (!_dottedLine) return;
    // Exactly two points must exist before the positions at 0 and 1 are written.
    if (_dottedLine->positionCount() != 2) _dottedLine->SetPositionCount(2);
    const Vector3 shake = ShakeOffset(direction);
    _dottedLine->SetPosition(0, start + direction * _startMargin + shake);
    _dottedLine->SetPosition(1, end - direction * _endMargin + shake);
}

void PlayerDirectionIndicator::ColorLine(bool landable) {
    if (_dottedLineMaterial) _dottedLineMaterial->SetColor("_Color", landable ? LandableColor : NotLandableColor);
}

void PlayerDirectionIndicator::SetLineVisible(bool visible) {
    if (_dottedLine) _dottedLine->gameObject().SetActive(visible);
}

void PlayerDirectionIndicator::SetSignalVisible(bool visible) {
    if (_signalEffectObject && _signalEffectObject->enabled() != visible) _signalEffectObject->SetEnabled(visible);
}

void PlayerDirectionIndicator::SetCrossVisible(bool visible) {
    // Switches the whole object rather than one renderer, because the cross is drawn partly by its
    // children.
    if (_crossSignal && _crossSignal->gameObject().activeSelf() != visible) _crossSignal->gameObject().SetActive(visible);
}

void PlayerDirectionIndicator::PlayDirectionSound() {
    if (_directionSounds.empty() || !_audioSource) return;
    // The size is passed as the upper bound, which must be exclusive for the index to stay in
    // range.
    const auto& clip = _directionSounds[Random::Range(0, static_cast<int>(_directionSounds.size()))];
    _audioSource->PlayOneShot(clip);
    _audioSource->pitch = Random::Range(0.9f, 1.1f);
}

void PlayerDirectionIndicator::Visit(FieldVisitor& visitor) {
    visitor.Field("_dottedLine", _dottedLine);
    visitor.Field("_signalEffectObject", _signalEffectObject);
    visitor.Field("_crossSignal", _crossSignal);
    visitor.Field("_playerMovementManager", _playerMovementManager);
    visitor.Field("_startMargin", _startMargin);
    visitor.Field("_endMargin", _endMargin);
    visitor.Field("_directionSounds", _directionSounds);
    visitor.Field("_currentPointedDirection", _currentPointedDirection);
    visitor.Field("_dottedLineMaterial", _dottedLineMaterial);
    visitor.Field("_audioSource", _audioSource);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_isActive", _isActive);
}

}  // namespace jorvel
