// Ray queries as the game casts them, against Bullet's collision world as a yardstick when it is
// installed. Every case runs frame by frame: a frame casts a few rays, and in the Moving variants one
// block moves first (Bullet then updates that block's box with updateSingleAabb, as a game on it
// would). Cases:
// - Plain, Stretched: 500 blocks in a 12^3 cloud, axis rays from block centres plus random
//   directions; Stretched is the flat view's level, every collider 250 units deep.
// - Landing500, Landing5000: a floor level (a floor, a ring wall on it, partly filled layers below);
//   the six axis rays of the landing search from a block on the floor, up to the level's extent; the
//   moving block is the player sliding across the floor.
// - Camera500, Camera5000: the same levels seen by a camera above them; rays from the camera
//   through points on the level against the touch-target layer, which holds the players' targets;
//   the moving block is the player carrying its target.
// After the table, each case's time per ray is compared with Bullet's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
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

#ifndef RANDOMRAYS
#define RANDOMRAYS 1000
#endif
constexpr int kBlockLayer = 3;
constexpr int kTouchLayer = 9;
constexpr int kBlockMask = 1 << kBlockLayer;
constexpr int kTouchMask = 1 << kTouchLayer;
constexpr float kCameraRayLength = 500.0f;

struct Box {
    Vector3 centre;
    Vector3 size;
    int layer = kBlockLayer;
    // Moves with the moving block (the player's touch target).
    bool carried = false;
};

struct RayCase {
    Vector3 origin;
    Vector3 direction;
    float length;
    int mask;
};

struct Level {
    std::vector<Box> boxes;
    std::vector<RayCase> rays;
    int raysPerFrame = 0;
    int mover = 0;
    // The moving block slides back and forth along x from its start by up to this much.
    float moverTravel = 0.5f;
};

const Vector3 kAxes[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// 500 distinct cells of a 12x12x12 region; stretched: as the flat view sizes colliders for a camera
// looking along +z from 20 units in front of the region.
Level MakeCloud(bool stretched) {
    constexpr int kBlocks = 500, kRegion = 12;
    std::mt19937 random(1234);
    std::vector<int> cells(kRegion * kRegion * kRegion);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) cells[i] = i;
    std::shuffle(cells.begin(), cells.end(), random);
    Level level;
    Vector3 camera(kRegion / 2.0f, kRegion / 2.0f, -20.0f);
    for (int i = 0; i < kBlocks; ++i) {
        int c = cells[i];
        Vector3 centre(static_cast<float>(c % kRegion), static_cast<float>(c / kRegion % kRegion),
                       static_cast<float>(c / (kRegion * kRegion)));
        Vector3 size = Vector3::one();
        if (stretched) {
            float shrink = Vector3::Distance(camera, centre) * 0.00001f;
            size = Vector3(1 - shrink, 1 - shrink, 251 - shrink);
        }
        level.boxes.push_back({centre, size});
    }
    for (const Box& b : level.boxes)
        for (Vector3 axis : kAxes) level.rays.push_back({b.centre, axis, 1000.0f, kBlockMask});
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < RANDOMRAYS; ++i) {
        Vector3 direction(unit(random), unit(random), unit(random));
        level.rays.push_back({level.boxes[i % kBlocks].centre, direction.normalized(), 1000.0f, kBlockMask});
    }
    level.raysPerFrame = 7;
    return level;
}

// A floor of side x side blocks at y = 0, a ring wall on its edge at y = 1, and layers below the
// floor filled at random, half full, until the level has `blocks` blocks. Two players stand on the
// floor, each a block with its touch target; the first slides across the floor.
struct FloorLevel {
    Level level;
    int side = 0;
    std::vector<Vector3> standing;  // free places on the floor, where a block may stand
};

