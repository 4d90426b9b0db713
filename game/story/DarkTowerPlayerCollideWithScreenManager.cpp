/*
 * Drives the last stretch before the credits in two phases, split by whether all listed corruption
 * blocks are consumed. While some are left, each change in their number shifts light, sky and
 * particle rate, and the goal, frame, rumble and warning sound are held off. Once none is left,
 * frame, rumble and sound follow the camera's distance to a reference point, until the player
 * enters the screen trigger in the 3D view. That hit starts a coroutine which plays the goal
 * sounds and loads the credits. The object has to survive that load, and destroys itself when a
 * different scene is loaded.
 */
#include "game/story/DarkTowerPlayerCollideWithScreenManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/platform/GamepadRumble.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AmbientSoundManager.h"
#include "game/audio/MusicManager.h"
#include "game/blocks/CorruptionBlock.h"
#include "game/camera/Perspective.h"
#include "game/core/ActionManager.h"
#include "game/core/Player.h"
#include "game/core/PlayerMovementManager.h"
#include "game/environment/SkyboxManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneTransitionManager.h"
#include "game/story/ColliderTrigger.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DarkTowerPlayerCollideWithScreenManager)

namespace {
constexpr float kLightWithNoneConsumed = 1.5f;
constexpr float kLightWithAllConsumed = 1.0f;
const Color kSkyStartWithAllConsumed(0.5f, 0.5f, 0.5f, 1.0f);
const Color kSkyEndWithAllConsumed(0.4f, 0.4f, 0.4f, 1.0f);
const Color kDarkSkyStart(0.3f, 0.3f, 0.3f, 1.0f);
const Color kDarkSkyEnd(0.2f, 0.2f, 0.2f, 1.0f);
constexpr double kCutToCreditsSeconds = 2.0;

// For the top and bottom bars the thickness is the height; the width is kept.
void SetBarHeight(RectTransform* bar, float thickness) {
    if (bar) bar->SetSizeDelta({bar->sizeDelta().x, thickness});
}
void SetBarWidth(RectTransform* bar, float thickness) {
    if (bar) bar->SetSizeDelta({thickness, bar->sizeDelta().y});
}
// inwards is the unit direction from the bar's edge towards the middle of the screen. A distance
// of 0 puts the bar back on its anchor.
void SetBarIntrusion(RectTransform* bar, Vector2 inwards, float distance) {
    if (bar) bar->SetAnchoredPosition(inwards * distance);
}
}  // namespace

void DarkTowerPlayerCollideWithScreenManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_maxCameraDistance", _maxCameraDistance);
    visitor.Field("_minCameraDistance", _minCameraDistance);
    visitor.Field("_aboutToCollideSoundLevelCurve", _aboutToCollideSoundLevelCurve);
    visitor.Field("_canvasFrameThicknessCurve", _canvasFrameThicknessCurve);
    visitor.Field("_lightRumbleCurve", _lightRumbleCurve);
    visitor.Field("_heavyRumbleCurve", _heavyRumbleCurve);
    visitor.Field("_goalSoundEffects", _goalSoundEffects);
    visitor.Field("_audioSource", _audioSource);
    visitor.Field("_darkScreenCanvas", _darkScreenCanvas);
    visitor.Field("_colliderTrigger", _colliderTrigger);
    visitor.Field("_player", _player);
    visitor.Field("_playerDirectionReferencePoint", _playerDirectionReferencePoint);
    visitor.Field("_cameraDirectionReferencePoint", _cameraDirectionReferencePoint);
    visitor.Field("_camera", _camera);
    visitor.Field("_aboutToCollideAudioSource", _aboutToCollideAudioSource);
    visitor.Field("_topCanvasFrame", _topCanvasFrame);
    visitor.Field("_bottomCanvasFrame", _bottomCanvasFrame);
    visitor.Field("_leftCanvasFrame", _leftCanvasFrame);
    visitor.Field("_rightCanvasFrame", _rightCanvasFrame);
    visitor.Field("_canvasFrameThickness", _canvasFrameThickness);
    visitor.Field("_corruptionBlockToConsume", _corruptionBlockToConsume);
    visitor.Field("_blockParticles", _blockParticles);
    visitor.Field("_initBlockParticleRate", _initBlockParticleRate);
    visitor.Field("_goalBlock", _goalBlock);
    visitor.Field("_hearthSound", _hearthSound);
    visitor.Field("_light", _light);
    visitor.Field("_particlesToRemove", _particlesToRemove);
    visitor.Field("_musicManager", _musicManager);
    visitor.Field("_ambientSoundManager", _ambientSoundManager);
    visitor.Field("_skyboxManager", _skyboxManager);
    visitor.Field("_hasBeenHit", _hasBeenHit);
    visitor.Field("_initStartSkyboxColor", _initStartSkyboxColor);
    visitor.Field("_initEndSkyboxColor", _initEndSkyboxColor);
    visitor.Field("_numberOfBlocksLeftLastUpdate", _numberOfBlocksLeftLastUpdate);
}

