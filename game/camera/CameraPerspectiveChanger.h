#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class AudioClip;
class AudioSource;
class CameraData;
class CameraMovement;
class CameraShake;
class LevelSettings;

// Accepts or refuses a request to switch between the 3D and the 2D view, and plays its effects.
class CameraPerspectiveChanger final : public Component {
    JORVEL_COMPONENT(CameraPerspectiveChanger)

    // The one entry for a switch request.
    void TogglePerspective();
    void ToggleOverridePerspectiveChange(bool overridePerspectiveChange) {
        _overridePerspectiveChange = overridePerspectiveChange;
    }
    void PlayValidPerspectiveEffects();
    void PlayInvalidPerspectiveEffects();

    void Visit(FieldVisitor& visitor) override;

    Ref<CameraData> _cameraSystem;
    Ref<CameraShake> _cameraShake;
    Ref<CameraMovement> _cameraMovement;
    Ref<AudioSource> _invalidPerspectiveSoundSource;
    Ref<AudioSource> _perspectiveChangeSoundSource;
    std::shared_ptr<AudioClip> _perspectiveChangeTo2DAudioClip;
    std::shared_ptr<AudioClip> _perspectiveChangeTo3DAudioClip;
    // Raised on every request, before anything decides about it.
    Event<> OnTiredToChangePerspective;
    bool _overridePerspectiveChange = false;
    Ref<LevelSettings> _levelSettings;

protected:
    void Awake() override;
};

}  // namespace jorvel
