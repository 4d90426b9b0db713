/*
 * Instantiates prefabs and live objects, then checks that each copy has its fields, references,
 * pose and tag set as expected. WakeLog gains a record whenever a Probe wakes, which lets the
 * tests see both how many woke and what was already set at that point. The last test works without
 * the fixture: it writes its own content folders and starts several engines one after another in
 * the same process.
 */
#include "engine/serialize/Prefab.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "tests/engine/serialize/ContentTestFixture.h"

namespace jorvel::test {
namespace {

class PrefabTest : public ContentTest {
protected:
    // Loads the prefab most tests copy: a root with a Probe and a child named Child with another,
    // each the partner of the other.
    std::shared_ptr<Prefab> Spawnable() { return Assets::Load<Prefab>("prefabs/Spawnable"); }
};

TEST_F(PrefabTest, InstantiatedObjectsWakeWithEveryFieldAndReferenceSet) {
    std::shared_ptr<Prefab> prefab = Spawnable();
    ASSERT_NE(prefab, nullptr);
    GameObject& root = Instantiate(*prefab);
    EXPECT_EQ(root.name(), "Spawnable");
    EXPECT_EQ(&root.scene(), &engine().scenes().active());

    // Both copies woke, root first, and each already saw the other's fields.
    ASSERT_EQ(WakeLog().size(), 2u);
    EXPECT_EQ(WakeLog()[0].path, "Spawnable");
    EXPECT_EQ(WakeLog()[0].speed, 3.0f);
    EXPECT_TRUE(WakeLog()[0].partnerSet);
    // A Probe's speed starts at 1.0, so reading 4.0 here proves the child had been filled in, not
    // merely created.
    EXPECT_EQ(WakeLog()[0].partnerSpeed, 4.0f) << "the child's fields were set before the root woke";
    EXPECT_EQ(WakeLog()[1].path, "Spawnable/Child");
    EXPECT_EQ(WakeLog()[1].partnerSpeed, 3.0f);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefabTest, EachCopyReferencesItsOwnParts) {
    std::shared_ptr<Prefab> prefab = Spawnable();
    GameObject& a = Instantiate(*prefab);
    GameObject& b = Instantiate(*prefab);
    Probe& childOfB = *b.transform().Find("Child")->gameObject().GetComponent<Probe>();
    // Two copies are needed for this: with a single one, a reference shared between all copies
    // would look the same as one of its own.
    EXPECT_EQ(b.GetComponent<Probe>()->_partner.get(), &childOfB);
    EXPECT_EQ(childOfB._partner.get(), b.GetComponent<Probe>());
    EXPECT_NE(a.GetComponent<Probe>()->_partner.get(), &childOfB);
}

TEST_F(PrefabTest, PlacesCopiesInWorldSpaceOrRelativeToTheParent) {
    std::shared_ptr<Prefab> prefab = Spawnable();
    GameObject& own = Instantiate(*prefab);
    EXPECT_EQ(own.transform().position(), Vector3(0, 5, 0)) << "the prefab's own pose";

    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});

