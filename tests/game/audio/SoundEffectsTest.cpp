/*
 * Checks the audio settings scene, the light tower's effect on the music, a sound that outlives
 * its scene, and a sound whose volume follows movement. The fixture loads the settings scene on a
 * loopback device, and helpers build the two-track music and the row of volume blocks. Tests
 * change a block, a position or the scene, let frames pass, and compare component state, the
 * stored settings, the saved settings and the loudness heard. Stored settings live in the active
 * profile, while the saved ones are read back through the scene, so the two can differ until a
 * change is saved.
 */
#include <gtest/gtest.h>

#include "game/audio/AudioSettingsManager.h"
#include "game/audio/LightTowerManager.h"
#include "game/audio/PersistentSound.h"
#include "game/audio/SoundByMovement.h"
#include "game/blocks/ToggleKeyBlock.h"
#include "tests/game/audio/AudioScene.h"

namespace jorvel::test {
namespace {

using W = WorldType;

class SoundEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!scene.HasDevice()) GTEST_SKIP() << "OpenAL Soft loopback device unavailable";
        scene.LoadScene("AudioSettings");
    }

    MusicManager& Music() {
        MusicTrack a = MakeTrack<MusicTrack>(AudioScene::Tone("A", 100.0f, 8000.0f), {W::Other}, 0.5f);
        MusicTrack b = MakeTrack<MusicTrack>(AudioScene::Tone("B", 100.0f, 8000.0f), {W::Other}, 0.5f);
        a.TrackIdentifier = MusicTracks::EvinnerligenA;
        b.TrackIdentifier = MusicTracks::EvinnerligenB;
        // B alone gets a goal chime, so a test can tell the playing piece's chime from the clip a
        // caller passes in.
        b.GoalTrackToPlay = AudioScene::Tone("GoalB", 1.0f);
        MusicManager& music = scene.AddMusic({a, b});
        music._minTimePlayCooldownSeconds = music._maxTimePlayCooldownSeconds = 30.0f;
        return music;
    }
    // The settings scene: a music switch and eight volume steps.
    AudioSettingsManager& Settings() {
        auto& settings = GameObject::Create("AudioSettings").AddComponent<AudioSettingsManager>();
        settings._playerMusicToggle = &GameObject::Create("MusicToggle").AddComponent<ToggleKeyBlock>();
        for (int i = 0; i < 8; ++i)
            settings._musicVolumeBlocks.emplace_back(&GameObject::Create("Volume" + std::to_string(i)).AddComponent<ToggleKeyBlock>());
        return settings;
    }
    // Turns the row into text, one character per block from the lowest step up, so a failed
    // comparison shows the whole row: three lit steps read "###.....".
    static std::string Lit(const AudioSettingsManager& settings) {
        std::string lit;
        for (const auto& block : settings._musicVolumeBlocks) lit += block->Activated() ? '#' : '.';
        return lit;
    }
    static AudioSettings& Stored() { return GameState::Instance().ActiveProfile().AudioSettings; }

    AudioScene scene;
};

TEST_F(SoundEffectsTest, TheVolumeStepsShowTheStoredVolumeRoundedHalfToEven) {
    struct Case {
        float volume;
        const char* lit;
    };
    // Volume times eight gives the number of lit steps. The halves go to the even neighbour: 4.5
    // becomes 4 and 5.5 becomes 6, where rounding half up would light 5 for the first.
    for (const Case& c : {Case{0.75f, "######.."}, Case{4.5f / 8.0f, "####...."}, Case{5.5f / 8.0f, "######.."},
                          Case{0.0f, "........"}, Case{1.0f, "########"}}) {
        SCOPED_TRACE(c.volume);
        Stored().MusicVolume = c.volume;
        AudioSettingsManager& settings = Settings();
        settings.ActivateMusicVolumeBlock();
        EXPECT_EQ(Lit(settings), c.lit);
    }
}

