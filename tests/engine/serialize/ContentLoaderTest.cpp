/*
 * Loads JSON scenes from the fixture folder into an engine and checks what comes out: poses, tags,
 * layers, component fields, references, grid placement and the order of waking. A test calls Load
 * first, then looks objects up by slash-separated path with the helpers of the shared fixture.
 * WakeLog keeps what each Probe saw at the moment it woke, so the order of setting fields and
 * waking can still be checked once the load has finished.
 */
#include "engine/serialize/ContentLoader.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "tests/engine/serialize/ContentTestFixture.h"

namespace jorvel::test {
namespace {

class ContentLoaderTest : public ContentTest {};

// Compares each component with an absolute tolerance, because poses that pass through a rotation
// pick up rounding error and would not match exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(ContentLoaderTest, BuildsPrefabsWithOverridesChildrenAndObjectProperties) {
    ASSERT_TRUE(Load("Composite"));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_EQ(engine().scenes().active().name(), "Composite");

    GameObject& crateA = Object("CrateA");
    ExpectNear(crateA.transform().position(), {1, 2, 3});
    ExpectNear(crateA.transform().eulerAngles(), {0, 90, 0});
    EXPECT_EQ(crateA.layer(), LayerMask::NameToLayer("Block"));
    EXPECT_EQ(crateA.tag(), "Box");
    EXPECT_EQ(Get<Probe>("CrateA")._speed, 5.0f);
    EXPECT_EQ(Get<Probe>("CrateA")._label, "crate");
    EXPECT_EQ(Get<Marker>("CrateA/Lid")._note, "patched");
    // The child keeps its prefab pose under the rotated root: +0.5 up.
    ExpectNear(Object("CrateA/Lid").transform().position(), {1, 2.5f, 3});

    GameObject& plain = Object("Crate");
    // The 2.0 comes from the prefab, since a bare Probe starts at 1.0. CrateA's overrides, speed 5
    // and the note "patched", must not leak into this other copy.
    EXPECT_EQ(Get<Probe>("Crate")._speed, 2.0f);
    EXPECT_EQ(Get<Marker>("Crate/Lid")._note, "lid");
    ExpectNear(plain.transform().position(), {-1, 0, 0});

    GameObject& holder = Object("Holder");
    EXPECT_FALSE(holder.activeSelf());
    // Inner is tested with activeInHierarchy, because an inactive parent is enough to make a child
    // inactive there whatever its own flag says.
    EXPECT_FALSE(Object("Holder/Inner").activeInHierarchy());
    EXPECT_EQ(holder.layer(), 4);
    ExpectNear(Object("Holder/Inner").transform().position(), {0, 2, 0});

    EXPECT_EQ(Object("Second").tag(), "Special");
    EXPECT_FALSE(Get<Probe>("Second").enabled());

