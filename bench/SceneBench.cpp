// Loading and clearing large levels: N blocks instantiated as a scene load does (in one activation
// batch), with the camera rig placed after the blocks or missing, then the scene cleared as a reset or
// an unload does. Both should grow linearly with N.
#include <benchmark/benchmark.h>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Prefab.h"

namespace jorvel {
namespace {

void PlaceBlocks(int count, bool withRig) {
    ActivationBatch batch;
    const Prefab& block = *Assets::Load<Prefab>("prefabs/Block");
    int side = 1;
    while (side * side < count) ++side;
    for (int i = 0; i < count; ++i)
        Instantiate(block, Vector3(float(i % side), 0.0f, float(i / side)), Quaternion::identity());
    if (withRig) Instantiate(*Assets::Load<Prefab>("prefabs/CameraRig"), Vector3(), Quaternion::identity());
}

void Load(benchmark::State& state, bool withRig) {
    Log::Sink quiet = Log::SetSink([](Log::Level, std::string_view) {});
    Engine engine;
    for (auto _ : state) {
        PlaceBlocks(static_cast<int>(state.range(0)), withRig);
        state.PauseTiming();
        engine.scenes().active().Clear();
        state.ResumeTiming();
    }
    Log::SetSink(quiet);
}

void BM_LoadWithRigLast(benchmark::State& state) { Load(state, true); }
void BM_LoadWithoutRig(benchmark::State& state) { Load(state, false); }

void BM_Clear(benchmark::State& state) {
    Log::Sink quiet = Log::SetSink([](Log::Level, std::string_view) {});
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        PlaceBlocks(static_cast<int>(state.range(0)), true);
        engine.Step(1.0 / 60.0);
        state.ResumeTiming();
        engine.scenes().active().Clear();
    }
    Log::SetSink(quiet);
}

BENCHMARK(BM_LoadWithRigLast)->Arg(2000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadWithoutRig)->Arg(2000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Clear)->Arg(2000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace jorvel

BENCHMARK_MAIN();
