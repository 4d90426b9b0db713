// The solver on every shipped level: the whole search through the real game logic, and the proof
// replay of each solution. The goal is all levels within 10 s on one core.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "tools/solver/LevelSolver.h"
#include "tools/solver/SolverCatalogue.h"

namespace jorvel {
namespace {

void SolveEveryShippedLevel(benchmark::State& state) {
    Log::Sink quiet = Log::SetSink([](Log::Level, std::string_view) {});
    std::size_t states = 0;
    for (auto _ : state) {
        states = 0;
        for (const SolverCatalogue::Entry& level : SolverCatalogue::Levels())
            states += LevelSolver(level.scene, 0.1).Solve().states;
    }
    state.counters["states"] = benchmark::Counter(static_cast<double>(states));
    Log::SetSink(quiet);
}

BENCHMARK(SolveEveryShippedLevel)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace jorvel

BENCHMARK_MAIN();