FloorLevel MakeFloor(int blocks) {
    FloorLevel floor;
    std::mt19937 random(99);
    int side = 1;
    while ((side + 1) * (side + 1) <= blocks * 6 / 10) ++side;
    floor.side = side;
    std::vector<Box>& boxes = floor.level.boxes;
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) boxes.push_back({Vector3(float(x), 0, float(z)), Vector3::one()});
    for (int i = 0; i < side - 1; ++i) {
        boxes.push_back({Vector3(float(i), 1, 0), Vector3::one()});
        boxes.push_back({Vector3(float(side - 1), 1, float(i)), Vector3::one()});
        boxes.push_back({Vector3(float(i + 1), 1, float(side - 1)), Vector3::one()});
        boxes.push_back({Vector3(0, 1, float(i + 1)), Vector3::one()});
    }
    std::bernoulli_distribution half(0.5);
    for (int y = -1; static_cast<int>(boxes.size()) < blocks - 2; --y)
        for (int x = 0; x < side && static_cast<int>(boxes.size()) < blocks - 2; ++x)
            for (int z = 0; z < side && static_cast<int>(boxes.size()) < blocks - 2; ++z)
                if (half(random)) boxes.push_back({Vector3(float(x), float(y), float(z)), Vector3::one()});
    for (int x = 1; x < side - 1; ++x)
        for (int z = 1; z < side - 1; ++z) floor.standing.push_back(Vector3(float(x), 1, float(z)));
    std::shuffle(floor.standing.begin(), floor.standing.end(), random);
    // The players: the first one moves.
    for (int p = 0; p < 2; ++p) {
        Vector3 at = floor.standing[p];
        if (p == 0) floor.level.mover = static_cast<int>(boxes.size());
        boxes.push_back({at, Vector3::one()});
        boxes.push_back({at, Vector3::one(), kTouchLayer, p == 0});
    }
    floor.level.moverTravel = static_cast<float>(side) * 0.5f;
    return floor;
}

Level MakeLanding(int blocks) {
    FloorLevel floor = MakeFloor(blocks);
    float extent = static_cast<float>(floor.side) * 1.8f;
    for (std::size_t i = 2; i < floor.standing.size(); ++i)
        for (Vector3 axis : kAxes) floor.level.rays.push_back({floor.standing[i], axis, extent, kBlockMask});
    floor.level.raysPerFrame = 6;
    return floor.level;
}

Level MakeCamera(int blocks) {
    FloorLevel floor = MakeFloor(blocks);
    std::mt19937 random(5);
    float side = static_cast<float>(floor.side);
    Vector3 camera(side * 0.5f, side * 0.9f, -side * 0.6f);
    std::uniform_real_distribution<float> across(-1.0f, side);
    for (int i = 0; i < 4000; ++i) {
        // Every fourth touch lands on a player, the others anywhere on the level.
        Vector3 target = i % 4 == 0 ? floor.standing[i % 8 == 0 ? 0 : 1] : Vector3(across(random), 1, across(random));
        floor.level.rays.push_back({camera, (target - camera).normalized(), kCameraRayLength, kTouchMask});
    }
    floor.level.raysPerFrame = 1;
    return floor.level;
}

const Level& Cloud() {
    static const Level level = MakeCloud(false);
    return level;
}
const Level& StretchedCloud() {
    static const Level level = MakeCloud(true);
    return level;
}
const Level& Landing500() {
    static const Level level = MakeLanding(500);
    return level;
}
const Level& Landing5000() {
    static const Level level = MakeLanding(5000);
    return level;
}
const Level& Camera500() {
    static const Level level = MakeCamera(500);
    return level;
}
const Level& Camera5000() {
    static const Level level = MakeCamera(5000);
    return level;
}

// The moving block's offset along x in a frame: out by `travel` in 100 frames, and back.
float Offset(long frame, float travel) {
    float t = static_cast<float>(frame % 200) * 0.01f * travel;
    return t <= travel ? t : 2.0f * travel - t;
}

void SetPerRay(benchmark::State& state, std::size_t raysPerIteration, long hits) {
    // kIsRate divides the total number of rays by the elapsed time and kInvert turns the result
    // over, giving seconds per ray. 4000 rays in each of 100 iterations taking 0.02 s make 20
    // million rays per second, or 5e-8 s each.
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(raysPerIteration) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["hits"] = static_cast<double>(hits);
}

void Ours(benchmark::State& state, const Level& level, bool moving) {
    Engine engine;
    Transform* mover = nullptr;
    for (std::size_t i = 0; i < level.boxes.size(); ++i) {
        const Box& b = level.boxes[i];
        GameObject& object = GameObject::Create("Block");
        object.SetLayer(b.layer);
        object.transform().SetPosition(b.centre);
        object.AddComponent<BoxCollider>().SetSize(b.size);
        if (static_cast<int>(i) == level.mover) mover = &object.transform();
        if (b.carried) object.transform().SetParent(mover);
    }
    Vector3 start = mover->position();
    long hits = 0, frame = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        if (moving) mover->SetPosition(start + Vector3(Offset(frame++, level.moverTravel), 0, 0));
        for (int i = 0; i < level.raysPerFrame; ++i) {
            const RayCase& ray = level.rays[next];
            next = next + 1 == level.rays.size() ? 0 : next + 1;
            RaycastHit hit;
            hits += Physics::Raycast(ray.origin, ray.direction, hit, ray.length, ray.mask);
            benchmark::DoNotOptimize(hit.distance);
        }
    }
    SetPerRay(state, static_cast<std::size_t>(level.raysPerFrame), hits);
}

