/*
 * Loads the showcase scenes into a whole engine, plays them by simulated input and checks where
 * things end up, what breaks and what undo restores. Each test makes its own scene object, which
 * owns the engine and gathers logged errors from loading onwards. A slide is a press that chooses
 * a direction, a press that moves, and a wait until nothing moves. In the first showcase the
 * walkthrough has to be passed before the cube obeys. The last two tests look beyond the blocks,
 * at the picture during an undo and at transforms left alone at rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "game/blocks/BreakableBlock.h"
#include "game/blocks/MoveableBlock.h"
#include "game/camera/CameraData.h"
#include "game/core/ActionManager.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/Moveable.h"
#include "game/core/PlayerMovementManager.h"
#include "game/environment/RandomMovement.h"
#include "engine/core/FindObjects.h"

namespace jorvel::test {
namespace {

// The showcase scenes as a player meets them: loaded from content, played through the input actions.
class ContentScene {
public:
    explicit ContentScene(const char* name) {
        // The sink is replaced before the scene loads, so errors of the load itself are kept too.
        // It captures this object, which therefore must not be copied or moved while the sink is
        // in place.
        previous_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
        loaded = engine.scenes().LoadNow(name);
        engine.Step(kFrame);
    }
    // The old sink returns before the members go. The errors are destroyed before the engine, so
    // anything the engine logged on its way out would otherwise reach a dead vector.
    ~ContentScene() { Log::SetSink(previous_); }

    void Press(const char* action) {
        InputSystem::Instance().SimulateAction(action);
        engine.Step(kFrame);
        engine.Step(kFrame);
    }
    // A frame runs before the first check, so that a move just asked for can start. After ten
    // seconds, about 600 frames, the wait gives up without a failure and the caller's own checks
    // have to notice. Recoils are not waited for.
    void Settle() {
        for (double t = 0; t < 10.0; t += kFrame) {
            engine.Step(kFrame);
            if (!AnyObjectOfType<Moveable>([](const Moveable& m) { return m.IsCurrentlyMoving(); })) return;
        }
    }
    void Slide(const char* direction) {
        Press(direction);
        Press("Move");
        Settle();
    }
    // The first level's walkthrough holds the cube until the camera has been turned and zoomed and a
    // direction chosen.
    void PassWalkthrough() {
        InputSystem::Instance().SimulateAction("CameraRotate", {0.01f, 0.0f});
        engine.Advance(0.6);
        InputSystem::Instance().SimulateAction("CameraZoom", {0.01f, 0.0f});
        engine.Advance(2.1);
        // Choosing a direction without pressing Move leaves the cube at the origin and adds no
        // turn, so tests can count their turns from zero.
        Press("Left");
        engine.Advance(0.7);
    }
    static Vector3 At(const char* object) { return GameObject::Find(object)->transform().position(); }

    static constexpr double kFrame = 1.0 / 60.0;
    Engine engine;
    bool loaded = false;
    std::vector<std::string> errors;

private:
    Log::Sink previous_;
};

TEST(ContentScenes, EveryShowcaseLoadsCleanAndHasItsLevelSystems) {
    for (const char* name : {"MovementShowcase", "BreakAndPush", "PerspectiveAndPlatforms"}) {
        ContentScene scene(name);
        ASSERT_TRUE(scene.loaded) << name;
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the messages.
        EXPECT_EQ(scene.errors, std::vector<std::string>{}) << name;
        EXPECT_NE(ActionManager::Instance(), nullptr) << name;
        CameraData* camera = FindObjectOfType<CameraData>();
        ASSERT_NE(camera, nullptr) << name;
        EXPECT_NE(camera->Camera(), nullptr) << name;
        EXPECT_EQ(camera->DiscreteHorizontalDirection(), Vector3::forward()) << "the rig looks along +z";
        // The y of a unit forward vector is the sine of the pitch, so these two bounds allow a
        // downward tilt of roughly 6 to 64 degrees.
        EXPECT_GT(camera->Camera()->transform().forward().y, -0.9f);
        EXPECT_LT(camera->Camera()->transform().forward().y, -0.1f) << "with a downward pitch";
    }
}

TEST(ContentScenes, MovementShowcaseSlidesAgainstFacesIntoSoftBlocksAndUndoesInOrder) {
    ContentScene scene("MovementShowcase");
    scene.PassWalkthrough();
    const std::pair<const char*, Vector3> slides[] = {
        {"Right", {4, 0, 0}}, {"Forward", {4, 0, 4}}, {"Left", {1, 0, 4}}, {"Back", {1, 0, 1}}};
    // The path holds the start and the four stops, but not the end of the fifth move: the first
    // undo already leaves that one, going from (1, 2, 1) back to (1, 0, 1).
    std::vector<Vector3> path{{0, 0, 0}};
    for (auto [direction, expected] : slides) {
        scene.Slide(direction);
        EXPECT_EQ(ContentScene::At("Player"), expected) << direction;
        path.push_back(expected);
    }
    // Forward twice chooses up.
    scene.Press("Forward");
    // This slide presses Forward for the second time before it moves.
    scene.Slide("Forward");
    EXPECT_EQ(ContentScene::At("Player"), Vector3(1, 2, 1));
    EXPECT_EQ(ActionManager::PlayerEvents.size(), 5u);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        scene.Press("Undo");
        scene.Settle();
        EXPECT_EQ(ContentScene::At("Player"), *it);
    }
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
}

TEST(ContentScenes, BreakAndPushChainsAPushIntoABreakAndFliesABlockOff) {
    ContentScene scene("BreakAndPush");
    // Both references are used again after the blocks break or fly off: destruction here is a
    // state of a living object, which is what lets undo reverse it.
    auto& breakable = *GameObject::Find("Breakable")->GetComponent<BreakableBlock>();
    auto& flyAway = *GameObject::Find("FlyAway")->GetComponent<BlockDestroyer>();
    scene.Slide("Right");
    EXPECT_EQ(ContentScene::At("Pushable"), Vector3(5, 0, 0));
    EXPECT_EQ(breakable._health, 1);
    scene.Slide("Forward");
    scene.Slide("Right");
    // A block that flies off is destroyed after about two seconds, so the wait has to be longer
    // than that.
    scene.engine.Advance(2.5);
    EXPECT_TRUE(flyAway.IsDestroyed());
    scene.Press("Undo");
    // Checked without settling: the block is back within the two frames of the press, even if the
    // player is still sliding.
    EXPECT_FALSE(flyAway.IsDestroyed());
    EXPECT_EQ(ContentScene::At("FlyAway"), Vector3(3, 0, 3));
    // The undos follow each other without a settle, so one has to be accepted while the turn
    // before it is still being played back.
    scene.Press("Undo");
    scene.Press("Undo");
    scene.Settle();
    EXPECT_EQ(ContentScene::At("Player"), Vector3(0, 0, 0));
    EXPECT_EQ(ContentScene::At("Pushable"), Vector3(2, 0, 0));
    EXPECT_EQ(breakable._health, 2);
}

TEST(ContentScenes, UndoDistortsAndDrainsThePictureForAMoment) {
    ContentScene scene("MovementShowcase");
    GameObject* tagged = GameObject::FindWithTag("PrimaryGlobalVolume");
    ASSERT_NE(tagged, nullptr);
    const PostProcessVolume& volume = *tagged->GetComponent<PostProcessVolume>();
    scene.PassWalkthrough();
    scene.Slide("Right");
    EXPECT_EQ(volume.lensDistortion.intensity, 0.0f);
    scene.Press("Undo");
    // With the two frames of the press this looks about 0.08 seconds into the effect, while it is
    // strong; 0.6 seconds later both values must be exactly zero again, not merely close.
    scene.engine.Advance(0.05);
    EXPECT_LT(volume.lensDistortion.intensity, -0.1f);
    EXPECT_LT(volume.colorAdjustments.saturation, -20.0f);
    scene.engine.Advance(0.6);
    EXPECT_EQ(volume.lensDistortion.intensity, 0.0f);
    EXPECT_EQ(volume.colorAdjustments.saturation, 0.0f);
}

// Nothing of the level moves at rest, so none of its transforms may be rewritten: a rewrite marks it
// moved, and every cache keyed on poses (the physics world's, the world matrices) would refresh each
// frame. Only the decoration drifts, by design; it carries no collider. Hidden things, such as another
// device's hints or the loading cover's logos, count too.
TEST(ContentScenes, ALevelAtRestRewritesNoTransform) {
    ContentScene scene("BreakAndPush");
    ASSERT_TRUE(scene.loaded);
    // Turning and zooming the camera once ends its opening swoop and its idle orbit.
    InputSystem::Instance().SimulateAction("CameraRotate", {0.01f, 0.0f});
    InputSystem::Instance().SimulateAction("CameraZoom", {0.01f, 0.0f});
    scene.Slide("Right");
    // Four seconds let whatever the slide set off run out before the versions are noted.
    for (int i = 0; i < 240; ++i) scene.engine.Step(ContentScene::kFrame);
    // A child moves along with its parents, so an object counts as decoration if it or any
    // ancestor drifts.
    auto drifting = [](const Transform& transform) {
        for (const Transform* t = &transform; t; t = t->parent())
            if (t->gameObject().GetComponent<RandomMovement>()) return true;
        return false;
    };
    // Versions are compared instead of positions, since writing the same pose again would leave
    // the position equal and still mark the transform as moved.
    std::vector<std::pair<const Transform*, unsigned long long>> poses;
    for (const Transform* transform : FindObjectsOfType<Transform>(true))
        if (!drifting(*transform)) poses.emplace_back(transform, transform->version());
    for (int i = 0; i < 30; ++i) scene.engine.Step(ContentScene::kFrame);
    // The names are gathered into one text, so a single failure lists each offender.
    std::string rewritten;
    for (const auto& [transform, version] : poses)
        if (transform->version() != version) rewritten += " " + transform->gameObject().name();
    EXPECT_EQ(rewritten, "");
}

}  // namespace
}  // namespace jorvel::test
