#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/BusyFlag.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/camera/Perspective.h"

namespace jorvel {

class AudioSource;
class CameraPerspectiveChanger;
struct LensDistortion;
class MusicManager;
class ParticleSystem;
class PostProcessVolume;

// A level whose flat view is held back: the first attempt to switch releases a cinematic that
// ends with the view switched, after which switching works as anywhere else.
class LevelImpossible final : public Component {
    JORVEL_COMPONENT(LevelImpossible)

    void OnTriedToChangePerspective();
    void PerspectiveChanged(Perspective::Mode) {}
    Routine PlayChangePerspective();

    void Visit(FieldVisitor& visitor) override;

    Ref<AudioSource> _riserSoundSource;
    Ref<ParticleSystem> _riserParticleSystem;
    Ref<AudioSource> _deepBoomSoundSource;
    std::vector<Ref<ParticleSystem>> _boomParticles;
    Ref<GameObject> _perspectiveInnerModel;
    // The primary volume; the override is its lens distortion.
    Ref<PostProcessVolume> _lensDistortion;
    Ref<jorvel::MusicManager> _musicManager;
    Ref<CameraPerspectiveChanger> _cameraPerspectiveChanger;
    bool _hasChangedPerspective = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LensDistortion* LensDistortionOverride() const;
    Tween TweenLensDistortion(float intensity, float duration);
    Routine ShakeInnerModel(float duration, float strength, int vibrato);

    // Set while the cinematic runs: the view switch at its end is part of the level's next state.
    BusyFlag playing_;
    ScopedConnection perspectiveChanged_;
    ScopedConnection triedToChange_;
    Tween lensTween_;
};

}  // namespace jorvel