TEST_F(SoundEffectsTest, VolumeStepsCarryTheirNeighboursAndEveryChangeIsSaved) {
    Music();
    // Set in memory before Begin, which shows it as one lit step. The saved value still reads
    // 0.75, which proves that showing the row did not write 0.125.
    Stored().MusicVolume = 1.0f / 8.0f;
    AudioSettingsManager& settings = Settings();
    scene.Begin();
    ASSERT_EQ(Lit(settings), "#.......");
    EXPECT_FLOAT_EQ(scene.SavedAudioSettings()["MusicVolume"].get<float>(), 0.75f) << "showing the settings writes nothing";

    // Switching a step on lights those below it, and switching one off clears those above it.
    // Index 5 therefore gives six lit steps, 6/8 = 0.75; clearing index 2 then leaves indices 0
    // and 1, 2/8 = 0.25.
    settings._musicVolumeBlocks[5]->ChangeActiveState(true, true, true);
    EXPECT_EQ(Lit(settings), "######..");
    EXPECT_FLOAT_EQ(scene.SavedAudioSettings()["MusicVolume"].get<float>(), 0.75f);

    settings._musicVolumeBlocks[2]->ChangeActiveState(false, true, true);
    EXPECT_EQ(Lit(settings), "##......");
    EXPECT_FLOAT_EQ(Stored().MusicVolume, 0.25f);
    EXPECT_FLOAT_EQ(scene.SavedAudioSettings()["MusicVolume"].get<float>(), 0.25f);
}

TEST_F(SoundEffectsTest, TheSettingsScenePlaysItsPieceAndItsSwitchStopsAndRestartsTheMusic) {
    MusicManager& music = Music();
    AudioSettingsManager& settings = Settings();
    scene.Begin();
    EXPECT_TRUE(settings._playerMusicToggle->Activated());
    scene.Step();
    EXPECT_TRUE(settings._hasStartedMusic);
    ASSERT_TRUE(music.IsPlayingMusic());
    // The piece starts 51 s into its 100 s clip, not at the beginning; the switch below must
    // return to the same position.
    EXPECT_NEAR(music.Source()->time(), 51.0f, 0.1f);
    scene.Advance(1.0);
    EXPECT_GT(scene.Loudness(0.2), 0.01f);

    settings._playerMusicToggle->ChangeActiveState(false, true, true);
    scene.Step();
    EXPECT_LT(scene.Loudness(0.2), 1e-4f);
    EXPECT_FALSE(scene.SavedAudioSettings()["PlayMusic"].get<bool>());

    // No frame is stepped after this, so the restart has to happen inside the state change itself,
    // at full start/end volume instead of through the 0.5 s fade-in.
    settings._playerMusicToggle->ChangeActiveState(true, true, true);
    EXPECT_TRUE(scene.SavedAudioSettings()["PlayMusic"].get<bool>());
    EXPECT_EQ(music.CurrentMusicTrackPlaying()->TrackIdentifier, MusicTracks::EvinnerligenA);
    EXPECT_NEAR(music.Source()->time(), 51.0f, 0.1f);
    EXPECT_FLOAT_EQ(music.StartEndVolumeFactor(), 1.0f);

    // Leaving the scene fades the piece out over 4 s.
    scene.LoadScene("MainMenu");
    scene.Advance(2.0);
    EXPECT_TRUE(music.IsPlayingMusic());
    scene.Advance(2.1);
    EXPECT_FALSE(music.IsPlayingMusic());
}

