/*
 * Checks the life of a track, from choice and fade-in through the playable part and fade-out to
 * the cooldown and the track that follows. Tests give a manager short tones and a fixed cooldown,
 * start a track by index or name, and advance the scene to just before and just after the moment
 * when something should change. Tracks carry the worlds they may play in, so scene changes can
 * keep, end or start one. The chosen times depend on clip length, fades and cooldown together;
 * changing one of these shifts the times at which the checks hold.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/audio/AmbientSoundManager.h"
#include "game/audio/MusicManager.h"
#include "tests/game/audio/AudioScene.h"

namespace jorvel::test {
namespace {

using W = WorldType;

// The music in the mountain hub with two pieces that may play there, heard on the loopback mix.
class TrackPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!scene.HasDevice()) GTEST_SKIP() << "OpenAL Soft loopback device unavailable";
        scene.LoadScene("LevelSelectMountain");
    }

    MusicManager& Music(std::vector<MusicTrack> tracks, float minCooldown, float maxCooldown) {
        MusicManager& music = scene.AddMusic(std::move(tracks));
        music._minTimePlayCooldownSeconds = minCooldown;
        music._maxTimePlayCooldownSeconds = maxCooldown;
        return music;
    }
    static std::string Playing(MusicManager& music) {
        // The last track alone does not say that it is still heard, and it is null before the
        // first one has played, so both are tested before the name is read.
        return music.IsPlayingMusic() && music.LastPlayedAudioTrack() ? music.LastPlayedAudioTrack()->name : "";
    }

    AudioScene scene;
    // Members are built in the order they are declared, so the scene exists before these clips are
    // made.
    std::shared_ptr<AudioClip> first = AudioScene::Tone("First", 8.0f);
    std::shared_ptr<AudioClip> second = AudioScene::Tone("Second", 8.0f);
};

TEST_F(TrackPlayerTest, FadesInOverItsFadeAndOutBeforeTheEndOfItsPlayablePart) {
    MusicManager& music = Music({MakeTrack<MusicTrack>(first, {W::Mountain}, 2.0f)}, 30.0f, 30.0f);
    scene.Begin();
    const float full = scene.FullScale(first);
    EXPECT_EQ(music.LastPlayedAudioTrack(), nullptr);
    music.PlayAudioTrack(0, 0.0f, false);
    scene.Step();

    // Heard at MusicVolume × 0.85 once faded in, the eased factor half way at the midpoint.
    const float settings = 0.75f * 0.85f;
    EXPECT_LT(scene.Loudness(0.1) / full, 0.05f * settings);
    // The measuring windows count as playing time: 0.1 s plus 0.82 s puts the next 0.1 s window
    // around 1 s, the middle of the 2 s fade-in, where the eased factor is 0.5.
    scene.Advance(0.82);
    EXPECT_NEAR(scene.Loudness(0.1) / full, 0.5f * settings, 0.05f);
    scene.Advance(1.2);
    EXPECT_NEAR(scene.Loudness(1.0) / full, settings, 0.02f);
    EXPECT_EQ(Playing(music), "First");

    // The fade-out starts at end − fade-out − fade-in: 4 s into the 8 s clip, and lasts 2 s.
    scene.Advance(0.2);
    EXPECT_TRUE(music.StartEndVolumeFactor() == 1.0f);
    // About 3.4 s have been played up to the check above; another 0.6 s passes the 4 s mark, so
    // the fade-out has just begun. The 2 s after that complete it and the source stops.
    scene.Advance(0.6);
    EXPECT_LT(music.StartEndVolumeFactor(), 1.0f);
    scene.Advance(2.0);
    EXPECT_FALSE(music.IsPlayingMusic());
    EXPECT_LT(scene.Loudness(0.5), 1e-4f);
}

TEST_F(TrackPlayerTest, PlayablePartAndStartFractionSetWhereTheTrackStartsAndFadesOut) {
    MusicTrack track = MakeTrack<MusicTrack>(AudioScene::Tone("Long", 100.0f), {W::Mountain});
    // The playable part of the 100 s clip runs from 20 s to 80 s, and the start fraction of 0.5
    // lands at 50 s. The two fades take 4 s off the end, so the fade-out begins at 76 s, and 76 -
    // 50 is the logged duration of 26.
    track.StartPercent = 0.2f;
    track.EndPercent = 0.8f;
    MusicManager& music = Music({track}, 30.0f, 30.0f);
    scene.Begin();
    music.PlayAudioTrack(0, 0.5f, false);
    scene.Step();
    EXPECT_TRUE(scene.Logged("Now playing audio track: Long. Starting at: 50. Duration: 26"));
    EXPECT_NEAR(music.Source()->time(), 50.0f, 0.05f);

    scene.Advance(25.9);
    EXPECT_FALSE(music.FadeOutDurationLeft() < 2.0f && music.CurrentFadeOutDuration() > 0.0f);
    scene.Advance(0.2);
    EXPECT_GT(music.CurrentFadeOutDuration(), 0.0f);
    EXPECT_NEAR(music.Source()->time(), 76.1f, 0.1f);
}

TEST_F(TrackPlayerTest, WithoutCooldownTheNextTrackFollowsAtOnce) {
    MusicManager& music = Music({MakeTrack<MusicTrack>(first, {W::Mountain}, 0.5f), MakeTrack<MusicTrack>(second, {W::Mountain}, 0.5f)}, 0.0f, 0.0f);
    scene.Begin();
    music.PlayAudioTrack(0, 0.0f, false);
    // With 0.5 s fades the 8 s clip begins to fade at 8 - 0.5 - 0.5 = 7 s and is over at 7.5 s, so
    // at 7.6 s the second track has only just started.
    scene.Advance(7.6);
    EXPECT_EQ(Playing(music), "Second");
    EXPECT_NEAR(music.Source()->time(), 0.0f, 0.2f);
}

TEST_F(TrackPlayerTest, AfterTheCooldownTheNextTrackWaitsForTheNextSceneChange) {
    MusicManager& music = Music({MakeTrack<MusicTrack>(first, {W::Mountain}, 0.5f), MakeTrack<MusicTrack>(second, {W::Mountain}, 0.5f)}, 1.0f, 1.0f);
    scene.Begin();
    music.PlayAudioTrack(0, 0.0f, false);
    scene.Advance(7.6);
    EXPECT_FALSE(music.IsPlayingMusic());
    EXPECT_FALSE(music.PlayCooldownIsDone());
    // The first track ended at 7.5 s, so this passes the 1 s cooldown. The 5 s that follow show
    // that a finished cooldown starts nothing without a scene change.
    scene.Advance(1.2);
    EXPECT_TRUE(music.PlayCooldownIsDone());
    scene.Advance(5.0);
    EXPECT_FALSE(music.IsPlayingMusic());

    scene.LoadScene("LevelSelectMountain");
    scene.Step();
    EXPECT_EQ(Playing(music), "Second");
}

// A track that plays to the end of its clip stops its source, whose time then reads 0, which no
// wait for a later time would see.
TEST(TrackPlayerEnd, ATrackPlayedToTheEndOfItsClipLeadsOnInBothPaths) {
    // Both passes build their own scene, so the second does not inherit a playing track. With no
    // fades and no cooldown, 2.5 s is enough for the 2 s clip to end and the next one to begin.
    for (bool skipFade : {true, false}) {
        SCOPED_TRACE(skipFade ? "without fade" : "with fade");
        AudioScene scene;
        if (!scene.HasDevice()) GTEST_SKIP() << "OpenAL Soft loopback device unavailable";
        scene.LoadScene("LevelSelectMountain");
        MusicManager& music = scene.AddMusic({MakeTrack<MusicTrack>(AudioScene::Tone("Short", 2.0f), {W::Mountain}, 0.0f),
                                              MakeTrack<MusicTrack>(AudioScene::Tone("Next", 8.0f), {W::Mountain}, 0.0f)});
        music._minTimePlayCooldownSeconds = music._maxTimePlayCooldownSeconds = 0.0f;
        scene.Begin();
        music.PlayAudioTrack(0, 0.0f, skipFade);
        scene.Advance(2.5);
        EXPECT_TRUE(music.IsPlayingMusic());
        EXPECT_EQ(music.LastPlayedAudioTrack()->name, "Next");
    }
}

TEST_F(TrackPlayerTest, ATrackThatMayNotPlayInTheNewWorldFadesOutOverFourSeconds) {
    MusicTrack mountainOnly = MakeTrack<MusicTrack>(AudioScene::Tone("Mountain", 60.0f), {W::Mountain}, 0.5f);
    MusicTrack anywhere = MakeTrack<MusicTrack>(AudioScene::Tone("Anywhere", 60.0f), {W::Mountain, W::Forest}, 0.5f);
    MusicManager& music = Music({mountainOnly, anywhere}, 30.0f, 30.0f);
    scene.Begin();
    const float full = scene.FullScale(first);
    music.PlayAudioTrack(1, 0.0f, false);
    scene.Advance(1.0);
    scene.LoadScene("LevelSelectForest");
    scene.Advance(1.0);
    EXPECT_EQ(Playing(music), "Anywhere") << "a track that may play on carries on";

    // Starting by index works although this track is not listed for the forest; the world is what
    // ends it at the scene change below.
    music.PlayAudioTrack(0, 0.0f, false);
    scene.Advance(1.0);
    const float before = scene.Loudness(0.2);
    scene.LoadScene("LevelSelectDescend");
    // The 0.2 s window after 1.9 s is centred on 2 s, half of the 4 s fade-out, so half the
    // earlier loudness is expected.
    scene.Advance(1.9);
    EXPECT_NEAR(scene.Loudness(0.2) / before, 0.5f, 0.06f);
    // A longer end request during the fade-out does not outlast it.
    music.EndCurrentAudioTrack(10.0f, false);
    // 1.9 + 0.2 + 2.0 makes 4.1 s, just past the first fade-out; had the 10 s request replaced it,
    // the track would still be heard.
    scene.Advance(2.0);
    EXPECT_FALSE(music.IsPlayingMusic());
    EXPECT_LT(scene.Loudness(0.2) / full, 1e-3f);
}

TEST_F(TrackPlayerTest, RepeatRestartsTheTrackAtItsStartPosition) {
    MusicTrack track = MakeTrack<MusicTrack>(AudioScene::Tone("Loop", 10.0f), {W::Mountain}, 0.5f);
    // A tenth of the 10 s clip makes both runs start at 1 s. The first is over after 8.5 s of
    // play, so at 9 s the repeat is 0.5 s old and stands near 1.5 s. The zero cooldown would
    // otherwise have led on to the second track.
    track.StartPercent = 0.1f;
    MusicManager& music = Music({track, MakeTrack<MusicTrack>(second, {W::Mountain}, 0.5f)}, 0.0f, 0.0f);
    scene.Begin();
    music.ToggleRepeat(true);
    music.PlayAudioTrack(0, 0.0f, false);
    scene.Advance(9.0);  // fade-out from 8 s, over 0.5 s
    EXPECT_EQ(Playing(music), "Loop");
    EXPECT_LT(music.Source()->time(), 2.0f);
    EXPECT_EQ(std::ranges::count(scene.logLines, std::string("Now playing audio track: Loop. Starting at: 1. Duration: 8")), 2);
}

TEST_F(TrackPlayerTest, UnknownTrackNamesAreReportedAndPlayNothing) {
    MusicManager& music = Music({MakeTrack<MusicTrack>(first, {W::Mountain})}, 30.0f, 30.0f);
    scene.Begin();
    // Zero means that no track was started. It is not an index, since the track at index 0 returns
    // a nonzero value below.
    EXPECT_EQ(music.PlayAudioTrack("Missing", 0.0f, false), 0u);
    EXPECT_TRUE(scene.Logged("Could not find any track with name: Missing"));
    EXPECT_NE(music.PlayAudioTrack("First", 0.0f, true), 0u);
    scene.Step();
    EXPECT_EQ(Playing(music), "First");
}

// In a world without a track the player waits; the next scene change in a world with one plays it.
TEST_F(TrackPlayerTest, AWorldWithoutTracksIsRetriedAtTheNextSceneChange) {
    AmbientSoundManager& ambience = scene.AddAmbience({MakeTrack<AmbientTrack>(first, {W::Forest})}, 0.5f);
    scene.Begin();
    EXPECT_FALSE(ambience.AudioSourceIsPlaying());
    scene.LoadScene("LevelSelectForest");
    scene.Step();
    EXPECT_TRUE(ambience.AudioSourceIsPlaying());
}

TEST_F(TrackPlayerTest, AfterAStopANewWorldBringsTheSoundBackAfterACooldown) {
    MusicManager& music = Music({MakeTrack<MusicTrack>(AudioScene::Tone("Long", 60.0f), {W::Mountain, W::Forest}, 0.5f)}, 1.0f, 1.0f);
    scene.Begin();
    music.PlayAudioTrack(0, 0.0f, false);
    scene.Advance(1.0);
    music.StopAudioTrackPlayer(0.0f);
    scene.Advance(3.0);
    // Reloading the same world changes nothing, though 3 s is longer than the cooldown. A
    // different world begins a cooldown, and it takes one more scene change after that before the
    // music plays.
    scene.LoadScene("LevelSelectMountain");
    scene.Step();
    EXPECT_FALSE(music.IsPlayingMusic()) << "a stop is not a pause";

    scene.LoadScene("LevelSelectForest");
    scene.Advance(1.2);
    EXPECT_TRUE(music.PlayCooldownIsDone());
    scene.LoadScene("LevelSelectForest");
    scene.Step();
    EXPECT_TRUE(music.IsPlayingMusic());
}

// The end routine stops itself when it chains the cooldown; the fade-out flag still clears, so the
// next end request gets its full fade instead of none.
TEST_F(TrackPlayerTest, AnEndThatLeadsToACooldownLeavesNoFadeOutBehind) {
    MusicManager& music = Music({MakeTrack<MusicTrack>(AudioScene::Tone("Long", 60.0f), {W::Mountain}, 0.5f)}, 5.0f, 5.0f);
    scene.Begin();
    music.PlayAudioTrack(0, 0.0f, false);
    scene.Advance(1.0);
    music.EndCurrentAudioTrack(0.5f, true);
    scene.Advance(1.0);
    EXPECT_EQ(music.CurrentFadeOutDuration(), 0.0f);
    music.PlayAudioTrack(0, 0.0f, true);
    scene.Advance(0.5);
    // 1.5 s into a 3 s fade the track must still be heard, and by 3.5 s it must be gone. A
    // fade-out left over from the first end would cut it off at once.
    music.EndCurrentAudioTrack(3.0f, false);
    scene.Advance(1.5);
    EXPECT_TRUE(music.IsPlayingMusic());
    EXPECT_GE(music.FadeOutDurationLeft(), 0.0f);
    scene.Advance(2.0);
    EXPECT_FALSE(music.IsPlayingMusic());
}

}  // namespace
}  // namespace jorvel::test
