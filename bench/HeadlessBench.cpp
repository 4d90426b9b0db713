// The headless runner replaying moves, as the solver and CI do: on the 500-block level the same
// back-and-forth script once with `settle` after every move and once with as many fixed `frames`,
// in simulated seconds per wall second; on the shipped showcase, moves per wall second with `settle`.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "bench/BenchLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/RenderSystem.h"

namespace jorvel {
namespace {

constexpr int kMoves = 100;

std::string Script(const char* const* moves, int count, const std::string& wait) {
    std::string script;
    for (int i = 0; i < kMoves; ++i) script += std::string("action ") + moves[i % count] + "\naction Move\n" + wait + "\n";
    return script;
}

// Runs the script as the runner does after its first frame; returns the frames it stepped.
long long Replay(Engine& engine, const std::string& script) {
    CommandLine options;
    options.headless = true;
    long long before = engine.time().frameCount;
    std::istringstream in(script);
    HeadlessRunner(options).RunScript(engine, in);
    return engine.time().frameCount - before;
}

void StartLikeTheRunner(Engine& engine) {
    RenderSystem::Current()->buildsFrames = false;
    engine.Step(1.0 / 60.0);
}

const char* const kLane[] = {"Right", "Left"};

// Frames a settled move takes on the 500-block level, measured once, so that the fixed-frames
// script simulates the same time.
long long FramesPerSettledMove() {
    static const long long frames = [] {
        Engine engine;
        bench::BuildFloorLevel();
        StartLikeTheRunner(engine);
        return Replay(engine, Script(kLane, 2, "settle")) / kMoves;
    }();
    return frames;
}

void Level(benchmark::State& state, bool settle) {
    Log::Sink quiet = Log::SetSink([](Log::Level, std::string_view) {});
    long long perMove = FramesPerSettledMove();
    std::string script = Script(kLane, 2, settle ? "settle" : "frames " + std::to_string(perMove));
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            bench::BuildFloorLevel();
            StartLikeTheRunner(engine);
            state.ResumeTiming();
            frames += Replay(engine, script);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
    state.counters["moves_per_s"] = benchmark::Counter(static_cast<double>(kMoves * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames_per_move"] = static_cast<double>(perMove);
    Log::SetSink(quiet);
}

void BM_Level500_Settle(benchmark::State& state) { Level(state, true); }
void BM_Level500_FixedFrames(benchmark::State& state) { Level(state, false); }

// Around the showcase's pushable and breakable blocks; undo keeps the level from running out of moves.
void BM_Showcase_Settle(benchmark::State& state) {
    Log::Sink quiet = Log::SetSink([](Log::Level, std::string_view) {});
    const char* const moves[] = {"Right", "Forward", "Left", "Back", "Forward", "Right", "Back", "Left"};
    std::string script;
    for (int i = 0; i < kMoves; ++i)
        script += i % 5 == 4 ? std::string("action Undo\nsettle\n") : std::string("action ") + moves[i % 8] + "\naction Move\nsettle\n";
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            engine.scenes().LoadNow("Showcase");
            StartLikeTheRunner(engine);
            state.ResumeTiming();
            frames += Replay(engine, script);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["moves_per_s"] = benchmark::Counter(static_cast<double>(kMoves * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames_per_move"] = static_cast<double>(frames) / static_cast<double>(kMoves * state.iterations());
    Log::SetSink(quiet);
}

BENCHMARK(BM_Level500_Settle)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Level500_FixedFrames)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Showcase_Settle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace jorvel

BENCHMARK_MAIN();