// An empty reference in the list does not count as consumed.
int DarkTowerPlayerCollideWithScreenManager::NumberOfBlocksConsumed() const {
    return static_cast<int>(std::count_if(_corruptionBlockToConsume.begin(), _corruptionBlockToConsume.end(),
                                          [](const Ref<CorruptionBlock>& block) { return block && block->IsConsumed(); }));
}

float DarkTowerPlayerCollideWithScreenManager::DistanceBetweenCameraAndReference() const {
    // Infinity stands for a camera or reference point that is not set: the progress then comes out
    // as 0, as if the camera were far away.
    if (!_cameraDirectionReferencePoint || !_camera) return Mathf::Infinity;
    return Vector3::Distance(_cameraDirectionReferencePoint->transform().position(), _camera->transform().position());
}

// Turns the distance into 0 at or beyond the maximum and 1 at or within the minimum. With a
// minimum of 2 and a maximum of 10, a distance of 4 gives 1 - 2/8 = 0.75.
float DarkTowerPlayerCollideWithScreenManager::CameraDistanceProgress() const {
    const float range = _maxCameraDistance - _minCameraDistance;
    // Without a positive range the ramp becomes a step at the minimum distance, which also avoids
    // a division by zero.
    if (range <= 0.0f) return DistanceBetweenCameraAndReference() <= _minCameraDistance ? 1.0f : 0.0f;
    return 1.0f - std::clamp((DistanceBetweenCameraAndReference() - _minCameraDistance) / range, 0.0f, 1.0f);
}

void DarkTowerPlayerCollideWithScreenManager::Start() {
    if (_colliderTrigger)
        screenEntered_ = _colliderTrigger->WhenColliderTriggerEnter.Connect([this](Collider& c) { OnPlayerEnteredScreen(c); });
    _musicManager = Ref(FindObjectOfType<MusicManager>());
    _ambientSoundManager = Ref(FindObjectOfType<AmbientSoundManager>());
    _skyboxManager = Ref(FindObjectOfType<SkyboxManager>());
    // The bars get their full thickness once, here; later frames only slide them in and out.
    SetBarHeight(_topCanvasFrame.get(), _canvasFrameThickness);
    SetBarHeight(_bottomCanvasFrame.get(), _canvasFrameThickness);
    SetBarWidth(_leftCanvasFrame.get(), _canvasFrameThickness);
    SetBarWidth(_rightCanvasFrame.get(), _canvasFrameThickness);
    sceneLoaded_ = SceneManager::sceneLoaded().Connect([this](Scene& scene) { OnNewSceneLoaded(scene); });
    // Entered through a fade, the level starts while the sky still blends from the scene before
    // (after a reset, from this level's own darkness): its own sky is where that blend ends.
    if (const SkyboxSetting* own = _skyboxManager ? _skyboxManager->CurrentSkyboxSetting() : nullptr) {
        _initStartSkyboxColor = own->StartColor();
        _initEndSkyboxColor = own->EndColor();
    } else if (_skyboxManager) {
        // With no setting to ask, the colours in use at this moment become the starting point of
        // the blend.
        _initStartSkyboxColor = _skyboxManager->CurrentStartColor();
        _initEndSkyboxColor = _skyboxManager->CurrentEndColor();
    }
    // Starts from the full count, so blocks already consumed by the first Update show up as a
    // change and get their effects.
    _numberOfBlocksLeftLastUpdate = TotalNumberOfBlocks();
    // Kept as the base for scaling, because rateOverTime itself is overwritten as blocks are
    // consumed.
    if (_blockParticles) _initBlockParticleRate = _blockParticles->rateOverTime;
}

