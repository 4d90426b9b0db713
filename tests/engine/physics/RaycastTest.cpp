/*
 * Checks what physics raycasts report in scenes simple enough to work out by hand, and in random
 * scenes against a plain search through all colliders. Block creates a named box and Struck
 * reduces a ray to the name of what it hit, so most expectations read as a ray and a name. Moves,
 * resizes, layer changes and disabling must count at the very next query, with no frame between;
 * destruction waits for a Step. Whether queries hit triggers is a setting of Physics as a whole,
 * so tests that change it set it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace jorvel::test {
namespace {

constexpr int kBlockLayer = 3;
// Bit n of a mask selects layer n, so layer 3 gives 1 << 3 = 8.
constexpr int kBlockMask = 1 << kBlockLayer;

// The box is centred on the position, so a default block at x = 2 has its faces at 1.5 and 2.5.
// Many distances below rest on this half unit.
BoxCollider& Block(Vector3 position, std::string name = "Block", Vector3 size = Vector3::one(), int layer = kBlockLayer) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetLayer(layer);
    object.transform().SetPosition(position);
    BoxCollider& collider = object.AddComponent<BoxCollider>();
    collider.SetSize(size);
    return collider;
}

// Returns the name of the nearest object struck, or "none" for a miss, so no block in these scenes
// may bear that name.
std::string Struck(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, int mask = Physics::AllLayers) {
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, hit, maxDistance, mask)) return "none";
    return hit.collider->name();
}

TEST(Raycast, ReportsTheNearestColliderWithPointNormalAndDistance) {
    Engine engine;
    Block({4, 0, 0}, "far");
    Block({2, 0, 0}, "near");
    RaycastHit hit;
    // The direction has length 3, yet distance is in world units: 2 - 0.5 = 1.5. Counted in
    // multiples of the direction it would be 0.5. The far block was created first, so creation
    // order cannot produce the right answer.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {3, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_EQ(hit.point, Vector3(1.5f, 0, 0));
    EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
    EXPECT_EQ(&hit.transform(), &hit.collider->transform());

    ASSERT_TRUE(Physics::Raycast({2, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_EQ(hit.normal, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
}

TEST(Raycast, CollidersContainingTheOriginAreNeverReported) {
    Engine engine;
    Block({0, 0, 0}, "own");
    Block({1, 0, 0}, "neighbour");
    // Reaches 4.5 each way and so contains the two blocks before it, while "beyond" begins at 5.5,
    // outside it.
    Block({0, 0, 0}, "big", {9, 9, 9});
    Block({6, 0, 0}, "beyond");
    // From a block's centre its own collider and the big one around it are ignored.
    EXPECT_EQ(Struck({0, 0, 0}, {1, 0, 0}), "neighbour");
    // The ray leaves both boxes around it on this side, and leaving a box is not a hit.
    EXPECT_EQ(Struck({0, 0, 0}, {-1, 0, 0}), "none");
    // Faces count as inside: a ray starting on the neighbour's face skips it.
    EXPECT_EQ(Struck({0.5f, 0, 0}, {1, 0, 0}), "beyond");
    // From outside the big box, it is the first thing struck.
    EXPECT_EQ(Struck({-10, 0, 0}, {1, 0, 0}), "big");
}

TEST(Raycast, OnlyEnabledCollidersOfActiveObjectsOnTheMaskCount) {
    Engine engine;
    BoxCollider& block = Block({2, 0, 0}, "block");
    Block({4, 0, 0}, "behind");
    GameObject& parent = GameObject::Create("parent");
    // Reparenting keeps the world position, so the block stays at x = 2 in front of "behind".
    block.transform().SetParent(&parent.transform());

    // Each case changes the scene, casts one ray and reverts the change, so the cases do not
    // depend on each other's order. An undo has to restore exactly what its apply altered.
    // Expecting "behind" rather than "none" also shows that the ray passes through the block left
    // out.
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::function<void()> undo;
        int mask;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"nothing", [] {}, [] {}, kBlockMask, "block"},
        {"other mask", [] {}, [] {}, 1 << 7, "none"},
        {"combined mask", [] {}, [] {}, kBlockMask | 1 << 7, "block"},
        {"collider disabled", [&] { block.SetEnabled(false); }, [&] { block.SetEnabled(true); }, kBlockMask, "behind"},
        {"object inactive", [&] { block.gameObject().SetActive(false); }, [&] { block.gameObject().SetActive(true); },
         kBlockMask, "behind"},
        {"parent inactive", [&] { parent.SetActive(false); }, [&] { parent.SetActive(true); }, kBlockMask, "behind"},
        {"moved to another layer", [&] { block.gameObject().SetLayer(7); },
         [&] { block.gameObject().SetLayer(kBlockLayer); }, kBlockMask, "behind"},
        {"trigger", [&] { block.SetIsTrigger(true); }, [&] { block.SetIsTrigger(false); }, kBlockMask, "block"},
        {"trigger while triggers are not hit",
         [&] {
             block.SetIsTrigger(true);
             Physics::SetQueriesHitTriggers(false);
         },
         [&] {
             block.SetIsTrigger(false);
             Physics::SetQueriesHitTriggers(true);
         },
         kBlockMask, "behind"},
    };
    for (const Case& c : cases) {
        c.apply();
        // An EXPECT lets the loop go on after a failure, so the undo still runs and later cases
        // start from the intact scene.
        EXPECT_EQ(Struck({0, 0, 0}, {1, 0, 0}, Mathf::Infinity, c.mask), c.expected) << c.change;
        c.undo();
    }
}

TEST(Raycast, MaxDistanceReachesExactlyToTheFace) {
    Engine engine;
    Block({2, 0, 0}, "block");
    // The face lies at 2 - 0.5 = 1.5, and a limit equal to that distance still reaches it.
    EXPECT_EQ(Struck({0, 0, 0}, {1, 0, 0}, 1.5f), "block");
    EXPECT_EQ(Struck({0, 0, 0}, {1, 0, 0}, 1.49f), "none");
    // A ray without a direction strikes nothing.
    EXPECT_EQ(Struck({0, 0, 0}, {0, 0, 0}), "none");
}

TEST(Raycast, SeesMovesResizesAndDestructionAtTheNextQuery) {
    Engine engine;
    BoxCollider& block = Block({2, 0, 0}, "block");
    GameObject& carrier = GameObject::Create("carrier");
    BoxCollider& carried = Block({0, 3, 0}, "carried");
    carried.transform().SetParent(&carrier.transform());
    EXPECT_EQ(Struck({0, 0, 0}, {1, 0, 0}), "block");

    block.transform().SetPosition({0, 0, 5});
    EXPECT_EQ(Struck({0, 0, 0}, {1, 0, 0}), "none");
    EXPECT_EQ(Struck({0, 0, 0}, {0, 0, 1}), "block");

    // Moving a parent moves its children's colliders.
    carrier.transform().SetPosition({3, -3, 0});
    EXPECT_EQ(Struck({0, 0, 0}, {1, 0, 0}), "carried");

    // Centred on z = 5 with length 20, the block now spans z = -5 to 15, so a ray from -20 meets
    // it after 15.
    block.SetSize({1, 1, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -20}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 15.0f);

    // The Ref does not keep the collider alive. It is taken before the destruction and must turn
    // false once the Step has carried that out.
    Ref<Collider> kept = hit.collider;
    Object::Destroy(block.gameObject());
    EXPECT_EQ(Struck({0, 0, -20}, {0, 0, 1}), "block") << "destruction is deferred to the end of the frame";
    engine.Step(0.02);
    EXPECT_EQ(Struck({0, 0, -20}, {0, 0, 1}), "none");
    EXPECT_FALSE(kept) << "a kept hit reads as null once its collider is gone";
}

TEST(Raycast, RotatedAndScaledCollidersUseTheirWorldBox) {
    Engine engine;
    BoxCollider& block = Block({0, 0, 0}, "long", {1, 1, 4});
    block.SetCenter({0, 0, 1});
    block.transform().SetEulerAngles({0, 90, 0});
    block.transform().SetLocalScale({2, 1, 1});
    // Local z (length 4, centre shifted by 1) now runs along world x; local x (scaled by 2) along z.
    RaycastHit hit;
    // The box spans x = 1 - 2 to 1 + 2, that is -1 to 3, and 10 - 3 = 7. If the shifted centre
    // were ignored the distance would be 8.
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    // The local width 1 doubled to 2 gives z = -1 to 1, so the ray meets the box after 9.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
}

TEST(Raycast, StretchedCollidersOfTheFlatViewStrikeThroughDepth) {
    Engine engine;
    Vector3 camera(0, 0, -20);
    // Colliders stretched along the viewing axis z, each shrunk by its distance to the camera.
    auto flat = [&](Vector3 position, const char* name) {
        // The shrinking decides which of two blocks in one column is struck first. At (1, 0, -3)
        // the camera distance is about 17.03 and the left face lies near 0.500085; at (1, 0, 5) it
        // is about 25.02 and the face lies near 0.500125. The block nearer the camera wins by some
        // 0.00004, so distances must not be rounded more coarsely than that.
        float shrink = Vector3::Distance(camera, position) * 0.00001f;
        return &Block(position, name, {1 - shrink, 1 - shrink, 251 - shrink});
    };
    flat({0, 0, 7}, "same cell on screen");
    flat({1, 0, 5}, "right, far");
    flat({1, 0, -3}, "right, near");
    flat({0, 3, 40}, "above, deep");
    EXPECT_EQ(Struck({0, 0, 0}, {1, 0, 0}, Mathf::Infinity, kBlockMask), "right, near");
    EXPECT_EQ(Struck({0, 0, 0}, {0, 1, 0}, Mathf::Infinity, kBlockMask), "above, deep");
    // Nothing lies on this side, and the block at z = 7 reaches about 125 each way in depth, so it
    // contains the origin and is skipped. The same holds for the ray along z.
    EXPECT_EQ(Struck({0, 0, 0}, {-1, 0, 0}, Mathf::Infinity, kBlockMask), "none");
    EXPECT_EQ(Struck({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, kBlockMask), "none");
}

TEST(Raycast, RaycastAllListsEveryHitNearestFirst) {
    Engine engine;
    Block({0, 0, 0}, "own");
    Block({5, 0, 0}, "c");
    Block({2, 0, 0}, "a");
    Block({3, 0, 0}, "b");
    std::vector<std::string> names;
    // The limit of 4.5 is exactly where c begins, so c still belongs to the list. The blocks were
    // created as c, a, b, so the result has to be sorted by distance.
    for (const RaycastHit& hit : Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 4.5f)) names.push_back(hit.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

// Whichever structure serves the scene must answer exactly what testing every collider would,
// through builds, re-sorts after moves, and removals.
TEST(Raycast, AgreesWithTestingEveryColliderOnRandomScenes) {
    enum class Kind { MixedSizes, Lattice, FlatView };
    for (Kind kind : {Kind::MixedSizes, Kind::Lattice, Kind::FlatView}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Engine engine;
        // A fixed seed repeats the same scenes and rays on each run, so the ray number in a
        // failure message is enough to find the case again.
        std::mt19937 random(7);
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        // Whole numbers from 0 to 11, so blocks may touch, and two may even share one place.
        auto lattice = [&] { return static_cast<float>(random() % 12); };
        std::vector<BoxCollider*> colliders;
        for (int i = 0; i < 300; ++i) {
            Vector3 position(uniform(-8, 8), uniform(-8, 8), uniform(-8, 8));
            Vector3 size(uniform(0.2f, 2), uniform(0.2f, 2), uniform(0.2f, 2));
            // Every third block is very deep, which mixes widely different sizes in one scene.
            if (kind == Kind::MixedSizes && i % 3 == 0) size.z = 251.0f;
            if (kind != Kind::MixedSizes) {
                position = {lattice(), lattice(), lattice()};
                // Unit cubes in neighbouring cells share a face, while the flat view's blocks
                // leave a gap of 0.0002 between them.
                size = kind == Kind::Lattice ? Vector3::one() : Vector3(0.9998f, 0.9998f, 250.9998f);
            }
            // Every fourth block goes on layer 7, which kBlockMask leaves out.
            colliders.push_back(&Block(position, "b" + std::to_string(i), size, i % 4 == 0 ? 7 : kBlockLayer));
        }
        struct Expected {
            const Collider* collider = nullptr;
            float distance = 0;
        };
        // Entry distance into one collider, or a negative value when the ray does not report it.
        auto entry = [&](const BoxCollider& c, Vector3 origin, Vector3 direction, int mask) {
            if (!c.isActiveAndEnabled() || !(mask & (1 << c.gameObject().layer()))) return -1.0f;
            Bounds b = c.bounds();
            if (b.Contains(origin)) return -1.0f;
            // Entering starts at 0, so a box wholly behind the ray, whose exit is negative, fails
            // the final comparison.
            float enter = 0, exit = Mathf::Infinity;
            for (int a = 0; a < 3; ++a) {
                // A ray parallel to this pair of faces can meet the box only if it already runs
                // between them. Dividing by zero would give infinities, or nan for an origin on a
                // face. The faces themselves count as between.
                if (direction[a] == 0) {
                    if (origin[a] < b.min[a] || origin[a] > b.max[a]) return -1.0f;
                    continue;
                }
                // The two crossings come in either order. From x = 4 towards -x, a box from 1.5 to
                // 2.5 gives t1 = 2.5 and t2 = 1.5, so the smaller is the entry and the larger the
                // exit. These are distances only because the directions have length 1.
                float t1 = (b.min[a] - origin[a]) / direction[a], t2 = (b.max[a] - origin[a]) / direction[a];
                enter = std::max(enter, std::min(t1, t2));
                exit = std::min(exit, std::max(t1, t2));
            }
            return enter <= exit ? enter : -1.0f;
        };
        auto bruteForce = [&](Vector3 origin, Vector3 direction, float maxDistance, int mask) {
            Expected best;
            for (BoxCollider* c : colliders) {
                float d = entry(*c, origin, direction, mask);
                // A collider exactly at the limit counts, and of equally distant ones the first in
                // the list is kept.
                if (d < 0 || d > maxDistance || (best.collider && d >= best.distance)) continue;
                best = {c, d};
            }
            return best;
        };
        auto compare = [&](int rays) {
            static const Vector3 axes[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
            for (int i = 0; i < rays; ++i) {
                // Even-numbered rays start at a block's centre, so the rule about containing
                // colliders is tested all the time; odd ones start anywhere around the scene.
                Vector3 origin = colliders[random() % colliders.size()]->transform().position();
                if (i % 2) origin = {uniform(-10, 14), uniform(-10, 14), uniform(-10, 14)};
                // Rays running along block faces, where lattice blocks meet.
                if (i % 11 == 0) origin.x += 0.5f;
                // Two of three rays run along an axis and take the parallel branch of entry; the
                // third gets a random direction, normalized so that entry yields distances.
                Vector3 direction = i % 3 ? axes[i % 6] : Vector3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)).normalized();
                float maxDistance = i % 5 ? Mathf::Infinity : uniform(0.5f, 6);
                int mask = i % 7 ? kBlockMask : Physics::AllLayers;
                RaycastHit hit;
                Expected expected = bruteForce(origin, direction, maxDistance, mask);
                bool struck = Physics::Raycast(origin, direction, hit, maxDistance, mask);
                // The ASSERT leaves the lambda at the first disagreement, because the lines below
                // read the collider of a real hit.
                ASSERT_EQ(struck, expected.collider != nullptr) << "ray " << i;
                if (!struck) continue;
                // Of colliders struck at the same distance either may be reported.
                EXPECT_NEAR(hit.distance, expected.distance, 1e-4f) << "ray " << i;
                // The cast holds because Block makes nothing but box colliders.
                auto& struckCollider = static_cast<const BoxCollider&>(*hit.collider);
                // Any collider at the right distance passes, but one that is disabled, off the
                // mask or around the origin yields -1 here and fails.
                EXPECT_NEAR(entry(struckCollider, origin, direction, mask), hit.distance, 1e-4f) << "ray " << i;
            }
        };
        compare(3000);
        // Small moves keep the layout, large ones outgrow it.
        for (int i = 0; i < 40; ++i) colliders[i]->transform().Translate({uniform(-0.5f, 0.5f), 0, uniform(-0.5f, 0.5f)});
        compare(1000);
        colliders[0]->transform().Translate({0.01f, 0, 0});
        compare(200);
        // Half of the blocks scatter over a region far larger than the one the scene was built in.
        for (int i = 0; i < 150; ++i) colliders[i]->transform().SetPosition({uniform(-30, 30), uniform(-30, 30), uniform(-30, 30)});
        compare(1000);
        // Switches off 60 of the 300 blocks; entry skips them too, so both sides must forget them.
        for (int i = 0; i < 300; i += 5) colliders[i]->SetEnabled(false);
        compare(1000);
    }
}

// Levels big enough that rays go through the grid (a floor of blocks) or the tree (the flat view's
// stretched blocks), with one block sliding through them as the player's block does.
TEST(Raycast, ASlidingBlockIsFoundAtEachNewPlaceAndNeverAtItsOld) {
    for (bool stretched : {false, true}) {
        SCOPED_TRACE(stretched ? "tree" : "grid");
        Engine engine;
        Vector3 size = stretched ? Vector3(0.9998f, 0.9998f, 250.9998f) : Vector3::one();
        // Lays 900 blocks with their tops at y = -0.5, just where the slider's underside runs.
        for (int x = -5; x < 25; ++x)
            for (int z = -5; z < 25; ++z) Block({float(x), -1, float(z)}, "floor", size);
        BoxCollider& slider = Block({0, 0, 0}, "slider", size);
        // A step of 0.125 is exact in binary, so no error builds up and the slider ends at exactly
        // 12.
        for (float x = 0.0f; x <= 12.0f; x += 0.125f) {
            slider.transform().SetPosition({x, 0, 0});
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast({-3, 0, 0}, {1, 0, 0}, hit, 100, kBlockMask)) << x;
            EXPECT_EQ(hit.collider->name(), "slider") << x;
            // The slider's face is at x - 0.5 and the ray starts at -3, which makes x + 2.5. The
            // tolerance takes in the stretched block, whose face lies 0.0001 further in.
            EXPECT_NEAR(hit.distance, x + 2.5f, 1e-3f) << x;
            EXPECT_EQ(Struck({x, 5, 0}, {0, -1, 0}, 100, kBlockMask), "slider") << x;
            if (x >= 1.0f) {
                // This spot is 0.2 behind the slider, which still covered it two steps earlier.
                // Striking the floor proves that the old place was given up.
                EXPECT_EQ(Struck({x - 0.7f, 5, 0}, {0, -1, 0}, 100, kBlockMask), "floor") << x;
            }
        }
        // Many blocks crowding into one place outgrow the room the cells keep for moving boxes.
        std::vector<BoxCollider*> crowd;
        for (int i = 0; i < 12; ++i) crowd.push_back(&Block({float(i), 6, 30}, "crowd", size));
        EXPECT_EQ(Struck({-3, 6, 30}, {1, 0, 0}, 100, kBlockMask), "crowd");
        // Twelve boxes now lie in one and the same place, and the ray must find one of them there
        // and none where they came from.
        for (BoxCollider* c : crowd) c->transform().SetPosition({4, 3, 4});
        EXPECT_EQ(Struck({-3, 3, 4}, {1, 0, 0}, 100, kBlockMask), "crowd");
        EXPECT_EQ(Struck({-3, 6, 30}, {1, 0, 0}, 100, kBlockMask), "none");
        // Far out of the level and back.
        slider.transform().SetPosition({400, 0, 0});
        // The face is 402.5 away, hence the longer limit in this line.
        EXPECT_EQ(Struck({-3, 0, 0}, {1, 0, 0}, 1000, kBlockMask), "slider");
        EXPECT_EQ(Struck({12, 5, 0}, {0, -1, 0}, 100, kBlockMask), "floor");
        slider.transform().SetPosition({2, 0, 0});
        EXPECT_EQ(Struck({2, 5, 0}, {0, -1, 0}, 100, kBlockMask), "slider");
    }
}

// Touch rays look for a handful of targets among many blocks.
TEST(Raycast, RaysForLayersOfFewCollidersFollowMovesAndLayerChanges) {
    Engine engine;
    constexpr int kTouchLayer = 9;
    constexpr int kTouchMask = 1 << kTouchLayer;
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 10; ++z) Block({float(x), 0, float(z)}, "block");
    BoxCollider& target = Block({3, 1, 3}, "target", Vector3::one(), kTouchLayer);
    Block({8, 1, 8}, "other target", Vector3::one(), kTouchLayer);
    EXPECT_EQ(Struck({3, 10, 3}, {0, -1, 0}, 100, kTouchMask), "target");
    // From below, the floor block at (3, 0, 3) comes first. With both layers in the mask, as in
    // the next line, that block is the answer.
    EXPECT_EQ(Struck({3, -10, 3}, {0, 1, 0}, 100, kTouchMask), "target") << "blocks in the way are on other layers";
    EXPECT_EQ(Struck({3, -10, 3}, {0, 1, 0}, 100, kTouchMask | kBlockMask), "block");

    target.transform().SetPosition({5, 1, 5});
    EXPECT_EQ(Struck({3, 10, 3}, {0, -1, 0}, 100, kTouchMask), "none");
    EXPECT_EQ(Struck({5, 10, 5}, {0, -1, 0}, 100, kTouchMask), "target");

    // A changed layer must count at once in both directions: the target disappears from touch rays
    // here and is back on its layer two lines on.
    target.gameObject().SetLayer(kBlockLayer);
    EXPECT_EQ(Struck({5, 10, 5}, {0, -1, 0}, 100, kTouchMask), "none");
    target.gameObject().SetLayer(kTouchLayer);
    target.SetEnabled(false);
    EXPECT_EQ(Struck({5, 10, 5}, {0, -1, 0}, 100, kTouchMask), "none");
    target.SetEnabled(true);
    target.SetIsTrigger(true);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Struck({5, 10, 5}, {0, -1, 0}, 100, kTouchMask), "none");
    // Restores the setting for whatever runs next. The target is still a trigger, and the last ray
    // must strike it again.
    Physics::SetQueriesHitTriggers(true);
    EXPECT_EQ(Struck({5, 10, 5}, {0, -1, 0}, 100, kTouchMask), "target");
}

// Coordinates far beyond any level must neither break the grid's cell arithmetic nor hide boxes.
TEST(Raycast, HugeFiniteCoordinatesAreStruckLikeAnyOther) {
    Engine engine;
    for (int i = 0; i < 20; ++i) Block({float(i), 0, 0}, "near");
    // 3e9 is beyond a 32-bit integer and 1e30 beyond a 64-bit one, so a cell number converted
    // straight from such a coordinate would be undefined in C++.
    Block({3e9f, 0, 5}, "far");
    Block({1e30f, 0, 7}, "farther");
    // Its outer face lies at -3.05e38, still within the largest float of about 3.4e38.
    Block({-3e38f, 0, 9}, "edge", {1e37f, 1, 1});
    BoxCollider& mover = Block({0, 0, 11}, "mover");

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {1, 0, 0}, hit, Mathf::Infinity, kBlockMask));
    EXPECT_EQ(hit.collider->name(), "far");
    // Floats near 3e9 are 256 apart, so the half unit to the face vanishes and the distance is the
    // position itself. The box has no thickness left along x, yet it must be struck.
    EXPECT_FLOAT_EQ(hit.distance, 3e9f);
    EXPECT_EQ(Struck({0, 0, 7}, {1, 0, 0}, Mathf::Infinity, kBlockMask), "farther");
    EXPECT_EQ(Struck({0, 0, 9}, {-1, 0, 0}, Mathf::Infinity, kBlockMask), "edge");
    EXPECT_EQ(Struck({-3, 0, 0}, {1, 0, 0}, Mathf::Infinity, kBlockMask), "near");

    mover.transform().SetPosition({-2e38f, 0, 11});
    EXPECT_EQ(Struck({0, 0, 11}, {-1, 0, 0}, Mathf::Infinity, kBlockMask), "mover");
    // The jump from -2e38 to 3e38 spans 5e38, more than a float can hold, so a displacement
    // computed in float would be infinite. The last ray checks that nothing stayed behind at the
    // old place.
    mover.transform().SetPosition({3e38f, 0, 11});
    EXPECT_EQ(Struck({0, 0, 11}, {1, 0, 0}, Mathf::Infinity, kBlockMask), "mover");
    EXPECT_EQ(Struck({0, 0, 11}, {-1, 0, 0}, Mathf::Infinity, kBlockMask), "none");
}

}  // namespace
}  // namespace jorvel::test
