#pragma once

#include "engine/core/Component.h"
#include "game/audio/MusicManagerFades.h"

namespace jorvel {

class MusicManager;

// Fades the music's knobs for this scene: on its first frame, or when the player enters its trigger
// volume; optionally puts them back when the scene goes.
class MusicManagerFadesSetter final : public Component {
    JORVEL_COMPONENT(MusicManagerFadesSetter)

    void Visit(FieldVisitor& visitor) override;

    MusicManagerFades _fades;
    bool _fadeOnCollisionByPlayer = false;
    bool _resetFadeOnSceneChange = false;
    Ref<MusicManager> _musicManager;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
};

}  // namespace jorvel
