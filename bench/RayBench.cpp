// Ray queries on a 500-block level, as the landing search casts them: axis rays from block centres
// plus some random directions, on the plain level and on the flat view's level where every collider
// is stretched 250 units along the viewing axis. With Bullet available, the same boxes and rays go
// through its collision world as a yardstick.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#ifdef JORVEL_WITH_BULLET
#include <btBulletCollisionCommon.h>
#endif

namespace jorvel {
namespace {

constexpr int kBlocks = 500;
#ifndef RANDOMRAYS
// Can be set when compiling. These rays come on top of the 500 * 6 = 3000 axis rays.
#define RANDOMRAYS 1000
#endif
constexpr int kRegion = 12;
constexpr int kBlockLayer = 3;
// SetLayer takes the index 3, Raycast a bit mask: 1 << 3 = 8.
constexpr int kBlockMask = 1 << kBlockLayer;
// Longer than the whole level even when stretched, where a box reaches about 126 units either way
// from its centre.
constexpr float kRayLength = 1000.0f;

struct Box {
    Vector3 centre;
    Vector3 size;
};

// The direction must have length 1: the Bullet run multiplies it by kRayLength to get the end
// point.
struct RayCase {
    Vector3 origin;
    Vector3 direction;
};

struct Level {
    std::vector<Box> boxes;
    std::vector<RayCase> rays;
};

// Distinct cells of a 12x12x12 region; stretched: as the flat view sizes colliders for a camera
// looking along +z from 20 units in front of the region.
Level MakeLevel(bool stretched) {
    // The fixed seed gives the plain and the stretched level the same centres and rays, since
    // stretching draws no random numbers. Only the box sizes differ between them.
    std::mt19937 random(1234);
    std::vector<int> cells(kRegion * kRegion * kRegion);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) cells[i] = i;
    // Shuffling all 1728 cell numbers and taking the first 500 yields distinct cells without
    // testing for duplicates.
    std::shuffle(cells.begin(), cells.end(), random);
    Level level;
    Vector3 camera(kRegion / 2.0f, kRegion / 2.0f, -20.0f);
    for (int i = 0; i < kBlocks; ++i) {
        int c = cells[i];
        // Splits a cell number into base-12 digits: 500 = 3 * 144 + 5 * 12 + 8 becomes the centre
        // (8, 5, 3).
        Vector3 centre(static_cast<float>(c % kRegion), static_cast<float>(c / kRegion % kRegion),
                       static_cast<float>(c / (kRegion * kRegion)));
        Vector3 size = Vector3::one();
        if (stretched) {
            // The shrink grows with the distance from the camera. A box 20 units away loses
            // 0.0002, giving 0.9998 x 0.9998 x 250.9998, so boxes in neighbouring columns, one
            // unit apart, do not quite touch.
            float shrink = Vector3::Distance(camera, centre) * 0.00001f;
            size = Vector3(1 - shrink, 1 - shrink, 251 - shrink);
        }
        level.boxes.push_back({centre, size});
    }
    static const Vector3 axes[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Box& b : level.boxes)
        for (Vector3 axis : axes) level.rays.push_back({b.centre, axis});
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < RANDOMRAYS; ++i) {
        Vector3 direction(unit(random), unit(random), unit(random));
        // Goes round the boxes in order, so with 1000 random rays each centre is used twice.
        level.rays.push_back({level.boxes[i % kBlocks].centre, direction.normalized()});
    }
    return level;
}

// Built on first use and then shared, so our rays and Bullet's are the same and building the level
// stays out of the timed loops.
const Level& PlainLevel() {
    static const Level level = MakeLevel(false);
    return level;
}

const Level& StretchedLevel() {
    static const Level level = MakeLevel(true);
    return level;
}

// Puts one collider object per box into the current engine, so both callers construct an Engine
// first. The colliders come back in the order of level.boxes.
std::vector<BoxCollider*> Populate(const Level& level) {
    std::vector<BoxCollider*> colliders;
    for (const Box& b : level.boxes) {
        GameObject& object = GameObject::Create("Block");
        object.SetLayer(kBlockLayer);
        object.transform().SetPosition(b.centre);
        BoxCollider& collider = object.AddComponent<BoxCollider>();
        collider.SetSize(b.size);
        colliders.push_back(&collider);
    }
    return colliders;
}

void SetPerRay(benchmark::State& state, std::size_t raysPerIteration, long hits) {
    // kIsRate divides the total number of rays by the elapsed time and kInvert turns the result
    // over, giving seconds per ray. 4000 rays in each of 100 iterations taking 0.02 s make 20
    // million rays per second, or 5e-8 s each.
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(raysPerIteration) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["hits"] = static_cast<double>(hits);
}

void Ours(benchmark::State& state, const Level& level) {
    Engine engine;
    Populate(level);
    long hits = 0;
    for (auto _ : state) {
        // Starts again in each iteration, so the counter shows the hits of one pass and can be
        // compared with Bullet's.
        hits = 0;
        for (const RayCase& ray : level.rays) {
            RaycastHit hit;
            hits += Physics::Raycast(ray.origin, ray.direction, hit, kRayLength, kBlockMask);
            // Keeps the compiler from dropping a query whose result is not used otherwise.
            benchmark::DoNotOptimize(hit.distance);
        }
    }
    SetPerRay(state, level.rays.size(), hits);
}

