/*
 * Ties the toggle keys of the settings scene to the audio settings of the active profile. Start
 * first shows the stored values on the keys, then connects the handlers, then starts the preview a
 * frame later. Each handler writes the profile, notifies of the change and saves, in that order,
 * so listeners read the new value.
 */
#include "game/audio/AudioSettingsManager.h"

#include "engine/core/FindObjects.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/audio/MusicManager.h"
#include "game/blocks/ToggleKeyBlock.h"
#include "game/levels/GameState.h"
#include "game/levels/SceneTransitionManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AudioSettingsManager)

namespace {

// Looked up anew on each call, so a change lands in whichever profile is active at that moment.
AudioSettings& ActiveSettings() { return GameState::Instance().ActiveProfile().AudioSettings; }

}  // namespace

void AudioSettingsManager::Start() {
    _sceneTransitionManager = Ref<SceneTransitionManager>(FindObjectOfType<SceneTransitionManager>());
    _musicManager = Ref<MusicManager>(FindObjectOfType<MusicManager>());
    if (_playerMusicToggle) _playerMusicToggle->ChangeActiveState(ActiveSettings().PlayMusic, false, false);
    ActivateMusicVolumeBlock();
    // Only now, so that showing the stored settings writes nothing back.
    if (_playerMusicToggle)
        toggles_.emplace_back(_playerMusicToggle->OnToggleChange.Connect([this](bool on) { ToggleMusicPlay(on); }));
    for (std::size_t i = 0; i < _musicVolumeBlocks.size(); ++i) {
        if (!_musicVolumeBlocks[i]) continue;
        // Captured by value, because the handler runs long after the loop variable is gone.
        const int index = static_cast<int>(i);
        toggles_.emplace_back(
            _musicVolumeBlocks[i]->OnToggleChange.Connect([this, index](bool on) { OnMusicValueChanged(index, on); }));
    }
    StartRoutine(StartMusicNextFrame());
}

// So the player hears what the volume does.
Routine AudioSettingsManager::StartMusicNextFrame() {
    co_await NextFrame{};
    _hasStartedMusic = true;
    // The setting is read after the wait, and music that is already playing is not started over.
    if (ActiveSettings().PlayMusic && _musicManager && !_musicManager->IsPlayingMusic())
        _musicManager->PlayMusicTrack(MusicTracks::EvinnerligenA, PreviewStartPercent, false);
}

void AudioSettingsManager::ToggleMusicPlay(bool shouldPlay) {
    ActiveSettings().PlayMusic = shouldPlay;
    ActiveSettings().NotifyAudioSettingChanged();
    GameState::Instance().SaveCurrentGameState();
    if (shouldPlay && _musicManager) _musicManager->PlayMusicTrack(MusicTracks::EvinnerligenA, PreviewStartPercent, true);
}

void AudioSettingsManager::OnMusicValueChanged(int index, bool active) {
    for (std::size_t i = 0; i < _musicVolumeBlocks.size(); ++i) {
        const int other = static_cast<int>(i);
        // Keeps the lit keys an unbroken row from the left: switching key 2 on lights 0 and 1,
        // switching it off darkens 3 and up.
        const bool follows = active ? other < index : other > index;
        if (follows && _musicVolumeBlocks[i]) _musicVolumeBlocks[i]->ChangeActiveState(active, false, false);
    }
    int on = 0;
    for (const auto& block : _musicVolumeBlocks) on += block && block->Activated() ? 1 : 0;
    // With five keys and 0 to 2 lit, this stores 3 / 5 = 0.6. An empty slot counts in the size but
    // never as lit.
    ActiveSettings().MusicVolume = _musicVolumeBlocks.empty() ? 0.0f : static_cast<float>(on) / static_cast<float>(_musicVolumeBlocks.size());
    ActiveSettings().NotifyAudioSettingChanged();
    GameState::Instance().SaveCurrentGameState();
}

void AudioSettingsManager::ActivateMusicVolumeBlock() {
    // The reverse of the share stored above: 0.6 × 5 lights three keys. Rounding absorbs float
    // error, which truncation could turn into one key fewer.
    const int lit = Mathf::RoundToInt(ActiveSettings().MusicVolume * static_cast<float>(_musicVolumeBlocks.size()));
    for (std::size_t i = 0; i < _musicVolumeBlocks.size(); ++i)
        if (_musicVolumeBlocks[i]) _musicVolumeBlocks[i]->ChangeActiveState(static_cast<int>(i) < lit, false, false);
}

void AudioSettingsManager::OnDestroy() {
    // Does not ask which piece is playing, so music that was already on when the scene opened
    // fades out too.
    if (_musicManager && _musicManager->IsPlayingMusic())
        _musicManager->EndCurrentAudioTrack(LeaveFadeOutSeconds, true);
}

// The connections in toggles_ are left out; Start makes them.
void AudioSettingsManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_playerMusicToggle", _playerMusicToggle);
    visitor.Field("_musicVolumeBlocks", _musicVolumeBlocks);
    visitor.Field("_musicManager", _musicManager);
    visitor.Field("_sceneTransitionManager", _sceneTransitionManager);
    visitor.Field("_hasStartedMusic", _hasStartedMusic);
}

}  // namespace jorvel
