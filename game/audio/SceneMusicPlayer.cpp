/*
 * Applies one scene's music choice to the shared manager in Start and takes its sound settings
 * back in OnDestroy. Without a manager both do nothing.
 */
#include "game/audio/SceneMusicPlayer.h"

#include "engine/core/FindObjects.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/audio/MusicManager.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SceneMusicPlayer)

void SceneMusicPlayer::Start() {
    _musicManager = Ref<MusicManager>(FindObjectOfType<MusicManager>());
    if (!_musicManager) return;
    // Comes before PlayAudioTrack, so that it ends the track already running and not the one this
    // scene asks for.
    if (_forceEndCurrentAudioTrack) _musicManager->EndCurrentAudioTrack(0.25f, false);
    _musicManager->SetAudioPitch(_audioPitch);
    _musicManager->SetChorusFilterDepth(_chorusFilterDepth);
    // The manager turns the identifier into the index that PlayAudioTrack takes.
    _musicManager->PlayAudioTrack(_musicManager->GetTrackIndex(_musicTrackToPlay), _musicTimePercent, _skipFade);
    if (_repeatMusic) _musicManager->ToggleRepeat(true);
}

// The scene's sound settings last as long as the scene: put them back as it goes.
void SceneMusicPlayer::OnDestroy() {
    if (!_musicManager) return;
    // Pitch 1 and chorus depth 0 are fixed values; what was in force before Start is not saved.
    _musicManager->SetAudioPitch(1.0f);
    _musicManager->SetChorusFilterDepth(0.0f);
    // Repeat is left alone when this scene did not turn it on.
    if (_repeatMusic) _musicManager->ToggleRepeat(false);
}

void SceneMusicPlayer::Visit(FieldVisitor& visitor) {
    visitor.Field("_musicTimePercent", _musicTimePercent);
    visitor.Field("_audioPitch", _audioPitch);
    visitor.Field("_chorusFilterDepth", _chorusFilterDepth);
    visitor.Field("_musicTrackToPlay", _musicTrackToPlay);
    visitor.Field("_skipFade", _skipFade);
    visitor.Field("_forceEndCurrentAudioTrack", _forceEndCurrentAudioTrack);
    visitor.Field("_repeatMusic", _repeatMusic);
    visitor.Field("_musicManager", _musicManager);
}

}  // namespace jorvel
