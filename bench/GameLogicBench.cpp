// One frame of game logic on a level of 500 blocks while the player slides back and forth: the
// player's landing searches (seven per fixed step in flight), the mover's in-flight search, bounces,
// block animations and the engine's frame around them.
#include <benchmark/benchmark.h>

#include "bench/BenchLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Prefab.h"
#include "game/blocks/DoorBlock.h"
#include "game/blocks/ProximityKeyBlock.h"
#include "game/core/Moveable.h"

namespace jorvel {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using bench::Place;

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

// A 20 x 20 floor under ten waterfalls of ten cells each; a dozen doors, each opened by a proximity key,
// half of which have a block beside them. The player slides through all ten columns and back.
PlayerMovementManager& BuildWaterLevel() {
    constexpr int kSide = 20;
    ActivationBatch batch;
    Place("LevelSystems", {});
    Place("CameraRig", {kSide / 2.0f, 0.5f, kSide / 2.0f});
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z) Place("Block", {float(x), -1, float(z)});
    constexpr float lane = 15;
    Place("Block", {-1, 0, lane});
    Place("Block", {float(kSide), 0, lane});
    for (int i = 0; i < 10; ++i) Place("Waterfall", {float(1 + 2 * i), 9, lane});
    for (int i = 0; i < 12; ++i) {
        const float x = float(i + 4);
        GameObject& key = Instantiate(*Assets::Load<Prefab>("prefabs/ProximityKeyBlock"), Vector3{x, 0, 4},
                                      Quaternion::identity());
        if (i % 2 == 0) Place("Block", {x, 1, 4});
        GameObject& door =
            Instantiate(*Assets::Load<Prefab>("prefabs/DoorBlock"), Vector3{x, 0, 7}, Quaternion::identity());
        door.GetComponent<DoorBlock>()->_blocksToOpenDoor.emplace_back(*key.GetComponent<ProximityKeyBlock>());
    }
    GameObject& player =
        Instantiate(*Assets::Load<Prefab>("prefabs/Player"), Vector3{0, 0, lane}, Quaternion::identity());
    return *player.GetComponent<PlayerMovementManager>();
}

void WaterfallsDoorsAndKeysFrame(benchmark::State& state) {
    Log::Sink quiet = Log::SetSink([](Log::Level, std::string_view) {});
    Engine engine;
    PlayerMovementManager& player = BuildWaterLevel();
    engine.Step(kFrame);
    Vector3 direction = Vector3::left();
    for (auto _ : state) {
        if (!player.Moveable()->IsCurrentlyMoving()) {
            direction = -direction;
            player.ChangeDirection(direction);
            player.MoveToCurrentPotentialLandable();
        }
        engine.Step(kFrame);
    }
    Log::SetSink(quiet);
}

BENCHMARK(WaterfallsDoorsAndKeysFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace jorvel

BENCHMARK_MAIN();
