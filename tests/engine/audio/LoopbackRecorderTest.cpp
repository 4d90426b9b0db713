/*
 * Runs an engine for one second of fixed frames while a recorder captures its sound, writes the
 * capture to a wave file and reads that back with libsndfile. Each frame steps the engine first
 * and then captures the same span of time, which keeps sound and frames in step. The check is on
 * loudness: the tone must be heard where it plays, and silence must follow it.
 */
#include "engine/audio/LoopbackRecorder.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/TestClips.h"

namespace jorvel {
namespace {

// What a run plays, in step with its frames, written to a file that can be listened to.
TEST(LoopbackRecorder, RecordsTheRunsSoundFrameByFrameIntoAWaveFile) {
    Engine engine;
    // Attach yields null when no loopback device can be had, so the recorder is tested before
    // anything is played.
    auto recorder = LoopbackRecorder::Attach(*engine.FindSystem<Audio>());
    if (!recorder) GTEST_SKIP() << "OpenAL Soft loopback device unavailable";
    AudioSource& source = GameObject::Create("Tone").AddComponent<AudioSource>();
    source.SetClip(test::SineClip(0.5f, 440.0f, LoopbackRecorder::Frequency));
    source.Play();
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step(1.0 / 60.0);
        // The span must match the step above; 60 captures of 1/60 s add up to the one second
        // expected below.
        recorder->Capture(1.0 / 60.0);
    }
    EXPECT_NEAR(recorder->recordedSeconds(), 1.0, 1e-4);

    const auto file = std::filesystem::temp_directory_path() / ("jorvel-record-" + std::to_string(getpid()) + ".wav");
    std::string error;
    ASSERT_TRUE(recorder->Write(file, error)) << error;
    SF_INFO info{};
    SNDFILE* handle = sf_open(file.c_str(), SFM_READ, &info);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.frames, LoopbackRecorder::Frequency);
    // info.frames counts per channel, so stereo needs twice as many floats.
    std::vector<float> samples(static_cast<std::size_t>(info.frames * 2));
    sf_readf_float(handle, samples.data(), info.frames);
    sf_close(handle);
    std::filesystem::remove(file);

    // Root mean square over a range given in frames; both bounds are doubled to index the
    // interleaved stereo samples.
    const auto loudness = [&](std::size_t from, std::size_t to) {
        double sum = 0.0;
        for (std::size_t i = from * 2; i < to * 2; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        return std::sqrt(sum / static_cast<double>((to - from) * 2));
    };
    // At 48000 frames a second this is 0.1 to 0.4 s, well inside the half-second tone. The next
    // range, 0.6 to 1 s, begins clear of its end.
    EXPECT_GT(loudness(4800, 19200), 0.05) << "the tone in the first half second";
    EXPECT_LT(loudness(28800, 48000), 1e-4) << "silence once it ended";
    EXPECT_FALSE(recorder->Write("/nonexistent/folder/out.wav", error));
}

}  // namespace
}  // namespace jorvel