TEST_F(SoundEffectsTest, TheTowersHeightDrivesTheReverbAndTheLowPass) {
    MusicManager& music = Music();
    GameObject& player = GameObject::Create("Player");
    auto& tower = GameObject::Create("Tower").AddComponent<LightTowerManager>();
    tower._playerPosition = &player.transform();
    scene.Begin();
    EXPECT_EQ(music.CurrentMusicTrackPlaying()->TrackIdentifier, MusicTracks::EvinnerligenB);
    EXPECT_TRUE(music.ShouldRepeat());
    scene.Advance(1.0);
    const float dry = scene.Loudness(0.3);
    // The cutoff falls from 22000 to 1000 as the player rises from y = -8 to y = 150, a span of
    // 158. At y = 0 the share is 8/158; at y = 71 it is 79/158, one half, which gives 11500.
    EXPECT_FLOAT_EQ(music.ManualLowPassKnob().Value(), 22000.0f - 21000.0f * 8.0f / 158.0f);

    player.transform().SetPosition({0, 71, 0});
    scene.Step();
    // At half height the reverb is already at 0.7071, so unlike the cutoff it does not follow the
    // height in a straight line.
    EXPECT_NEAR(music.ManualReverbKnob().Value(), 0.7071f, 1e-4f);
    EXPECT_FLOAT_EQ(music.ManualLowPassKnob().Value(), 11500.0f);
    player.transform().SetPosition({0, 150, 0});
    scene.Step();
    scene.Step();
    EXPECT_FLOAT_EQ(music._lowPassFilter->cutoffFrequency, 1000.0f);
    EXPECT_LT(scene.Loudness(0.3) / dry, 0.5f) << "the high tone is muffled at the top";

    // The goal block plays the piece's own goal chime while it is on.
    const auto own = AudioScene::Tone("Own", 1.0f);
    EXPECT_EQ(music.GoalSoundOr(own)->name(), "GoalB");

    scene.LoadScene("MainMenu");
    scene.Step();
    scene.Step();
    EXPECT_FALSE(music.ShouldRepeat());
    EXPECT_FLOAT_EQ(music.ManualReverbKnob().Value(), 0.0f);
    EXPECT_FLOAT_EQ(music.ManualLowPassKnob().Value(), 22000.0f);
    // B plays on in the main menu, so it has to be stopped before GoalSoundOr falls back to the
    // clip it was passed.
    music.StopAudioTrackPlayer(0.0f);
    scene.Advance(0.1);
    EXPECT_EQ(music.GoalSoundOr(own), own);
}

TEST_F(SoundEffectsTest, APersistentSoundPlaysOnThroughTheSceneChangeAndGoesAfterIt) {
    scene.Begin();
    GameObject& block = GameObject::Create("LevelBlock");
    GameObject& speaker = GameObject::Create("Sound");
    speaker.transform().SetParent(&block.transform());
    speaker.AddComponent<AudioSource>().playOnAwake = false;
    auto& sound = speaker.AddComponent<PersistentSound>();
    // The speaker leaves its parent as soon as the component is added, before any sound is played.
    // Destroying the block with its scene therefore does not take the speaker along.
    EXPECT_EQ(speaker.transform().parent(), nullptr);
    Ref<GameObject> kept(&speaker);
    Ref<GameObject> left(&block);

    sound.PlayOneShot(AudioScene::Tone("Chime", 1.0f), 0.5f);
    scene.Step();
    scene.LoadScene("LevelSelectMountain");
    EXPECT_FALSE(left);
    EXPECT_TRUE(kept);
    EXPECT_GT(scene.Loudness(0.5), 0.01f);
    // The chime lasts 1 s, but the object stays longer: with the 0.5 s measured above it is still
    // there 3.3 s after the scene change and gone by 3.7 s.
    scene.Advance(2.8);
    EXPECT_TRUE(kept);
    scene.Advance(0.4);
    EXPECT_FALSE(kept);
}

TEST_F(SoundEffectsTest, AMovingSoundIsAsLoudAsItsAveragedSpeed) {
    GameObject& cart = GameObject::Create("Cart");
    AudioSource& source = cart.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = true;
    source.SetClip(AudioScene::Tone("Rumble", 2.0f));
    auto& movement = cart.AddComponent<SoundByMovement>();
    scene.Begin();
    EXPECT_TRUE(source.isPlaying());
    for (int frame = 0; frame < 4; ++frame) {
        // Moving 3 × Frame in one frame is a speed of 3 units per second whatever the frame
        // length, and that speed maps to a volume of 0.5.
        cart.transform().SetPosition(cart.transform().position() + Vector3{3.0f * static_cast<float>(AudioScene::Frame), 0, 0});
        scene.Step();
    }
    EXPECT_FLOAT_EQ(source.volume, 1.0f) << "still warming up";
    for (int frame = 0; frame < 5; ++frame) {
        cart.transform().SetPosition(cart.transform().position() + Vector3{3.0f * static_cast<float>(AudioScene::Frame), 0, 0});
        scene.Step();
    }
    EXPECT_NEAR(source.volume, 0.5f, 1e-3f);
    EXPECT_EQ(movement._speedsLastFrames.size(), 5u);
    // The average covers five frames, so five frames at rest push out the last moving one and
    // bring the volume to exactly 0.
    for (int frame = 0; frame < 5; ++frame) scene.Step();
    EXPECT_FLOAT_EQ(source.volume, 0.0f);
}

}  // namespace
}  // namespace jorvel::test
