/*
 * Drives an Animator over a two-object tree and reads back the pose it writes to transforms,
 * canvas groups and active flags. The fixture builds controllers in code from short JSON clips,
 * installs them through Use, and the tests then move time by hand with Advance or through
 * Engine::Step. Transitions name states and parameters by their index in the lists handed to Use,
 * so reordering a list changes what a transition means. The AnimationContent tests go through the
 * content loaders instead and check both the logged place of each mistake and what is left after
 * loading.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/animator/LogCapture.h"
#include "tests/engine/math/MathPrinters.h"

namespace jorvel::test {
namespace {

using Controller = AnimatorController;

// A fatal assertion cannot be used in a function that returns a value, so a clip that fails to
// parse is reported with its text and still handed back as null.
std::shared_ptr<AnimationClip> Clip(const char* json) {
    auto clip = AnimationClip::FromText(json, "test");
    EXPECT_TRUE(clip) << json;
    return clip;
}

// x goes 0 -> 10 over two seconds.
const char* kMove = R"({"curves": [{"property": "localPosition.x", "keys": [[0, 0], [2, 10]]}]})";
// y goes 0 -> 1 over a second, again and again.
const char* kSpin = R"({"loop": true, "curves": [{"property": "localPosition.y", "keys": [[0, 0], [1, 1]]}]})";
// A second of x held at a value.
std::string Hold(float x) {
    // The value is written at both 0 and 1 so that the clip lasts one second, which makes
    // normalised time and seconds the same number in tests built on it.
    return R"({"curves": [{"property": "localPosition.x", "keys": [[0, )" + std::to_string(x) + "], [1, " +
           std::to_string(x) + "]]}]}";
}

// OnParameter(0, 1, 0) reads as "from state 0 to state 1 when parameter 0 is set". Exit time and
// duration stay at their defaults, so a test that needs either sets it on the returned value.
Controller::Transition OnParameter(int from, int to, int parameter, Controller::ConditionMode mode = Controller::ConditionMode::If,
                                   float threshold = 0.0f) {
    Controller::Transition transition;
    transition.from = from;
    transition.to = to;
    transition.conditions.push_back({parameter, mode, threshold});
    return transition;
}

class AnimatorTest : public ::testing::Test {
protected:
    GameObject& Child(GameObject& parent, const char* name) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }

    // Puts everything in one layer, index 0, and the first state listed is the one that plays at
    // the start. Calling it again in the same test installs a fresh controller, which the tests
    // with loops rely on to begin each round in state A.
    void Use(std::vector<Controller::State> states, std::vector<Controller::Transition> transitions = {},
             std::vector<Controller::Parameter> parameters = {}) {
        Controller::Layer layer;
        layer.name = "Base";
        layer.states = std::move(states);
        layer.transitions = std::move(transitions);
        animator.SetController(std::make_shared<Controller>(std::move(parameters), std::vector<Controller::Layer>{layer}));
    }

    float X() const { return root.transform().localPosition().x; }
    std::string StateName() { return animator.GetCurrentAnimatorStateInfo(0).name; }

    // Members are initialised from top to bottom: the engine exists before any object is created,
    // root before icon is parented to it, and root again before the Animator is added.
    Engine engine;
    GameObject& root = GameObject::Create("Panel");
    GameObject& icon = Child(root, "Icon");
    Animator& animator = root.AddComponent<Animator>();
};

TEST_F(AnimatorTest, PlayAtANormalisedTimeWritesThePoseAtOnce) {
    Use({{"Idle", Clip(Hold(0).c_str())}, {"Move", Clip(kMove)}});
    // Half of the two-second clip is x = 5, and it must show without any Advance in between.
    animator.Play("Move", 0, 0.5f);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Move"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_FALSE(info.loop);

    animator.Play("Move");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "playing the current state keeps its time";
    // Half a second of a two-second clip adds 0.25 to the normalised time, giving 0.75 and x =
    // 7.5.
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    animator.Play("Idle");
    EXPECT_FLOAT_EQ(X(), 0.0f);
    animator.Play("Move");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "another state starts from the top";

    LogCapture log;
    // An unknown state is logged and the state already playing stays current.
    animator.Play("Missing");
    EXPECT_TRUE(log.Has("no state 'Missing'"));
    EXPECT_EQ(StateName(), "Move");
}

TEST_F(AnimatorTest, LoopingClipsWrapAndOthersHoldTheirEnd) {
    Use({{"Move", Clip(kMove)}, {"Spin", Clip(kSpin)}});
    // Three seconds of a two-second clip: x stays at its last key, 10, while the normalised time
    // runs on to 3 / 2 = 1.5.
    animator.Advance(3.0f);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);

    animator.Play("Spin", 0, 0.0f);
    // After 2.25 one-second loops the pose is a quarter of the way through, y = 0.25, but the
    // normalised time keeps the two finished loops.
    animator.Advance(2.25f);
    EXPECT_NEAR(root.transform().localPosition().y, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.25f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).loop);
}

TEST_F(AnimatorTest, ATriggerWaitsForTheExitTimeAndIsUsedUp) {
    // The clips last one second, so the exit time of 0.75 falls at 0.75 seconds. The way back from
    // B uses the same trigger and has no exit time, so a trigger left set would send the state
    // straight back to A.
    Controller::Transition toB = OnParameter(0, 1, 0);
    toB.hasExitTime = true;
    toB.exitTime = 0.75f;
    Use({{"A", Clip(Hold(1).c_str())}, {"B", Clip(Hold(2).c_str())}}, {toB, OnParameter(1, 0, 0)},
        {{"Go", Controller::ParameterType::Trigger}});

    animator.Advance(0.2f);
    animator.SetTrigger("Go");
    // Time is now 0.5, short of 0.75: the trigger has to stay set while it waits. The next step
    // reaches 0.8 and lets the transition go.
    animator.Advance(0.3f);
    EXPECT_EQ(StateName(), "A");
    animator.Advance(0.3f);
    EXPECT_EQ(StateName(), "B");
    EXPECT_FLOAT_EQ(X(), 2.0f);
    animator.Advance(0.1f);
    EXPECT_EQ(StateName(), "B") << "the trigger was spent on the way in";
}

TEST_F(AnimatorTest, AResetTriggerNoLongerFires) {
    Use({{"A", Clip(Hold(1).c_str())}, {"B", Clip(Hold(2).c_str())}}, {OnParameter(0, 1, 0)},
        {{"Go", Controller::ParameterType::Trigger}});
    animator.SetTrigger("Go");
    animator.ResetTrigger("Go");
    animator.Advance(0.5f);
    EXPECT_EQ(StateName(), "A");
    animator.SetTrigger("Go");
    // A step of zero moves no clip but still evaluates the transitions, which is enough for the
    // trigger to fire.
    animator.Advance(0.0f);
    EXPECT_EQ(StateName(), "B");
}

TEST_F(AnimatorTest, ExitTimeAloneLeavesALoopingStateAtThatPointOfTheLoop) {
    // With no conditions the exit time alone decides: 0.4 is before the halfway point of the
    // one-second loop, and 0.6 is past it.
    Controller::Transition out;
    out.from = 0;
    out.to = 1;
    out.hasExitTime = true;
    out.exitTime = 0.5f;
    Use({{"Spin", Clip(kSpin)}, {"Rest", Clip(Hold(3).c_str())}}, {out});
    animator.Advance(0.4f);
    EXPECT_EQ(StateName(), "Spin");
    animator.Advance(0.2f);
    EXPECT_EQ(StateName(), "Rest");
}

TEST_F(AnimatorTest, CrossfadeBlendsTheTwoStatesOverItsDuration) {
    // Only the Open clip drives this alpha. Closed has no curve for it, so the fade has to start
    // from the 0.8 set here.
    icon.AddComponent<CanvasGroup>().alpha = 0.8f;
    auto fadeIcon = Clip(R"({"curves": [{"property": "localPosition.x", "keys": [[0, 10], [1, 10]]},
                                        {"path": "Icon", "property": "CanvasGroup.alpha", "keys": [[0, 0], [1, 0]]}]})");
    Controller::Transition open = OnParameter(0, 1, 0);
    open.duration = 0.5f;
    Use({{"Closed", Clip(Hold(0).c_str())}, {"Open", fadeIcon}}, {open}, {{"Open", Controller::ParameterType::Bool}});
    animator.Advance(0.1f);
    animator.SetBool("Open", true);
    // The zero step begins the fade without using up any of it, so the 0.25 that follows is
    // exactly half of the 0.5-second duration.
    animator.Advance(0.0f);
    EXPECT_TRUE(animator.IsInTransition(0));

    animator.Advance(0.25f);
    // Halfway through, x is midway between 0 and 10, and alpha midway between 0.8 and 0.
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    EXPECT_NEAR(icon.GetComponent<CanvasGroup>()->alpha, 0.4f, 1e-4f) << "blends from the value held when the fade began";
    // Until the fade ends the state being left is still the current one, and the target is
    // reported as the next.
    EXPECT_EQ(StateName(), "Closed");
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Open"));

    animator.Advance(0.25f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(StateName(), "Open");
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FLOAT_EQ(icon.GetComponent<CanvasGroup>()->alpha, 0.0f);

    // Half of a one-second fade back from x = 10 to x = 0 gives 5 again.
    animator.CrossFadeInFixedTime("Closed", 1.0f);
    animator.Advance(0.5f);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
}

TEST_F(AnimatorTest, ActiveFlagCurvesStepAtTheirKeys) {
    // The curve asks for linear interpolation, yet the flag may only change at the key at 0.5. It
    // is therefore off at 0.45 and on at 0.55.
    Use({{"Reveal", Clip(R"({"length": 1, "curves": [{"path": "Icon", "property": "active",
                                                      "interpolation": "linear", "keys": [[0, 0], [0.5, 1]]}]})")}});
    animator.Play("Reveal", 0, 0.0f);
    EXPECT_FALSE(icon.activeSelf());
    animator.Advance(0.45f);
    EXPECT_FALSE(icon.activeSelf()) << "on/off curves never take an in-between value";
    animator.Advance(0.1f);
    EXPECT_TRUE(icon.activeSelf());
}

TEST_F(AnimatorTest, EulerCurvesKeepTheAxesTheyDoNotDrive) {
    // The x angle of 30 has no curve, so it must survive while z runs from 0 to 90: 45 at half a
    // second and 90 at the end.
    icon.transform().SetLocalEulerAngles({30, 0, 0});
    Use({{"Roll", Clip(R"({"curves": [{"path": "Icon", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]}]})")}});
    animator.Advance(0.5f);
    EXPECT_EQ(icon.transform().localRotation(), Quaternion::Euler(30, 0, 45));
    animator.Advance(0.5f);
    EXPECT_EQ(icon.transform().localRotation(), Quaternion::Euler(30, 0, 90));
}

TEST_F(AnimatorTest, ConditionsCompareTheParameters) {
    using Mode = Controller::ConditionMode;
    using Type = Controller::ParameterType;
    // One row: a parameter of the given type is set to value, and fires tells whether the
    // transition from A to B should be taken. Values are kept as floats and converted to the
    // parameter's own type when set.
    struct Case {
        Type type;
        Mode mode;
        float threshold;
        float value;
        bool fires;
    };
    // The row with 0.5 against a threshold of 0.5 pins Greater as a strict comparison.
    const Case cases[] = {
        {Type::Bool, Mode::If, 0, 1, true},         {Type::Bool, Mode::IfNot, 0, 1, false},
        {Type::Bool, Mode::IfNot, 0, 0, true},      {Type::Float, Mode::Greater, 0.5f, 0.6f, true},
        {Type::Float, Mode::Greater, 0.5f, 0.5f, false}, {Type::Float, Mode::Less, 0.5f, 0.4f, true},
        {Type::Int, Mode::Equals, 3, 3, true},      {Type::Int, Mode::Equals, 3, 4, false},
        {Type::Int, Mode::NotEqual, 3, 4, true},    {Type::Int, Mode::Greater, 3, 4, true},
    };
    for (const Case& c : cases) {
        // Labels a failure by its row: the mode in the hundreds and the value in tenths below
        // that. The largest value is 4, adding 40, so rows of different modes cannot share a
        // number.
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + static_cast<int>(c.value * 10));
        // A new controller for each row puts the animator back in A with its parameter unset, so
        // no row depends on the one before.
        Use({{"A", Clip(Hold(1).c_str())}, {"B", Clip(Hold(2).c_str())}}, {OnParameter(0, 1, 0, c.mode, c.threshold)},
            {{"P", c.type}});
        if (c.type == Type::Bool) animator.SetBool("P", c.value != 0);
        if (c.type == Type::Float) animator.SetFloat("P", c.value);
        if (c.type == Type::Int) animator.SetInteger("P", static_cast<int>(c.value));
        animator.Advance(0.01f);
        EXPECT_EQ(StateName(), c.fires ? "B" : "A");
    }
}

TEST_F(AnimatorTest, AnyStateTransitionsRestartTheirTargetOnlyWhenAllowed) {
    for (bool toSelf : {false, true}) {
        SCOPED_TRACE(toSelf);
        // A transition from any state also applies while B itself is playing, and
        // canTransitionToSelf decides whether it may then restart B.
        Controller::Transition any = OnParameter(Controller::kAnyState, 1, 0);
        any.canTransitionToSelf = toSelf;
        Use({{"A", Clip(Hold(1).c_str())}, {"B", Clip(kMove)}}, {any}, {{"Go", Controller::ParameterType::Trigger}});
        animator.SetTrigger("Go");
        animator.Advance(0.0f);
        EXPECT_EQ(StateName(), "B");
        // One second into the two-second clip is a normalised time of 0.5. The second trigger
        // either restarts B at 0 or leaves it at 0.5.
        animator.Advance(1.0f);
        animator.SetTrigger("Go");
        animator.Advance(0.0f);
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, toSelf ? 0.0f : 0.5f);
    }
}

TEST_F(AnimatorTest, ALaterLayerOverridesByItsWeight) {
    Controller::Layer base{"Base", 1.0f, 0, {{"Still", Clip(Hold(0).c_str())}}, {}};
    // At weight 0.5 this layer pulls x halfway from the base layer's 0 to its own 10, giving 5.
    Controller::Layer over{"Over", 0.5f, 0, {{"Pushed", Clip(Hold(10).c_str())}}, {}};
    animator.SetController(std::make_shared<Controller>(std::vector<Controller::Parameter>{},
                                                        std::vector<Controller::Layer>{base, over}));
    animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_EQ(animator.layerCount(), 2);
    EXPECT_TRUE(animator.HasState(1, "Pushed"));
    EXPECT_FALSE(animator.HasState(0, "Pushed"));
    animator.Play("Pushed", -1, 0.0f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(1).name, "Pushed");
}

TEST_F(AnimatorTest, TheEngineAdvancesAnimatorsByScaledOrUnscaledTime) {
    Use({{"Move", Clip(kMove)}});
    // A quarter of a second on a clip that moves 5 units per second gives x = 1.25.
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(X(), 1.25f);
    engine.time().timeScale = 0.0;
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(X(), 1.25f);
    animator.updateMode = Animator::UpdateMode::UnscaledTime;
    // Only this step counts. The one taken while time was stopped is not caught up, so x reaches
    // 2.5 and not 3.75.
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(AnimatorTest, MistakesAreReportedOnceAndLeaveTheRestWorking) {
    // The first curve points at a child that does not exist and the second is sound, so y must
    // still reach 4. Flag is a Bool, which makes SetTrigger on it a mistake too.
    Use({{"Broken", Clip(R"({"curves": [{"path": "Nowhere", "property": "localPosition.x", "keys": [[0, 1]]},
                                         {"property": "localPosition.y", "keys": [[0, 4]]}]})")}},
        {}, {{"Flag", Controller::ParameterType::Bool}});
    LogCapture log;
    animator.Advance(0.1f);
    animator.Advance(0.1f);
    animator.SetTrigger("Flag");
    animator.SetTrigger("Flag");
    // Four calls run into two different mistakes, and each mistake is logged the first time only.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.Has("no child 'Nowhere'"));
    EXPECT_TRUE(log.Has("no trigger parameter 'Flag'"));
    EXPECT_FLOAT_EQ(root.transform().localPosition().y, 4.0f);
}

TEST(AnimationContent, BadCurvesAndTransitionsAreNamedByTheirPlaceInTheFile) {
    Engine engine;
    LogCapture log;
    // The first curve has an unknown property and the second has its keys out of order; both are
    // dropped and the third is kept.
    auto clip = AnimationClip::FromText(R"({"curves": [{"property": "localPosition.w", "keys": [[0, 1]]},
                                                        {"property": "localScale.x", "keys": [[1, 1], [0, 2]]},
                                                        {"property": "localScale.y", "keys": [[0, 1], [0.5, 2, 0, 0]]}]})",
                                        "clip.json");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->curves().size(), 1u);
    // The length comes from the surviving curve's last key at 0.5, not from the key at 1 in a
    // dropped curve.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_TRUE(log.Has("clip.json: /curves/0/property: no animatable property 'localPosition.w'"));
    EXPECT_TRUE(log.Has("clip.json: /curves/1/keys/1: keys must be in time order"));

    // Of the four transitions, the first leads to a state that does not exist, the second uses
    // "if" on a float, and the third has neither condition nor exit time. Only the one from "*"
    // remains.
    auto controller = AnimatorController::FromText(R"({
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Speed", "type": "float"}],
        "layers": [{"states": [{"name": "A"}, {"name": "B"}],
                    "transitions": [{"from": "A", "to": "C", "conditions": [{"parameter": "Go", "mode": "if"}]},
                                    {"from": "A", "to": "B", "conditions": [{"parameter": "Speed", "mode": "if"}]},
                                    {"from": "A", "to": "B"},
                                    {"from": "*", "to": "B", "conditions": [{"parameter": "Go", "mode": "if"}]}]}]})",
                                                   "animator.json");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->layers()[0].transitions.size(), 1u);
    EXPECT_TRUE(log.Has("animator.json: /layers/0/transitions/0/to"));
    EXPECT_TRUE(log.Has("animator.json: /layers/0/transitions/1/conditions/0/mode"));
    EXPECT_TRUE(log.Has("animator.json: /layers/0/transitions/2: a transition needs conditions or an exit time"));

    // Without a layer, or without valid JSON, nothing usable is left, so the result is null and
    // not a reduced object.
    EXPECT_FALSE(AnimatorController::FromText(R"({"layers": []})", "empty.json"));
    EXPECT_FALSE(AnimationClip::FromText("{ not json", "broken.json"));
    EXPECT_TRUE(log.Has("broken.json: not valid JSON"));
}

// A float holds no 1e39: read as infinity, it would make a state's time, a blend or a comparison no
// number at all. Each such value is refused where it stands, like a value of the wrong type.
TEST(AnimationContent, NumbersBeyondAFloatAreRefusedWhereTheyStand) {
    // The loads field separates two outcomes: a bad number in a state, layer or parameter refuses
    // the whole controller, while one in a transition drops that transition and keeps the rest.
    struct Case {
        const char* json;
        const char* reported;
        bool loads;
    };
    const Case cases[] = {
        {R"({"layers": [{"states": [{"name": "A", "speed": 1e39}]}]})", "/layers/0/states/0/speed", false},
        {R"({"layers": [{"weight": -1e39, "states": [{"name": "A"}]}]})", "/layers/0/weight", false},
        {R"({"parameters": [{"name": "P", "type": "float", "default": 1e39}], "layers": [{"states": [{"name": "A"}]}]})",
         "/parameters/0/default", false},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}],
                         "transitions": [{"from": "A", "to": "B", "hasExitTime": true, "duration": 1e39}]}]})",
         "/layers/0/transitions/0/duration", true},
        {R"({"parameters": [{"name": "P", "type": "float"}], "layers": [{"states": [{"name": "A"}, {"name": "B"}],
             "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "P", "mode": "greater", "threshold": 1e39}]}]}]})",
         "/layers/0/transitions/0/conditions/0/threshold", true},
    };
    Engine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        // A capture of its own for each row keeps an earlier row's message from satisfying this
        // check.
        LogCapture log;
        auto controller = AnimatorController::FromText(c.json, "animator.json");
        EXPECT_TRUE(log.Has(std::string("animator.json: ") + c.reported + ": expected a finite number"));
        ASSERT_EQ(controller != nullptr, c.loads);
        if (controller) {
            EXPECT_TRUE(controller->layers()[0].transitions.empty());
        }
    }
}

TEST(AnimationContent, TheSampleFadeToggleLoadsFromContent) {
    Engine engine;
    GameObject& panel = GameObject::Create("Panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& animator = panel.AddComponent<Animator>();
    // The capture starts before the controller is loaded, so that loading errors count in the
    // final check as well.
    LogCapture log;
    animator.SetController(Assets::Load<AnimatorController>("animators/FadeToggle"));
    ASSERT_TRUE(animator.controller());
    for (const char* state : {"Show", "Hide", "ShowReverse", "HideReverse"}) EXPECT_TRUE(animator.HasState(0, state)) << state;
    animator.Play("Hide", 0, 1.0f);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    // Halfway through HideReverse the alpha is 0.5, where the end of Hide left it at 0.
    animator.Play("HideReverse", 0, 0.5f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
    // The message after the assertion is evaluated only when it fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace jorvel::test