// One block slides a little before each landing search of seven rays, so every search pays for
// bringing the tree up to date.
void OursWhileABlockMoves(benchmark::State& state, const Level& level) {
    Engine engine;
    std::vector<BoxCollider*> colliders = Populate(level);
    Transform& mover = colliders.front()->transform();
    Vector3 start = mover.position();
    long hits = 0;
    std::size_t next = 0;
    float offset = 0.0f;
    for (auto _ : state) {
        // Climbs in steps of 0.01 until it is past 0.5, then returns to 0, so the position changes
        // in each iteration. It is added to start, so the block does not drift away over a long
        // run.
        offset = offset > 0.5f ? 0.0f : offset + 0.01f;
        mover.SetPosition(start + Vector3(offset, 0, 0));
        for (int i = 0; i < 7; ++i) {
            const RayCase& ray = level.rays[next];
            // Carries on through the ray list from one iteration to the next, so the searches are
            // not seven repeated rays.
            next = (next + 1) % level.rays.size();
            RaycastHit hit;
            hits += Physics::Raycast(ray.origin, ray.direction, hit, kRayLength, kBlockMask);
            benchmark::DoNotOptimize(hit.distance);
        }
    }
    // One iteration casts seven rays. Here hits adds up over the whole run, where Ours reports a
    // single pass.
    SetPerRay(state, 7, hits);
}

void BM_Ours_Plain(benchmark::State& state) { Ours(state, PlainLevel()); }
void BM_Ours_Stretched(benchmark::State& state) { Ours(state, StretchedLevel()); }
void BM_Ours_PlainWhileABlockMoves(benchmark::State& state) { OursWhileABlockMoves(state, PlainLevel()); }
void BM_Ours_StretchedWhileABlockMoves(benchmark::State& state) { OursWhileABlockMoves(state, StretchedLevel()); }
BENCHMARK(BM_Ours_Plain);
BENCHMARK(BM_Ours_Stretched);
BENCHMARK(BM_Ours_PlainWhileABlockMoves);
BENCHMARK(BM_Ours_StretchedWhileABlockMoves);

#ifdef JORVEL_WITH_BULLET

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }

// Casts the same rays at the same boxes through a btCollisionWorld, with the setup outside the
// timed loop. The world stores plain pointers, so the two vectors own the shapes and objects and
// must keep them alive while rays are cast.
void Bullet(benchmark::State& state, const Level& level) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const Box& b : level.boxes) {
        // btBoxShape takes half extents, hence the 0.5.
        shapes.push_back(std::make_unique<btBoxShape>(ToBullet(b.size * 0.5f)));
        shapes.back()->setMargin(0.0f);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        btTransform transform;
        transform.setIdentity();
        transform.setOrigin(ToBullet(b.centre));
        object->setWorldTransform(transform);
        world.addCollisionObject(object.get());
        objects.push_back(std::move(object));
    }
    world.updateAabbs();
    long hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const RayCase& ray : level.rays) {
            btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + ray.direction * kRayLength);
            // The callback remembers the closest hit so far, so each ray needs a fresh one.
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            world.rayTest(from, to, result);
            hits += result.hasHit();
            benchmark::DoNotOptimize(result.m_closestHitFraction);
        }
    }
    // The vectors are declared after the world and so destroyed before it. Without this removal
    // the world's destructor would visit deleted objects.
    for (auto& object : objects) world.removeCollisionObject(object.get());
    SetPerRay(state, level.rays.size(), hits);
}

void BM_Bullet_Plain(benchmark::State& state) { Bullet(state, PlainLevel()); }
void BM_Bullet_Stretched(benchmark::State& state) { Bullet(state, StretchedLevel()); }
BENCHMARK(BM_Bullet_Plain);
BENCHMARK(BM_Bullet_Stretched);

#endif

// Keeps each benchmark's time per ray so the comparison can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Prints the usual table first, then stores each run's per_ray value under its full name,
    // where aggregates carry endings such as "_median". A later run with the same name replaces
    // the earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("per_ray");
            if (it != run.counters.end()) perRay[run.benchmark_name()] = it->second.value;
        }
    }
    std::map<std::string, double> perRay;
};

// Prints one comparison line for a variant. If either side is absent, as in a build without Bullet
// or when a filter leaves it out, nothing is printed.
void PrintRatio(const RatioReporter& reporter, const char* variant) {
    // With --benchmark_repetitions, compare the medians.
    auto find = [&](const std::string& name) {
        auto median = reporter.perRay.find(name + "_median");
        return median != reporter.perRay.end() ? median : reporter.perRay.find(name);
    };
    auto ours = find(std::string("BM_Ours_") + variant);
    auto bullet = find(std::string("BM_Bullet_") + variant);
    if (ours == reporter.perRay.end() || bullet == reporter.perRay.end()) return;
    // The stored times are in seconds, so 1e9 turns them into nanoseconds. 50 ns against Bullet's
    // 100 ns prints a ratio of 0.5000 and 2.0x faster.
    std::printf("%-10s ours %8.1f ns/ray, Bullet %8.1f ns/ray: ours / Bullet = %.4f (%.1fx faster)\n", variant,
                ours->second * 1e9, bullet->second * 1e9, ours->second / bullet->second, bullet->second / ours->second);
}

}  // namespace
}  // namespace jorvel

// Written out instead of using BENCHMARK_MAIN because the reporter must still be at hand after the
// run, when the ratios are printed from what it stored.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever is left is a mistake and
    // ends the run before any measuring.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    jorvel::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    jorvel::PrintRatio(reporter, "Plain");
    jorvel::PrintRatio(reporter, "Stretched");
    benchmark::Shutdown();
    return 0;
}
