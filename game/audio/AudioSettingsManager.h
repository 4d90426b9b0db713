#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace jorvel {

class MusicManager;
class SceneTransitionManager;
class ToggleKeyBlock;

// The audio settings scene: a toggle key switches the music on and off, a row of toggle keys sets
// its volume as the share of keys that are on. Every change is stored in the active profile.
class AudioSettingsManager final : public Component {
    JORVEL_COMPONENT(AudioSettingsManager)

    // Where in its playable part the settings scene's piece starts.
    static constexpr float PreviewStartPercent = 0.51f;
    static constexpr float LeaveFadeOutSeconds = 4.0f;

    void ToggleMusicPlay(bool shouldPlay);
    void OnMusicValueChanged(int index, bool active);
    void ActivateMusicVolumeBlock();

    void Visit(FieldVisitor& visitor) override;

    Ref<ToggleKeyBlock> _playerMusicToggle;
    std::vector<Ref<ToggleKeyBlock>> _musicVolumeBlocks;
    Ref<MusicManager> _musicManager;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    bool _hasStartedMusic = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine StartMusicNextFrame();

    std::vector<ScopedConnection> toggles_;
};

}  // namespace jorvel
