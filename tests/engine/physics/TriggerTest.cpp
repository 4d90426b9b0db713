/*
 * Records trigger callbacks as lines of text and compares them with the expected lines in order.
 * Scene holds a trigger volume at the origin and a solid body that starts clear of it, each with a
 * TriggerLog writing to the scene's one log. A test moves or switches off a collider, steps the
 * engine and calls Take, which also empties the log so that the next check sees only new lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace jorvel::test {
namespace {

using Log = std::vector<std::string>;

// Writes "receiver enter other" and "receiver exit other" lines.
class TriggerLog : public Component {
    JORVEL_COMPONENT(TriggerLog)

    explicit TriggerLog(Log& log) : log_(log) {}
    // Runs after the enter line is written and lets a test change the scene in the middle of a
    // callback; when left empty it is skipped.
    std::function<void(Collider&)> onEnter;

protected:
    void OnTriggerEnter(Collider& other) override {
        log_.push_back(name() + " enter " + other.name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { log_.push_back(name() + " exit " + other.name()); }

private:
    // Refers to the scene's log, so the log has to outlive this component.
    Log& log_;
};

struct Scene {
    // Declared before engine so that it is destroyed after it: members go in reverse order, and a
    // callback during the engine's teardown would still find the log alive.
    Log log;
    Engine engine;
    BoxCollider* volume;
    BoxCollider* body;

    Scene() {
        volume = &Make("volume", {0, 0, 0}, {2, 2, 2});
        volume->SetIsTrigger(true);
        body = &Make("body", {5, 0, 0}, {1, 1, 1});
    }
    BoxCollider& Make(const char* name, Vector3 position, Vector3 size) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.AddComponent<TriggerLog>(log);
        BoxCollider& collider = object.AddComponent<BoxCollider>();
        collider.SetSize(size);
        return collider;
    }
    Log Take() { return std::exchange(log, {}); }
};

TEST(Trigger, EnterAndExitReachBothObjectsOnceEach) {
    Scene s;
    s.engine.Step(0.02);
    EXPECT_TRUE(s.Take().empty());
    // The volume reaches x = 1 and the body now starts at 0.7, so they overlap by 0.3.
    s.body->transform().SetPosition({1.2f, 0, 0});
    s.engine.Step(0.02);
    EXPECT_EQ(s.Take(), (Log{"volume enter body", "body enter volume"}));
    s.body->transform().SetPosition({0.5f, 0, 0});
    s.engine.Step(0.02);
    s.engine.Step(0.02);
    EXPECT_TRUE(s.Take().empty()) << "staying inside raises nothing";
    // Touching faces is not overlapping.
    s.body->transform().SetPosition({1.5f, 0, 0});
    // The body now starts at x = 1, exactly on the volume's face, which must already count as
    // having left.
    s.engine.Step(0.02);
    EXPECT_EQ(s.Take(), (Log{"volume exit body", "body exit volume"}));
}

TEST(Trigger, DetectionRunsAtFixedStepsOnly) {
    Scene s;
    s.body->transform().SetPosition({0, 0, 0});
    s.engine.Step(0.01);
    EXPECT_TRUE(s.Take().empty());
    // Two steps of 0.01 add up to one fixed step of 0.02, so detection runs only now and both
    // enter lines arrive together.
    s.engine.Step(0.01);
    EXPECT_EQ(s.Take().size(), 2u);
}

TEST(Trigger, LeavingTheWorldEndsTheOverlapAtOnce) {
    struct Case {
        const char* how;
        std::function<void(Scene&)> leave;
        std::function<void(Scene&)> back;
        // A deactivated object's own components are already disabled and hear nothing.
        Log exits;
    };
    std::vector<Case> cases = {
        {"collider disabled", [](Scene& s) { s.body->SetEnabled(false); }, [](Scene& s) { s.body->SetEnabled(true); },
         {"volume exit body", "body exit volume"}},
        {"object deactivated", [](Scene& s) { s.body->gameObject().SetActive(false); },
         [](Scene& s) { s.body->gameObject().SetActive(true); }, {"volume exit body"}},
        {"volume disabled", [](Scene& s) { s.volume->SetEnabled(false); }, [](Scene& s) { s.volume->SetEnabled(true); },
         {"volume exit body", "body exit volume"}},
    };
    for (const Case& c : cases) {
        Scene s;
        s.body->transform().SetPosition({0, 0, 0});
        s.engine.Step(0.02);
        s.Take();
        c.leave(s);
        // No step has run since leave, so these lines come from the change itself; the step that
        // follows must not repeat them.
        EXPECT_EQ(s.Take(), c.exits) << c.how;
        s.engine.Step(0.02);
        EXPECT_TRUE(s.Take().empty()) << c.how;
        // The body and the volume have not moved, so coming back has to raise a fresh enter for
        // both.
        c.back(s);
        s.engine.Step(0.02);
        EXPECT_EQ(s.Take(), (Log{"volume enter body", "body enter volume"})) << c.how;
    }
}

TEST(Trigger, DestroyedColliderExitsBeforeItIsGone) {
    Scene s;
    s.body->transform().SetPosition({0, 0, 0});
    s.engine.Step(0.02);
    s.Take();
    // Destruction is deferred, so the exit is raised during the next step. The volume must still
    // be able to read the body's name then, while the body's own log hears nothing.
    Object::Destroy(s.body->gameObject());
    s.engine.Step(0.02);
    EXPECT_EQ(s.Take(), (Log{"volume exit body"}));
    s.engine.Step(0.02);
    EXPECT_TRUE(s.Take().empty());
}

TEST(Trigger, OverlapsPresentAtTheStartEnterAtTheFirstStepAndTriggersMeetTriggers) {
    Scene s;
    BoxCollider& other = s.Make("other volume", {0.5f, 0, 0}, {1, 1, 1});
    other.SetIsTrigger(true);
    s.engine.Step(0.02);
    // The body stays away at x = 5, so the only pair is the two triggers, and each hears of the
    // other.
    EXPECT_EQ(s.Take(), (Log{"volume enter other volume", "other volume enter volume"}));
}

TEST(Trigger, HandlerThatDisablesTheEnteringColliderLeavesAConsistentState) {
    Scene s;
    BoxCollider& second = s.Make("second", {0, 0.2f, 0}, {1, 1, 1});
    s.volume->GetComponent<TriggerLog>()->onEnter = [&](Collider& other) {
        // Disables second while its own pair with the volume is still waiting in the same step.
        // The body and second overlap as well, but neither is a trigger, so that pair raises
        // nothing.
        if (&other == s.body) second.SetEnabled(false);
    };
    s.body->transform().SetPosition({0, 0, 0});
    s.engine.Step(0.02);
    Log log = s.Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "volume enter second"), 0) << "second was gone before its turn";
    s.engine.Step(0.02);
    EXPECT_TRUE(s.Take().empty());
    // Second never moved, so enabling it must raise the enter that was withheld, for this pair
    // alone.
    second.SetEnabled(true);
    s.engine.Step(0.02);
    EXPECT_EQ(s.Take(), (Log{"volume enter second", "second enter volume"}));
}

}  // namespace
}  // namespace jorvel::test
