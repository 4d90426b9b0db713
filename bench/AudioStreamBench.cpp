// What the music costs: a frame of the game's sound with a music track and an ambience bed
// streaming through OpenAL Soft (mixed on a loopback device), against decoding one track whole.
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/audio/SoundFileStream.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Asset.h"

namespace {

using namespace jorvel;

// At 60 frames per second this makes 800 samples per channel for each engine step.
constexpr int Rate = 48000;

// Reads the process's resident memory from Linux's /proc, where the figure is in kB: "VmRSS:
// 204800 kB" gives 200. std::stod skips the blanks after the 6-character label and stops at the
// unit. Where the file is missing the result is 0.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void BM_StreamedMusicAndAmbienceFrame(benchmark::State& state) {
    Engine engine;
    auto loopback = OpenALBackend::OpenLoopback(Rate);
    if (!loopback) {
        state.SkipWithError("no loopback device");
        return;
    }
    // The move below gives the device to the audio system, so the benchmark keeps this reference
    // for rendering.
    OpenALBackend& device = *loopback;
    engine.FindSystem<Audio>()->ReplaceBackend(std::move(loopback));
    // Taken before the clips load, so the growth covers them and their playback but not the
    // engine's own start.
    const double before = ResidentMegabytes();
    for (const char* path : {"music/EvinnerligenA", "ambience/AmbienceMountain"}) {
        AudioSource& source = GameObject::Create(path).AddComponent<AudioSource>();
        source.SetClip(Assets::Load<AudioClip>(path));
        // Looping keeps both sources sounding however many iterations the library runs.
        source.loop = true;
        source.Play();
    }
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
        // Renders as much sound as the step simulated, 1/60 second, so mixing keeps pace with the
        // game.
        benchmark::DoNotOptimize(device.Render(Rate / 60));
    }
    state.counters["rss_growth_MB"] = ResidentMegabytes() - before;
}
BENCHMARK(BM_StreamedMusicAndAmbienceFrame)->Unit(benchmark::kMicrosecond);

void BM_DecodeOneTrackWhole(benchmark::State& state) {
    // Needed only to find the content folder; the track is decoded without the audio system.
    Engine engine;
    const std::string file = engine.contentDir() + "/music/EvinnerligenA.ogg";
    double megabytes = 0.0;
    for (auto _ : state) {
        std::string error;
        auto stream = SoundFileStream::Open(file, error);
        if (!stream) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto pcm = stream->ReadAll();
        megabytes = static_cast<double>(pcm.size() * sizeof(pcm[0])) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(pcm.data());
    }
    state.counters["decoded_MB"] = megabytes;
}
// Each iteration opens and decodes the whole file, so the count is fixed at 3 and not left to the
// library.
BENCHMARK(BM_DecodeOneTrackWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