    // The pose passed in is a world pose. The parent's offset of 10 and turn of 90 degrees must be
    // cancelled out in the local pose, so that the copy still ends up at (1, 2, 3).
    GameObject& placed = Instantiate(*prefab, {1, 2, 3}, Quaternion::Euler(0, 180, 0), &parent.transform());
    EXPECT_EQ(placed.transform().parent(), &parent.transform());
    EXPECT_EQ(placed.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(placed.transform().rotation(), Quaternion::Euler(0, 180, 0));

    // With only a parent given, the prefab's own pose is taken as local. The parent's turn about Y
    // leaves (0, 5, 0) unchanged, so the world position is (10, 0, 0) + (0, 5, 0).
    GameObject& local = Instantiate(*prefab, parent.transform());
    EXPECT_EQ(local.transform().localPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(local.transform().position(), Vector3(10, 5, 0));
}

TEST_F(PrefabTest, UnderAnInactiveParentCopiesWaitForActivation) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    // The temporary shared_ptr lives until the end of this statement, which keeps the prefab alive
    // for the whole call.
    Instantiate(*Spawnable(), parent.transform());
    EXPECT_TRUE(WakeLog().empty());
    parent.SetActive(true);
    EXPECT_EQ(WakeLog().size(), 2u);
}

TEST_F(PrefabTest, ALiveObjectIsCopiedWithItsFieldsAndInnerReferences) {
    ASSERT_TRUE(Load("Composite"));
    GameObject& original = Object("CrateA");
    // These changes are made after loading, so finding them in the copy shows that it was taken
    // from the live object and not from the prefab file.
    original.GetComponent<Probe>()->_count = 11;
    Get<Marker>("CrateA/Lid").SetEnabled(false);
    // Loading the scene already logged its own Probes. Clearing leaves just the copy's record for
    // the size check below.
    WakeLog().clear();

    GameObject& copy = Instantiate(original);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.name(), "CrateA");
    EXPECT_EQ(copy.tag(), "Box");
    EXPECT_EQ(copy.layer(), original.layer());
    EXPECT_EQ(copy.transform().position(), original.transform().position());
    EXPECT_EQ(copy.transform().rotation(), original.transform().rotation());
    Probe& probe = *copy.GetComponent<Probe>();
    EXPECT_EQ(probe._count, 11);
    EXPECT_EQ(probe._speed, 5.0f);
    Transform* lid = copy.transform().Find("Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(probe._target.get(), &lid->gameObject()) << "an inner reference points into the copy";
    EXPECT_EQ(probe._marker.get(), lid->gameObject().GetComponent<Marker>());
    EXPECT_FALSE(lid->gameObject().GetComponent<Marker>()->enabled());
    EXPECT_EQ(lid->gameObject().GetComponent<Marker>()->_note, "patched");
    ASSERT_EQ(WakeLog().size(), 1u);
    EXPECT_EQ(WakeLog()[0].speed, 5.0f) << "fields are set before Awake";

    // Outer references still name the same objects.
    GameObject& first = Instantiate(Object("First"));
    EXPECT_EQ(first.GetComponent<Probe>()->_partner.get(), &Get<Probe>("Second"));
}

TEST_F(PrefabTest, TellsTheTagOfItsCopiesWithoutMakingOne) {
    EXPECT_EQ(Assets::Load<Prefab>("prefabs/Crate")->tag(), "Box");
    EXPECT_EQ(Assets::Load<Prefab>("prefabs/Wrapper")->tag(), "Box") << "from the base prefab";
    EXPECT_EQ(Spawnable()->tag(), "Untagged");
    EXPECT_EQ(Assets::Load<Prefab>("prefabs/Loop")->tag(), "Untagged");
    // Reading a tag must not build the objects, so the scene stays empty after all four lookups.
    EXPECT_TRUE(engine().scenes().active().objects().empty());
}

// Engines of one process share parsed files, but never across content folders or past a rewrite.
TEST(PrefabFile, EachNewEngineGetsTheFileItsOwnContentFolderHoldsNow) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that execute at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("jorvel-prefab-file-" + std::to_string(::getpid()));
    const auto write = [&](const std::string& folder, const std::string& tag) {
        fs::create_directories(root / folder / "prefabs");
        // The temporary stream is closed at the end of the statement, so the whole file is on disk
        // before an engine reads it.
        std::ofstream(root / folder / "prefabs" / "Thing.json") << R"({"name": "Thing", "tag": ")" << tag << R"("})";
    };
    // Each call starts an engine for one folder and destroys it on return, so the next call cannot
    // rely on that engine's own state.
    const auto tagIn = [&](const std::string& folder) {
        EngineOptions options;
        options.contentDir = (root / folder).string();
        Engine engine(std::move(options));
        return Assets::Load<Prefab>("prefabs/Thing")->tag();
    };
    write("first", "One");
    write("second", "Two");
    EXPECT_EQ(tagIn("first"), "One");
    // Both folders use the same asset path, prefabs/Thing. A cache keyed on that path alone would
    // answer "One" here.
    EXPECT_EQ(tagIn("second"), "Two");
    write("first", "Rewritten");
    EXPECT_EQ(tagIn("first"), "Rewritten");
    fs::remove_all(root);
}

}  // namespace
}  // namespace jorvel::test