// The pad must not go on shaking in whatever scene comes next.
void DarkTowerPlayerCollideWithScreenManager::OnDestroy() {
    StopRumble();
    // Both handlers capture this, so neither may fire once the component is gone.
    screenEntered_.Disconnect();
    sceneLoaded_.Disconnect();
}

void DarkTowerPlayerCollideWithScreenManager::StopRumble() {
    if (GamepadRumble::IsGamepadConnected()) GamepadRumble::ResetHaptics();
}

void DarkTowerPlayerCollideWithScreenManager::Update() {
    // In the credits, nothing here may go on driving light, sky or rumble.
    if (SceneManager::GetActiveScene().name() == CreditsSceneName) return;
    const int left = NumberOfBlocksLeft();
    // Comparing counts means that several blocks consumed between two updates lead to a single
    // call.
    if (left != _numberOfBlocksLeftLastUpdate) OnNewBlocksConsumed();
    HandleLastBlockOrNot();
    // Stores the count taken at the top, so a block consumed during this update is noticed in the
    // next one.
    _numberOfBlocksLeftLastUpdate = left;
}

// Blends everything by the consumed fraction f. With 3 of 4 blocks f is 0.75, the light is 1.5 -
// 0.5 * 0.75 = 1.125 and the particle rate a quarter of its initial value. Each result is computed
// from the initial value, not the current one, so repeated calls do not add up.
void DarkTowerPlayerCollideWithScreenManager::OnNewBlocksConsumed() {
    const int total = TotalNumberOfBlocks();
    const float f = total > 0 ? static_cast<float>(NumberOfBlocksConsumed()) / static_cast<float>(total) : 1.0f;
    if (_light) _light->intensity = kLightWithNoneConsumed + (kLightWithAllConsumed - kLightWithNoneConsumed) * f;
    if (_skyboxManager)
        _skyboxManager->SetSkyboxColor(Color::Lerp(_initStartSkyboxColor, kSkyStartWithAllConsumed, f),
                                       Color::Lerp(_initEndSkyboxColor, kSkyEndWithAllConsumed, f));
    if (_blockParticles) _blockParticles->rateOverTime = (1.0f - f) * _initBlockParticleRate;
    // Has to come last: at f = 1 the lines above set the light to 1.0 and the sky to its blend's
    // end, and the final phase then overrides both with no light and a darker sky.
    if (NumberOfBlocksLeft() <= 0) OnAllBlocksConsumed();
}

void DarkTowerPlayerCollideWithScreenManager::OnAllBlocksConsumed() {
    ActionManager::PlayerEvents.clear();
    if (_goalBlock) _goalBlock->SetActive(true);
    if (_blockParticles) _blockParticles->Stop();
    if (_musicManager && _musicManager->AudioSourceIsPlaying()) _musicManager->StopAudioTrackPlayer(0.0f);
    if (_ambientSoundManager && _ambientSoundManager->AudioSourceIsPlaying()) _ambientSoundManager->StopAudioTrackPlayer(0.0f);
    // A heart sound that is already running is not started over.
    if (_hearthSound && !_hearthSound->isPlaying()) _hearthSound->Play();
    if (_skyboxManager) _skyboxManager->SetSkyboxColor(kDarkSkyStart, kDarkSkyEnd);
    if (_light) _light->intensity = 0.0f;
    for (const auto& particles : _particlesToRemove) {
        if (!particles) continue;
        particles->Clear();
        particles->Stop();
    }
}

// Repeats its settings on every update, so the goal is switched off again if something else
// activates it while blocks are left.
void DarkTowerPlayerCollideWithScreenManager::HandleLastBlockOrNot() {
    if (!AllBlocksConsumed()) {
        if (_goalBlock) _goalBlock->SetActive(false);
        SetRumble(true);
        SetCanvasFrame(true);
        SetAboutToCollideSoundLevel(true);
        return;
    }
    // After the hit the cut to the credits is under way; carrying on would start the rumble that
    // the hit has just stopped.
    if (_hasBeenHit) return;
    if (_playerDirectionReferencePoint && _player && _player->MovementManager()) {
        const Vector3 direction = _player->MovementManager()->CurrentChosenDirection();
        // A zero vector has no heading to look along, so the reference point keeps its last
        // rotation.
        if (direction != Vector3::zero())
            _playerDirectionReferencePoint->transform().SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
    }
    SetCanvasFrame(false);
    SetAboutToCollideSoundLevel(false);
    SetRumble(false);
}

