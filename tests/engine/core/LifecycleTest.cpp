#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "tests/engine/core/Recorder.h"

namespace jorvel::test {
namespace {

using Log = std::vector<std::string>;

TEST(Lifecycle, FirstFrameRunsAwakeEnableStartThenTheFrameOrder) {
    Log log;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    log.clear();
    // 0.02 is just enough time for one fixed step, so FixedUpdate appears once between Start and
    // Update.
    engine.Step(0.02);
    EXPECT_EQ(log, (Log{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

class OnlyLate : public Component {
    JORVEL_COMPONENT(OnlyLate)
    int late = 0;

protected:
    void LateUpdate() override { ++late; }
};

// Overrides nothing itself: what it inherits still runs.
class InheritsLate final : public OnlyLate {
    JORVEL_COMPONENT(InheritsLate)
};

class Idle final : public Component {
    JORVEL_COMPONENT(Idle)
};

// The frame loops pass over the phases a type leaves empty, and must never pass over one it
// has work in, however far up the override sits.
TEST(Lifecycle, AComponentRunsInThePhasesItsTypeOrAnyBaseOverrides) {
    Log log;
    Engine engine;
    GameObject& object = GameObject::Create();
    Idle& idle = object.AddComponent<Idle>();
    const Component& recorder = object.AddComponent<Recorder>(log, "a");
    InheritsLate& inherits = object.AddComponent<InheritsLate>();

    EXPECT_EQ(recorder.FramePhases(), FramePhase::All);
    EXPECT_EQ(inherits.FramePhases(), FramePhase::LateUpdate);
    EXPECT_EQ(idle.FramePhases(), 0);
    engine.Step(0.02);
    // The gap it leaves closes up: the others keep their own phases.
    Object::Destroy(idle);
    engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_EQ(inherits.late, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:FixedUpdate"), 3);
}

TEST(Lifecycle, FixedStepsFollowTheAccumulator) {
    Log log;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject::Create().AddComponent<Recorder>(log, "a");
    auto fixedCount = [&] { return std::count(log.begin(), log.end(), "a:FixedUpdate"); };
    engine.Step(0.01);
    EXPECT_EQ(fixedCount(), 0);
    engine.Step(0.01);
    EXPECT_EQ(fixedCount(), 1);
    // Unused time carries over. The two short frames together made up one 0.02 step; 0.05 more
    // adds two steps and leaves 0.01 for later.
    engine.Step(0.05);
    EXPECT_EQ(fixedCount(), 3);
}

TEST(Lifecycle, InactiveObjectWakesWhenActivated) {
    Log log;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& object = GameObject::Create();
    // Deactivated before the component is added, so even Awake is held back until the object
    // becomes active.
    object.SetActive(false);
    object.AddComponent<Recorder>(log, "a");
    engine.Step(0.02);
    EXPECT_TRUE(log.empty());
    object.SetActive(true);
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    object.SetActive(false);
    EXPECT_EQ(log.back(), "a:OnDisable");
}

TEST(Lifecycle, ParentDeactivationReachesChildren) {
    Log log;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C");
    child.transform().SetParent(&parent.transform());
    child.AddComponent<Recorder>(log, "c");
    log.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched, which is why it comes back by itself once the parent is
    // active again.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(log, (Log{"c:OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(log.back(), "c:OnEnable");
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartWaitsForEnable) {
    Log log;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& object = GameObject::Create();
    Recorder& r = object.AddComponent<Recorder>(log, "a");
    // Awake and OnEnable have already run by now, and the log is cleared after this call. Start
    // hasn't run, so it is still owed when the component is enabled later.
    r.SetEnabled(false);
    log.clear();
    engine.Step(0.02);
    EXPECT_TRUE(log.empty());
    r.SetEnabled(true);
    engine.Step(0.02);
    EXPECT_EQ(log, (Log{"a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndNullsRefs) {
    Log log;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& object = GameObject::Create("Doomed");
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&object.transform());
    Recorder& r = object.AddComponent<Recorder>(log, "a");
    child.AddComponent<Recorder>(log, "c");
    Ref<GameObject> ref(object);
    Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
    bool sawAliveAfterDestroy = false;
    // Requests destruction from inside the object's own Update, where deleting it at once would
    // pull the running component away. The reference must therefore still be valid right after the
    // call.
    r.onUpdate = [&] {
        Object::Destroy(object);
        sawAliveAfterDestroy = static_cast<bool>(ref);
    };
    engine.Step(0.02);
    EXPECT_TRUE(sawAliveAfterDestroy);
    EXPECT_FALSE(ref);
    // Destroying the parent takes its children with them, so references to the child's components
    // go null too.
    EXPECT_FALSE(childRecorder);
    // LateUpdate still ran in the frame of the request; destruction came after.
    auto late = std::find(log.begin(), log.end(), "a:LateUpdate");
    auto destroyed = std::find(log.begin(), log.end(), "a:OnDestroy");
    ASSERT_NE(late, log.end());
    ASSERT_NE(destroyed, log.end());
    EXPECT_LT(late, destroyed);
    EXPECT_NE(std::find(log.begin(), log.end(), "c:OnDestroy"), log.end());
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Log log;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& object = GameObject::Create("Keep");
    Recorder& r = object.AddComponent<Recorder>(log, "a");
    Ref<Recorder> ref(r);
    Object::Destroy(r);
    // Destruction of a single component is deferred as well, so a frame has to end before the
    // checks.
    engine.Step(0.02);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("Keep"), &object);
}

TEST(Lifecycle, ComponentQueriesWalkTheHierarchy) {
    Log log;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&root.transform());
    Recorder& r = child.AddComponent<Recorder>(log, "c");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &r);
    // The search begins at the object itself: the child's own Transform is returned, not the
    // root's.
    EXPECT_EQ(child.GetComponentInParent<Transform>(), &child.transform());
    child.SetActive(false);
    // Inactive objects are left out unless the argument asks for them. Transform::Find, checked
    // last, still finds the inactive child.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &r);
    EXPECT_EQ(root.transform().Find("Child"), &child.transform());
}

// The inner scope destroys the first engine before the second is built, so nothing created in one
// may be found in the other.
TEST(Lifecycle, NewEngineStartsWithAFreshScene) {
    {
        Engine engine;
        GameObject::Create("Leftover");
    }
    Engine engine;
    EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
}

}  // namespace
}  // namespace jorvel::test