#ifdef JORVEL_WITH_BULLET

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }

// Bullet's collision world over the same boxes, each in the collision filter group of its layer.
void Bullet(benchmark::State& state, const Level& level, bool moving) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> moved;
    std::vector<Vector3> movedStart;
    for (std::size_t i = 0; i < level.boxes.size(); ++i) {
        const Box& b = level.boxes[i];
        shapes.push_back(std::make_unique<btBoxShape>(ToBullet(b.size * 0.5f)));
        shapes.back()->setMargin(0.0f);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        btTransform transform;
        transform.setIdentity();
        transform.setOrigin(ToBullet(b.centre));
        object->setWorldTransform(transform);
        world.addCollisionObject(object.get(), 1 << b.layer, -1);
        if (static_cast<int>(i) == level.mover || b.carried) {
            moved.push_back(object.get());
            movedStart.push_back(b.centre);
        }
        objects.push_back(std::move(object));
    }
    world.updateAabbs();
    long hits = 0, frame = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        if (moving) {
            float offset = Offset(frame++, level.moverTravel);
            for (std::size_t m = 0; m < moved.size(); ++m) {
                btTransform transform;
                transform.setIdentity();
                transform.setOrigin(ToBullet(movedStart[m] + Vector3(offset, 0, 0)));
                moved[m]->setWorldTransform(transform);
                world.updateSingleAabb(moved[m]);
            }
        }
        for (int i = 0; i < level.raysPerFrame; ++i) {
            const RayCase& ray = level.rays[next];
            next = next + 1 == level.rays.size() ? 0 : next + 1;
            btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + ray.direction * ray.length);
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            result.m_collisionFilterMask = ray.mask;
            world.rayTest(from, to, result);
            hits += result.hasHit();
            benchmark::DoNotOptimize(result.m_closestHitFraction);
        }
    }
    for (auto& object : objects) world.removeCollisionObject(object.get());
    SetPerRay(state, static_cast<std::size_t>(level.raysPerFrame), hits);
}

#endif

struct Case {
    const char* name;
    const Level& (*level)();
};

const Case kCases[] = {{"Plain", Cloud},           {"Stretched", StretchedCloud}, {"Landing500", Landing500},
                       {"Landing5000", Landing5000}, {"Camera500", Camera500},      {"Camera5000", Camera5000}};

void RegisterAll() {
    for (const Case& c : kCases)
        for (bool moving : {false, true}) {
            std::string suffix = std::string(c.name) + (moving ? "_Moving" : "_Static");
            auto level = c.level;
            benchmark::RegisterBenchmark(("BM_Ours_" + suffix).c_str(),
                                         [level, moving](benchmark::State& s) { Ours(s, level(), moving); });
#ifdef JORVEL_WITH_BULLET
            benchmark::RegisterBenchmark(("BM_Bullet_" + suffix).c_str(),
                                         [level, moving](benchmark::State& s) { Bullet(s, level(), moving); });
#endif
        }
}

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

void PrintRatio(const RatioReporter& reporter, const std::string& variant) {
    // With --benchmark_repetitions, compare the medians.
    auto find = [&](const std::string& name) {
        auto median = reporter.perRay.find(name + "_median");
        return median != reporter.perRay.end() ? median : reporter.perRay.find(name);
    };
    auto ours = find("BM_Ours_" + variant);
    auto bullet = find("BM_Bullet_" + variant);
    if (ours == reporter.perRay.end() || bullet == reporter.perRay.end()) return;
    std::printf("%-20s ours %8.1f ns/ray, Bullet %8.1f ns/ray: ours / Bullet = %.4f (%.1fx faster)\n", variant.c_str(),
                ours->second * 1e9, bullet->second * 1e9, ours->second / bullet->second, bullet->second / ours->second);
}

}  // namespace
}  // namespace jorvel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    jorvel::RegisterAll();
    jorvel::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const jorvel::Case& c : jorvel::kCases)
        for (const char* variant : {"_Static", "_Moving"}) jorvel::PrintRatio(reporter, std::string(c.name) + variant);
    benchmark::Shutdown();
    return 0;
}