void DarkTowerPlayerCollideWithScreenManager::SetCanvasFrame(bool disable) {
    const float k = disable ? 0.0f : 1.0f;
    const float intrusion = k * _canvasFrameThicknessCurve.Evaluate(CameraDistanceProgress()) * _canvasFrameThickness;
    SetBarIntrusion(_bottomCanvasFrame.get(), Vector2(0.0f, 1.0f), intrusion);
    SetBarIntrusion(_topCanvasFrame.get(), Vector2(0.0f, -1.0f), intrusion);
    SetBarIntrusion(_leftCanvasFrame.get(), Vector2(1.0f, 0.0f), intrusion);
    SetBarIntrusion(_rightCanvasFrame.get(), Vector2(-1.0f, 0.0f), intrusion);
}

void DarkTowerPlayerCollideWithScreenManager::SetAboutToCollideSoundLevel(bool disable) {
    const float k = disable ? 0.0f : 1.0f;
    // Unlike in the frame and the rumble, k scales the curve's input, so disabling gives the
    // curve's value at progress 0.
    if (_aboutToCollideAudioSource)
        _aboutToCollideAudioSource->volume = _aboutToCollideSoundLevelCurve.Evaluate(k * CameraDistanceProgress());
}

// Both motors follow the same progress through their own curves. When disabled, their speeds are
// written as 0 instead of being left at the last value.
void DarkTowerPlayerCollideWithScreenManager::SetRumble(bool disable) {
    if (!GamepadRumble::IsGamepadConnected()) return;
    const float k = disable ? 0.0f : 1.0f;
    const float p = CameraDistanceProgress();
    GamepadRumble::SetMotorSpeeds(k * _heavyRumbleCurve.Evaluate(p), k * _lightRumbleCurve.Evaluate(p));
}

void DarkTowerPlayerCollideWithScreenManager::OnPlayerEnteredScreen(Collider& collider) {
    if (!collider.gameObject().GetComponent<Player>()) return;
    // The screen opens only in the dark, and only to a player who walks into it: in the 2D view every
    // collider reaches through the whole depth, so the switch alone would touch it from anywhere.
    if (!AllBlocksConsumed() || !Perspective::Is3D()) return;
    StopRumble();
    if (_aboutToCollideAudioSource) _aboutToCollideAudioSource->Pause();
    // From here on HandleLastBlockOrNot returns early, so the rumble and the warning sound stopped
    // above stay that way.
    _hasBeenHit = true;
    if (_hearthSound) _hearthSound->Stop();
    StartRoutine(StartCreditTransitionCoroutine());
}

// Starts the clips in one call, none waiting for another, and skips empty entries.
void DarkTowerPlayerCollideWithScreenManager::PlayAllGoalSoundEffects() {
    if (!_audioSource) return;
    for (const auto& clip : _goalSoundEffects)
        if (clip) _audioSource->PlayOneShot(clip);
}

// Completion is recorded before the two-second wait, so it stands even if the object goes before
// the credits load.
Routine DarkTowerPlayerCollideWithScreenManager::StartCreditTransitionCoroutine() {
    if (LevelManager* levels = LevelManager::Instance()) levels->MarkCurrentLevelCompleted();
    if (_darkScreenCanvas) _darkScreenCanvas->SetActive(true);
    PlayAllGoalSoundEffects();
    // Real seconds keep the length of the cut independent of the game clock.
    co_await RealSeconds{kCutToCreditsSeconds};
    if (SceneTransitionManager* transitions = FindObjectOfType<SceneTransitionManager>())
        transitions->LoadSceneDirectly(CreditsSceneName, SceneTransitionManager::TransitionEvent::Other);
}

// Its object was kept across the load only to carry the goal sounds into the credits; on any other
// scene it goes, object and all, so that finished runs leave nothing behind.
void DarkTowerPlayerCollideWithScreenManager::OnNewSceneLoaded(Scene& scene) {
    // Runs for the credits too, before it is decided whether the object stays.
    StopRumble();
    if (scene.name() != CreditsSceneName) Object::Destroy(gameObject());
}

}  // namespace jorvel
