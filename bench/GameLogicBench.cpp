// One frame of game logic on a level of 500 blocks while the player slides back and forth: the
// player's landing searches (seven per fixed step in flight), the mover's in-flight search, bounces,
// block animations and the engine's frame around them.
#include <benchmark/benchmark.h>

#include "bench/BenchLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Moveable.h"

namespace jorvel {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// With the render system gathering its frame (for the null backend), as a window would; headless: as
// the runner does, without it.
void Frames(benchmark::State& state, bool buildsFrames) {
    Log::Sink quiet = Log::SetSink([](Log::Level, std::string_view) {});
    Engine engine;
    RenderSystem::Current()->buildsFrames = buildsFrames;
    PlayerMovementManager& player = bench::BuildFloorLevel();
    engine.Step(kFrame);
    Vector3 direction = Vector3::right();
    double movingFrames = 0;
    for (auto _ : state) {
        if (!player.Moveable()->IsCurrentlyMoving()) {
            direction = -direction;
            player.ChangeDirection(direction);
            player.MoveToCurrentPotentialLandable();
        }
        engine.Step(kFrame);
        if (player.Moveable()->IsCurrentlyMoving()) ++movingFrames;
    }
    state.counters["moving"] = benchmark::Counter(movingFrames / static_cast<double>(state.iterations()));
    Log::SetSink(quiet);
}

void GameLogicFrame(benchmark::State& state) { Frames(state, true); }
void GameLogicFrameHeadless(benchmark::State& state) { Frames(state, false); }

BENCHMARK(GameLogicFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(GameLogicFrameHeadless)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace jorvel

BENCHMARK_MAIN();