    // A prefab built on another prefab, with its own override on top.
    EXPECT_EQ(Get<Probe>("Wrapper")._count, 7);
    // Only the count is overridden here, so the speed still falls through from the inner prefab.
    EXPECT_EQ(Get<Probe>("Wrapper")._speed, 2.0f);
    EXPECT_EQ(Get<Probe>("Wrapper")._target.get(), &Object("Wrapper/Lid"));
}

TEST_F(ContentLoaderTest, ResolvesReferencesForwardBackwardAndInsideEachPrefabCopy) {
    ASSERT_TRUE(Load("Composite"));
    Probe& first = Get<Probe>("First");
    Probe& second = Get<Probe>("Second");
    EXPECT_EQ(first._target.get(), &Object("Second"));
    EXPECT_EQ(first._partner.get(), &second);
    // Stops the test on a wrong size, since the next lines index up to 2. The null last entry
    // counts too: it keeps its slot instead of shortening the list.
    ASSERT_EQ(first._targets.size(), 3u);
    EXPECT_EQ(first._targets[0].get(), &Object("Second"));
    EXPECT_EQ(first._targets[1].get(), &Object("Holder/Inner")) << "inactive objects can be referenced";
    EXPECT_EQ(first._targets[2].get(), nullptr);
    EXPECT_EQ(second._partner.get(), &first);
    EXPECT_EQ(second._target.get(), &Object("CrateA/Lid"));

    // "./Lid" names the Lid of the same copy of the prefab.
    EXPECT_EQ(Get<Probe>("CrateA")._target.get(), &Object("CrateA/Lid"));
    EXPECT_EQ(Get<Probe>("Crate")._target.get(), &Object("Crate/Lid"));
    EXPECT_EQ(Get<Probe>("Crate")._marker.get(), &Get<Marker>("Crate/Lid"));
}

TEST_F(ContentLoaderTest, PlacesGridCellsWithTheFirstRowFarthestAlongZ) {
    ASSERT_TRUE(Load("Grid"));
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    // The cubes are compared by index, so this also pins the order in which the scene lists its
    // objects: both cubes of the first row (z 21) come before the one of the second row (z 20),
    // and x rises along the row.
    std::vector<Vector3> cubes;
    for (const auto& object : engine().scenes().active().objects())
        if (object->name() == "Cube") cubes.push_back(object->transform().position());
    ASSERT_EQ(cubes.size(), 3u);
    ExpectNear(cubes[0], {10, 0, 21});
    ExpectNear(cubes[1], {12, 0, 21});
    ExpectNear(cubes[2], {12, 0, 20});

    ExpectNear(Object("Key").transform().position(), {10, 2, 20});
    EXPECT_EQ(Get<Probe>("Key")._speed, 9.0f);
    EXPECT_EQ(Get<Probe>("Key")._target.get(), &Object("Key/Lid"));
    EXPECT_EQ(Get<Probe>("Watcher")._target.get(), &Object("Key"));
}

TEST_F(ContentLoaderTest, WakesEveryObjectOnlyAfterAllFieldsAreSet) {
    ASSERT_TRUE(Load("Composite"));
    // First wakes before Second is created in creation order, yet already sees Second's fields.
    ASSERT_FALSE(WakeLog().empty());
    EXPECT_EQ(WakeLog().front().path, "First");
    EXPECT_TRUE(WakeLog().front().partnerSet);
    for (const WakeRecord& record : WakeLog()) {
        if (record.path == "CrateA") {
            EXPECT_EQ(record.speed, 5.0f) << "overrides apply before Awake";
        }
    }
}

TEST_F(ContentLoaderTest, LoadsASceneFileRegisteredUnderItsName) {
    ContentLoader::RegisterSceneFile("Elsewhere", std::string(JORVEL_FIXTURES_DIR) + "/scenes/Grid.json");
    ASSERT_TRUE(Load("Elsewhere"));
    // The registered name becomes the scene's name, not the file's. Finding Key below shows that
    // the contents still come from Grid.json.
    EXPECT_EQ(engine().scenes().active().name(), "Elsewhere");
    EXPECT_NE(GameObject::Find("Key"), nullptr);
}

TEST_F(ContentLoaderTest, KnowsWhichScenesExistWithoutOpeningThem) {
    ContentLoader::RegisterSceneFile("Elsewhere", std::string(JORVEL_FIXTURES_DIR) + "/scenes/Grid.json");
    EXPECT_TRUE(ContentLoader::SceneExists("Grid"));
    EXPECT_TRUE(ContentLoader::SceneExists("Elsewhere"));
    // A scene is asked for by name, not by path: the two entries containing slashes are refused
    // even though a scene called Grid exists.
    for (const char* absent : {"NoSuchScene", "", "../scenes/Grid", "scenes/Grid"})
        EXPECT_FALSE(ContentLoader::SceneExists(absent)) << absent;
    EXPECT_EQ(engine().scenes().active().name(), "Untitled") << "nothing was loaded";
}

}  // namespace
}  // namespace jorvel::test
