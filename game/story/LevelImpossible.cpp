/*
 * Locks the perspective change when the level starts and plays a timed cinematic on the first
 * attempt to switch. Start fades out the current music, overrides the perspective changer and
 * listens for attempts; the first one starts PlayChangePerspective, which builds up sound,
 * particles and lens distortion, lifts the override, toggles the view and ends with a boom. The
 * inner model shakes in a second routine that runs alongside. References are tested before use, so
 * a scene that lacks one of the objects just skips that effect.
 */
#include "game/story/LevelImpossible.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/audio/MusicManager.h"
#include "game/camera/CameraPerspectiveChanger.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelImpossible)

namespace {
constexpr float kMusicFadeOut = 4.0f;
constexpr float kCueStartPercent = 0.76348f;
}  // namespace

void LevelImpossible::Visit(FieldVisitor& visitor) {
    visitor.Field("_riserSoundSource", _riserSoundSource);
    visitor.Field("_riserParticleSystem", _riserParticleSystem);
    visitor.Field("_deepBoomSoundSource", _deepBoomSoundSource);
    visitor.Field("_boomParticles", _boomParticles);
    visitor.Field("_perspectiveInnerModel", _perspectiveInnerModel);
    visitor.Field("_lensDistortion", _lensDistortion);
    visitor.Field("_musicManager", _musicManager);
    visitor.Field("_cameraPerspectiveChanger", _cameraPerspectiveChanger);
    visitor.Field("_hasChangedPerspective", _hasChangedPerspective);
}

void LevelImpossible::Start() {
    _musicManager = Ref(FindObjectOfType<jorvel::MusicManager>());
    _cameraPerspectiveChanger = Ref(FindObjectOfType<CameraPerspectiveChanger>());
    if (_musicManager) {
        _musicManager->EndAllOnGoingCoroutines();
        _musicManager->EndCurrentAudioTrack(kMusicFadeOut, false);
    }
    perspectiveChanged_ = Perspective::OnPerspectiveChanged.Connect([this](Perspective::Mode mode) { PerspectiveChanged(mode); });
    if (_cameraPerspectiveChanger) {
        // The override stays on until the cinematic lifts it, so attempts made before then arrive
        // at OnTriedToChangePerspective.
        _cameraPerspectiveChanger->ToggleOverridePerspectiveChange(true);
        triedToChange_ = _cameraPerspectiveChanger->OnTiredToChangePerspective.Connect([this] { OnTriedToChangePerspective(); });
    }
    if (GameObject* volume = GameObject::FindWithTag("PrimaryGlobalVolume"))
        _lensDistortion = Ref(volume->GetComponent<PostProcessVolume>());
}

void LevelImpossible::OnDestroy() {
    perspectiveChanged_.Disconnect();
    triedToChange_.Disconnect();
    lensTween_.Kill();
}

void LevelImpossible::OnTriedToChangePerspective() {
    if (_hasChangedPerspective) return;
    // Set before the routine starts, so further attempts during the cinematic do not launch a
    // second one.
    _hasChangedPerspective = true;
    StartRoutine(PlayChangePerspective());
}

// The pointer leads into the volume component and is only good while that volume exists, so fetch
// it again for each use instead of keeping it across a wait. It is null when no volume was found.
LensDistortion* LevelImpossible::LensDistortionOverride() const {
    return _lensDistortion ? &_lensDistortion->lensDistortion : nullptr;
}

Tween LevelImpossible::TweenLensDistortion(float intensity, float duration) {
    // The previous tween is killed first, because two running at once would both write the same
    // intensity.
    lensTween_.Kill();
    if (!LensDistortionOverride()) return Tween();
    LensDistortionOverride()->active = true;
    // The lambdas capture a Ref instead of the raw override pointer, so a volume that goes away
    // during the tween is skipped instead of written to.
    Ref<PostProcessVolume> volume = _lensDistortion;
    lensTween_ = Tweens::To(
        [volume] { return volume ? volume->lensDistortion.intensity : 0.0f; },
        [volume](float value) {
            if (volume) volume->lensDistortion.intensity = value;
        },
        intensity, duration);
    // Returned so that the caller can still adjust it, as the closing call does with its ease.
    return lensTween_;
}

// Steps stay in real time, so that the cinematic keeps its pace whatever the game clock does.
Routine LevelImpossible::PlayChangePerspective() {
    playing_ = true;
    if (_riserSoundSource) _riserSoundSource->Play();
    if (_riserParticleSystem) _riserParticleSystem->Play();
    TweenLensDistortion(0.6f, 5.5f);
    co_await RealSeconds{3.8};

    // Not awaited, so the shake overlaps the steps below: it starts at 3.8 s and runs for 2.5 s,
    // to about 6.3 s, past the view switch at 6.0 s and the boom at 6.25 s.
    StartRoutine(ShakeInnerModel(2.5f, 0.1f, 30));
    if (_riserParticleSystem) _riserParticleSystem->Stop();
    co_await RealSeconds{1.7};

    // Reached after 3.8 + 1.7 = 5.5 s, the same length as the first lens tween.
    if (_musicManager) _musicManager->PlayMusicTrack(MusicTracks::EvinnerligenB, kCueStartPercent, true);
    co_await RealSeconds{0.5};

    if (_cameraPerspectiveChanger) {
        // Lift the override before toggling, since it is what has held the perspective change back
        // so far.
        _cameraPerspectiveChanger->ToggleOverridePerspectiveChange(false);
        _cameraPerspectiveChanger->TogglePerspective();
    }
    co_await RealSeconds{0.25};

    if (_deepBoomSoundSource) _deepBoomSoundSource->Play();
    TweenLensDistortion(0.1f, 0.5f).SetEase(Ease::InOutCubic);
    co_await RealSeconds{0.2};

    for (const auto& particles : _boomParticles)
        if (particles) particles->Play();
    playing_ = false;
}

// A jitter of the inner model around its rest position, vibrato times a second, at full strength
// until it ends.
Routine LevelImpossible::ShakeInnerModel(float duration, float strength, int vibrato) {
    if (!_perspectiveInnerModel) co_return;
    Ref<GameObject> model = _perspectiveInnerModel;
    const Vector3 rest = model->transform().localPosition();
    // The wait between two offsets; 30 a second gives 1/30 s, so 2.5 s take about 75 offsets. The
    // value of vibrato must be above zero.
    const double step = 1.0 / vibrato;
    for (double elapsed = 0.0; elapsed < duration && model; elapsed += step) {
        // Each offset starts from the rest position, not from the current one, so the jitter never
        // drifts and stays within strength of it. The loop condition tests the model again after
        // every wait, as it may be gone by then.
        model->transform().SetLocalPosition(rest + Random::insideUnitSphere() * strength);
        co_await RealSeconds{step};
    }
    if (model) model->transform().SetLocalPosition(rest);
}

}  // namespace jorvel
