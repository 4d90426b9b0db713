/*
 * Checks on an OpenAL Soft loopback device when music and ambience start, how loud they are, and
 * what knobs, filters and scene components do to them. The fixture loads a mountain scene; a test
 * adds a manager and any components, calls Begin, moves time on with Step or Advance, and then
 * reads the manager's state or the loudness of the mix. Set-up comes before Begin so that things
 * start with the values under test. The blend between reverb presets is checked on a bare filter,
 * without a scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AmbientBlender.h"
#include "game/audio/MusicManagerFadesSetter.h"
#include "game/audio/SceneMusicPlayer.h"
#include "game/core/Player.h"
#include "tests/game/audio/AudioScene.h"

namespace jorvel::test {
namespace {

using W = WorldType;

class MusicManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and also keeps the test body from running, so a body can
        // rely on the scene being loaded.
        if (!scene.HasDevice()) GTEST_SKIP() << "OpenAL Soft loopback device unavailable";
        scene.LoadScene("LevelSelectMountain");
    }

    // Adds two 60 s tones at 8000 Hz for the mountain world, with 0.5 s fades. Equal shortest and
    // longest cooldowns fix the wait, so a test can step past it by a known margin; the default of
    // 30 s is longer than these tests let pass.
    MusicManager& Music(float cooldown = 30.0f) {
        MusicTrack a = MakeTrack<MusicTrack>(AudioScene::Tone("A", 60.0f, 8000.0f), {W::Mountain}, 0.5f);
        MusicTrack b = MakeTrack<MusicTrack>(AudioScene::Tone("B", 60.0f, 8000.0f), {W::Mountain}, 0.5f);
        a.TrackIdentifier = MusicTracks::EvinnerligenA;
        b.TrackIdentifier = MusicTracks::Winter;
        MusicManager& music = scene.AddMusic({a, b});
        music._minTimePlayCooldownSeconds = music._maxTimePlayCooldownSeconds = cooldown;
        return music;
    }
    static AudioSettings& Settings() { return GameState::Instance().ActiveProfile().AudioSettings; }
    void SetPlayMusic(bool on) {
        Settings().PlayMusic = on;
        Settings().NotifyAudioSettingChanged();
    }

    AudioScene scene;
};

TEST_F(MusicManagerTest, ANewPlayerHearsMusicAtOnceAReturningOneAfterACooldown) {
    // With no completed levels the music must already be on when Begin returns, although the
    // cooldown is 30 s, and it starts with the first track in the list.
    GameState::Instance().ActiveProfile().GameProgress.CompletedLevelsSceneName.clear();
    MusicManager& music = Music();
    scene.Begin();
    EXPECT_TRUE(music.IsPlayingMusic());
    EXPECT_EQ(music.CurrentMusicTrackPlaying()->TrackIdentifier, MusicTracks::EvinnerligenA);
}

TEST_F(MusicManagerTest, PlayMusicOffSilencesAtOnceAndNothingBringsItBackUntilItIsOn) {
    // The 1 s cooldown is shorter than the 2 s advances below, so silence there comes from the
    // setting and not from a wait that is still running.
    MusicManager& music = Music(1.0f);
    scene.Begin();
    music.PlayMusicTrack(MusicTracks::Winter, 0.0f, true);
    scene.Step();
    EXPECT_GT(scene.Loudness(0.2), 0.01f);
    EXPECT_EQ(music.CurrentMusicTrackPlaying()->TrackIdentifier, MusicTracks::Winter);

    SetPlayMusic(false);
    scene.Step();
    EXPECT_LT(scene.Loudness(0.2), 1e-4f);
    EXPECT_TRUE(scene.Logged("Audio settings changed, should play music: False"));
    // Cooldowns, scene changes, other worlds and scenes' own pieces all stay silent.
    music.StartPlayCooldown();
    scene.Advance(2.0);
    scene.LoadScene("LevelSelectMountain");
    scene.LoadScene("LevelSelectForest");
    scene.LoadScene("LevelSelectMountain");
    music.PlayMusicTrack(MusicTracks::EvinnerligenA, 0.0f, true);
    scene.Advance(2.0);
    EXPECT_FALSE(music.IsPlayingMusic());
    EXPECT_FALSE(music.PlayCooldownIsDone());

    // On again: a cooldown, then the next scene change plays.
    SetPlayMusic(true);
    scene.Step();
    EXPECT_FALSE(music.IsPlayingMusic());
    scene.Advance(1.2);
    scene.LoadScene("LevelSelectMountain");
    scene.Step();
    EXPECT_TRUE(music.IsPlayingMusic());
}

TEST_F(MusicManagerTest, VolumeFollowsTheSettingsAndTheVolumeKnob) {
    MusicManager& music = Music();
    scene.Begin();
    const float full = scene.FullScale(AudioScene::Tone("Reference", 2.0f, 8000.0f));
    music.PlayMusicTrack(MusicTracks::EvinnerligenA, 0.0f, true);
    scene.Step();
    // Loudness is the product of the music setting, the volume knob and a fixed 0.85. At 0.75 that
    // is 0.6375 of full scale, at 0.5 it is 0.425, and with the knob at 0.5 as well it is 0.5 ×
    // 0.5 × 0.85 = 0.2125.
    EXPECT_NEAR(scene.Loudness(0.3) / full, 0.75f * 0.85f, 0.02f);

    Settings().MusicVolume = 0.5f;
    Settings().NotifyAudioSettingChanged();
    EXPECT_NEAR(scene.Loudness(0.3) / full, 0.5f * 0.85f, 0.02f);

    // The entries are volume, reverb and low-pass cutoff, each with target, duration and curve. A
    // duration of 0 jumps to the target, so an empty curve will do and one frame is enough.
    music.SetFadesForThisScene(MusicManagerFades{{0.5f, 0.0f, {}}, {0.0f, 0.0f, {}}, {22000.0f, 0.0f, {}}});
    scene.Step();
    EXPECT_NEAR(scene.Loudness(0.3) / full, 0.25f * 0.85f, 0.02f);
}

TEST_F(MusicManagerTest, KnobsShapeTheFiltersAndResetFadesJumpsBack) {
    MusicManager& music = Music();
    scene.Begin();
    music.PlayMusicTrack(MusicTracks::EvinnerligenA, 0.0f, true);
    scene.Step();
    const float open = scene.Loudness(0.3);

    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    // Reverb and cutoff run for 1 s. On the linear curve reverb has covered half the way to 0.5
    // after 0.5 s, which is the 0.25 expected below; the tolerance allows for whole frames.
    music.SetFadesForThisScene(MusicManagerFades{{1.0f, 0.0f, linear}, {0.5f, 1.0f, linear}, {1000.0f, 1.0f, linear}});
    scene.Advance(0.5);
    EXPECT_NEAR(music.ManualReverbKnob().Value(), 0.25f, 0.03f);
    scene.Advance(0.6);
    // After 1.1 s both runs are over. Room is -10000 at knob 0, as the end of this test shows, and
    // half way up at -5500 for knob 0.5. A cutoff of 1000 lies far below the 8000 Hz tone, hence
    // the drop in loudness.
    EXPECT_FLOAT_EQ(music._audioReverbFilter->room, -5500.0f);
    EXPECT_NEAR(music._audioReverbFilter->decayTime, 4.28f, 1e-4f);
    EXPECT_FLOAT_EQ(music._lowPassFilter->cutoffFrequency, 1000.0f);
    EXPECT_LT(scene.Loudness(0.3) / open, 0.5f) << "the high tone is muffled";

    music.ResetFades();
    scene.Step();
    scene.Step();
    EXPECT_FLOAT_EQ(music.VolumeKnob().Value(), 1.0f);
    EXPECT_FLOAT_EQ(music.ManualReverbKnob().Value(), 0.0f);
    EXPECT_FLOAT_EQ(music.ManualLowPassKnob().Value(), 22000.0f);
    EXPECT_FLOAT_EQ(music._audioReverbFilter->room, -10000.0f);
}

TEST(AmbientBlender, BlendsEveryParameterWithoutClampingTheFactor) {
    AudioReverbFilter filter;
    AmbientBlender::ApplyAmbientSettingsToFilter(filter, AmbientBlender::NoReverbSettings, AmbientBlender::Psychotic, 0.5f);
    EXPECT_FLOAT_EQ(filter.room, -5500.0f);
    EXPECT_FLOAT_EQ(filter.reflectionLevel, -5313.0f);
    EXPECT_FLOAT_EQ(filter.reverbLevel, 387.0f);
    EXPECT_FLOAT_EQ(filter.density, 50.0f);
    // A factor of 2 goes twice the way from the first preset to the second; a clamped blend would
    // stop at the second preset's own diffusion.
    AmbientBlender::ApplyAmbientSettingsToFilter(filter, AmbientBlender::NoReverbSettings, AmbientBlender::Psychotic, 2.0f);
    EXPECT_FLOAT_EQ(filter.diffusion, 200.0f);
}

// A scene's own piece, pitch and chorus, put back when its scene is torn down.
TEST_F(MusicManagerTest, SceneMusicPlaysItsPieceAndPutsThePitchBackWithItsScene) {
    MusicManager& music = Music();
    auto& player = GameObject::Create("SceneMusic").AddComponent<SceneMusicPlayer>();
    player._musicTrackToPlay = MusicTracks::Winter;
    player._musicTimePercent = 0.5f;
    player._audioPitch = 0.8f;
    player._repeatMusic = true;
    scene.Begin();
    scene.Step();
    EXPECT_EQ(music.CurrentMusicTrackPlaying()->TrackIdentifier, MusicTracks::Winter);
    // Half of the 60 s clip is 30 s. The start/end factor is 1 straight away, so the piece comes
    // in without the 0.5 s fade its track was given.
    EXPECT_NEAR(music.Source()->time(), 30.0f, 0.1f);
    EXPECT_FLOAT_EQ(music.StartEndVolumeFactor(), 1.0f);
    EXPECT_FLOAT_EQ(music.Source()->pitch, 0.8f);
    EXPECT_FLOAT_EQ(music._chorusFilter->depth, 0.5f);
    EXPECT_TRUE(music.ShouldRepeat());

    scene.LoadScene("LevelSelectMountain");
    scene.Step();
    EXPECT_FLOAT_EQ(music.Source()->pitch, 1.0f);
    EXPECT_FLOAT_EQ(music._chorusFilter->depth, 0.0f);
    EXPECT_FALSE(music.ShouldRepeat());
}

TEST_F(MusicManagerTest, AFadesSetterFadesOnItsFirstFrameAgainWhenThePlayerEntersAndResetsWithItsScene) {
    MusicManager& music = Music();
    GameObject& zone = GameObject::Create("Zone");
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    auto& setter = zone.AddComponent<MusicManagerFadesSetter>();
    setter._fades.Volume = {0.5f, 0.0f, AnimationCurve::Linear(0, 0, 1, 1)};
    setter._fades.Reverb = {0.0f, 0.0f, AnimationCurve::Linear(0, 0, 1, 1)};
    setter._fades.LowPassCutOff.Duration = 0.0f;
    setter._resetFadeOnSceneChange = true;
    GameObject& player = GameObject::Create("Player");
    player.transform().SetPosition({10, 0, 0});
    player.AddComponent<BoxCollider>();
    player.AddComponent<Rigidbody>().SetIsKinematic(true);
    player.AddComponent<Player>();
    scene.Begin();
    scene.Step();
    EXPECT_FLOAT_EQ(music.VolumeKnob().Value(), 0.5f);

    // The knob is forced back to 1, since otherwise a second fade to 0.5 would leave no trace. The
    // move from x = 10 to the origin then takes the player into the trigger.
    music.VolumeKnob().SetValueDirectly(1.0f);
    player.transform().SetPosition({0, 0, 0});
    scene.Advance(0.1);
    EXPECT_FLOAT_EQ(music.VolumeKnob().Value(), 0.5f);

    scene.LoadScene("LevelSelectMountain");
    scene.Step();
    EXPECT_FLOAT_EQ(music.VolumeKnob().Value(), 1.0f);
}

TEST_F(MusicManagerTest, AmbiencePlaysFromCreationAtTheSourcesVolume) {
    AmbientSoundManager& ambience = scene.AddAmbience({MakeTrack<AmbientTrack>(AudioScene::Tone("Wind", 30.0f), {W::Mountain}, 0.5f)}, 0.4f);
    scene.Begin();
    EXPECT_TRUE(ambience.AudioSourceIsPlaying());
    scene.Advance(1.0);
    // Measured after 1 s, when the 0.5 s fade-in is over. The ambience is stopped before the
    // reference is measured so that the two do not mix; their ratio is the source volume of 0.4.
    const float heard = scene.Loudness(0.5);
    ambience.StopAudioTrackPlayer(0.0f);
    scene.Advance(0.1);
    EXPECT_NEAR(heard / scene.FullScale(AudioScene::Tone("Reference", 2.0f)), 0.4f, 0.02f);
}

}  // namespace
}  // namespace jorvel::test
