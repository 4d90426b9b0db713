/*
 * Plays one repeating piece while the scene lasts and turns the player's height into reverb and
 * low-pass values each frame. Start finds the managers and starts the music, Update writes the
 * music manager's knobs directly, and OnDestroy returns them to neutral. A missing music manager
 * or player position just switches the effect off.
 */
#include "game/audio/LightTowerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/audio/MusicManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LightTowerManager)

void LightTowerManager::Start() {
    _sceneTransitionManager = Ref<SceneTransitionManager>(FindObjectOfType<SceneTransitionManager>());
    if (_sceneTransitionManager)
        goingToLoad_ = _sceneTransitionManager->OnGoingToLoadNewScene.Connect(
            [this](const std::string& scene, SceneTransitionManager::TransitionEvent event) { OnGoingToLoadNewScene(scene, event); });
    _musicManager = Ref<MusicManager>(FindObjectOfType<MusicManager>());
    if (!_musicManager) return;
    _musicManager->PlayMusicTrack(MusicTracks::EvinnerligenB, 0.0f, false);
    // The play routine reads this flag only when the track reaches its fade-out point, so setting
    // it after the start is in time.
    _musicManager->ToggleRepeat(true);
}

void LightTowerManager::Update() {
    if (!_playerPosition || !_musicManager) return;
    // With the default limits, y = 71 gives (71 + 8) / 158 = 0.5. The default curve keeps 0.5, so
    // reverb becomes about 0.71 and the cut-off 22000 - 21000 * 0.5 = 11500.
    const float height = (_playerPosition->position().y - _musicEffectStart) / (_musicEffectEnd - _musicEffectStart);
    // The curve gives an amount from 0 to 1; the square root below must not see less.
    const float amount = std::clamp(_musicEffectCurve.Evaluate(height), 0.0f, 1.0f);
    _musicManager->ManualReverbKnob().SetValueDirectly(std::sqrt(amount));
    _musicManager->ManualLowPassKnob().SetValueDirectly(DryCutOff - (DryCutOff - MuffledCutOff) * amount);
}

void LightTowerManager::OnGoingToLoadNewScene(const std::string&, SceneTransitionManager::TransitionEvent) {
    if (_musicManager) _musicManager->EndCurrentAudioTrack(1.0f, true);
}

void LightTowerManager::OnDestroy() {
    goingToLoad_.Disconnect();
    if (!_musicManager) return;
    _musicManager->ToggleRepeat(false);
    // Without this the knobs would keep the values of the player's last height after the tower is
    // gone.
    _musicManager->SetFadesForThisScene(MusicManager::OriginalFadeState());
}

void LightTowerManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_playerPosition", _playerPosition);
    visitor.Field("_musicEffectCurve", _musicEffectCurve);
    visitor.Field("_musicEffectStart", _musicEffectStart);
    visitor.Field("_musicEffectEnd", _musicEffectEnd);
    visitor.Field("_musicManager", _musicManager);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
}

}  // namespace jorvel
