/*
 * Compares component lookups by exact type and by base type, on one object and across the engine,
 * for final and for open classes. The shared template takes one component type through a fixed
 * series of states and asserts which instance is found in each. Destruction takes effect only at
 * the next step, so several checks sit between the Destroy call and that step. The last test
 * counts updates to see that removals neither skip nor repeat the survivors.
 */
#include "engine/core/FindObjects.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"

namespace jorvel::test {
namespace {

// Final types are looked up through the engine's index by type, others by walking the scenes; both
// must give the same answers.
class Marker final : public Component {
    JORVEL_COMPONENT(Marker)
};

// Not final, so a lookup for it must also accept the types derived from it.
class OpenMarker : public Component {
    JORVEL_COMPONENT(OpenMarker)
};

class Updates final : public Component {
    JORVEL_COMPONENT(Updates)
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Final itself but with an open base, so it has to be found under both types.
class SpecialMarker final : public OpenMarker {
    JORVEL_COMPONENT(SpecialMarker)
};

class DeeperMarker : public OpenMarker {
    JORVEL_COMPONENT(DeeperMarker)
};

// A lookup remembers per component type whether it is one of the wanted kind: the same types met
// again on other objects must give the same answers as the first time.
TEST(GetComponent, FindsAComponentByItsOwnTypeOrByABaseOnEveryObject) {
    Engine engine;
    for (int pass = 0; pass < 2; ++pass) {
        GameObject& object = GameObject::Create("Object" + std::to_string(pass));
        Marker& marker = object.AddComponent<Marker>();
        DeeperMarker& deeper = object.AddComponent<DeeperMarker>();
        SpecialMarker& special = object.AddComponent<SpecialMarker>();
        GameObject& plain = GameObject::Create("Plain" + std::to_string(pass));
        plain.AddComponent<Marker>();

        EXPECT_EQ(object.GetComponent<Marker>(), &marker) << pass;
        // Both derived markers match; the one added first wins.
        EXPECT_EQ(object.GetComponent<OpenMarker>(), &deeper) << pass;
        EXPECT_EQ(object.GetComponents<OpenMarker>(), (std::vector<OpenMarker*>{&deeper, &special})) << pass;
        EXPECT_EQ(object.GetComponent<SpecialMarker>(), &special) << pass;
        EXPECT_EQ(object.GetComponent<DeeperMarker>(), &deeper) << pass;
        EXPECT_EQ(object.GetComponent<Updates>(), nullptr) << pass;
        // Marker is not related to OpenMarker, so what was learned from the first object must not
        // carry over to this one.
        EXPECT_EQ(plain.GetComponent<OpenMarker>(), nullptr) << pass;
        EXPECT_EQ(plain.GetComponent<SpecialMarker>(), nullptr) << pass;
    }
}

// The text passed in names the stage, since the same assertion fails from many places.
template <class T>
void ExpectSameLookups(const char* when, T* expected) {
    EXPECT_EQ(FindObjectOfType<T>(), expected) << when;
}

// AnyObjectOfType looks at inactive objects too, never at ones being destroyed.
template <class T>
bool Listed(const T& component) {
    // Compares addresses, so only this very instance counts and not another of its type.
    return AnyObjectOfType<T>([&](const T& candidate) { return &candidate == &component; });
}

// The stages build on one another: each expectation depends on which instances the earlier steps
// left alive and active.
template <class T>
void ChecksFindTheLiveActiveInstance() {
    Engine engine;
    ExpectSameLookups<T>("empty", nullptr);

    GameObject& kept = GameObject::Create("Kept");
    T& persistent = kept.AddComponent<T>();
    // From here on this object is searched after those of the active scene.
    SceneManager::DontDestroyOnLoad(kept);
    ExpectSameLookups<T>("only the kept one", &persistent);

    // The active scene is searched before the kept objects, whatever the creation order.
    GameObject& first = GameObject::Create("First");
    T& inActive = first.AddComponent<T>();
    ExpectSameLookups<T>("active scene first", &inActive);

    first.SetActive(false);
    ExpectSameLookups<T>("inactive object skipped", &persistent);
    EXPECT_TRUE(Listed(inActive));
    first.SetActive(true);

    // Still in memory until the step below, so the reference may be used in Listed here but not
    // after that step.
    Object::Destroy(inActive);
    ExpectSameLookups<T>("component being destroyed skipped", &persistent);
    EXPECT_FALSE(Listed(inActive));
    EXPECT_TRUE(Listed(persistent));
    engine.Step(1.0 / 60.0);
    ExpectSameLookups<T>("component gone", &persistent);

    // Destroying the object must hide its components at once, not only when the step removes them.
    Object::Destroy(kept);
    ExpectSameLookups<T>("object being destroyed skipped", nullptr);
    EXPECT_FALSE(Listed(persistent));
    engine.Step(1.0 / 60.0);
    T& again = GameObject::Create("Again").AddComponent<T>();
    ExpectSameLookups<T>("a new one", &again);
}

TEST(FindObjects, FinalAndOpenTypesFindTheSameInstances) {
    ChecksFindTheLiveActiveInstance<Marker>();
    ChecksFindTheLiveActiveInstance<OpenMarker>();
}

// Removes objects from the middle and both ends, then adds one, to see that the engine's
// bookkeeping still reaches each survivor once a frame.
TEST(FindObjects, ComponentsDestroyedInAnyOrderLeaveTheOthersUpdatingOnce) {
    Engine engine;
    std::vector<Updates*> all;
    for (int i = 0; i < 12; ++i) all.push_back(&GameObject::Create().AddComponent<Updates>());
    engine.Step(1.0 / 60.0);
    for (int i : {5, 0, 11, 6, 3}) Object::Destroy(all[i]->gameObject());
    engine.Step(1.0 / 60.0);
    // Joins after two of the four steps, hence 2 updates at the end against 4 for the original
    // survivors.
    Updates& late = GameObject::Create().AddComponent<Updates>();
    Object::Destroy(all[8]->gameObject());
    engine.Step(1.0 / 60.0);
    engine.Step(1.0 / 60.0);
    // Only the survivors' pointers may be read; the others point to destroyed components.
    for (int i : {1, 2, 4, 7, 9, 10}) EXPECT_EQ(all[i]->updates, 4) << i;
    EXPECT_EQ(late.updates, 2);
    // 12 created, 6 destroyed, 1 added later.
    EXPECT_EQ(FindObjectsOfType<Updates>().size(), 7u);
}

}  // namespace
}  // namespace jorvel::test
