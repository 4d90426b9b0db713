/*
 * Checks scenery and display helpers: scattered background shapes, random surface models, objects
 * that turn to the camera, connecting lines, drop-in animation and changes for mobile devices.
 * Components are created and their fields filled before Begin, since that is when they take up
 * their settings. Time is then advanced in chosen amounts to look at an effect before, during or
 * after it runs. Where values are drawn at random, the tests check ranges or counts and not exact
 * results.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include <nlohmann/json.hpp>
#include "engine/serialize/Prefab.h"
#include "game/camera/Perspective.h"
#include "game/environment/DropInAnimator.h"
#include "game/environment/DynamicBackground.h"
#include "game/environment/DynamicBackgroundSpawner.h"
#include "game/environment/LineConnector.h"
#include "engine/platform/Application.h"
#include "game/environment/LookAtCamera.h"
#include "game/environment/MobileHideModifier.h"
#include "game/environment/MobileScaleModifier.h"
#include "game/environment/ModelRandomizer.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

// The model paths are relative to the shape and name its two children, so both names must match.
// The scale limits of 2 and 4 are the ones the spawner test checks against.
std::shared_ptr<Prefab> ShapeTemplate() {
    return std::make_shared<Prefab>(std::make_shared<Json>(Json::parse(R"({
        "name": "Shape",
        "components": [ { "type": "DynamicBackground", "_models": ["./Rock", "./Spire"], "_minScale": 2, "_maxScale": 4 } ],
        "children": [
            { "name": "Rock", "components": [ { "type": "MeshRenderer", "mesh": "Cube" } ] },
            { "name": "Spire", "components": [ { "type": "MeshRenderer", "mesh": "Cube" } ] } ]
    })")), "test shape", "Shape");
}

GameObject& Child(GameObject& parent, const std::string& name) {
    GameObject& child = GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    return child;
}

// Several seeds are tried because one draw could fall inside the limits by luck. The spawner
// stands away from the origin, so local offsets and world positions differ and mixing them up
// would show.
TEST(BackgroundSpawner, ScattersFiveToTenFaintShapesOnItsRingFacingAwayFromIt) {
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        TestLevel level;
        Random::InitState(seed);
        GameObject& spawnerObject = GameObject::Create("Spawner");
        spawnerObject.transform().SetPosition({10, 5, -3});
        spawnerObject.AddComponent<DynamicBackgroundSpawner>()._models = {ShapeTemplate()};
        level.Begin();
        // Gives the shapes time to finish fading in; read earlier, their alpha could still be
        // under the lower limit of 0.1.
        level.Advance(5.1);

        const auto shapes = spawnerObject.GetComponentsInChildren<DynamicBackground>();
        EXPECT_GE(shapes.size(), 5u) << seed;
        EXPECT_LE(shapes.size(), 10u) << seed;
        for (DynamicBackground* shape : shapes) {
            Vector3 offset = shape->transform().localPosition();
            EXPECT_GE(offset.y, -10.0f);
            EXPECT_LE(offset.y, 10.0f);
            // Height is checked on its own and then removed, because the ring from 35 to 50 is
            // measured on the horizontal plane.
            offset.y = 0.0f;
            EXPECT_GE(offset.magnitude(), 35.0f - 1e-3f);
            EXPECT_LE(offset.magnitude(), 50.0f + 1e-3f);
            ASSERT_TRUE(shape->_activeModel);
            EXPECT_EQ(shape->GetComponentsInChildren<MeshRenderer>().size(), 1u) << "one variant shows";
            const float alpha = shape->_activeModelRenderer->drawnMaterial().color().a;
            EXPECT_GE(alpha, 0.1f - 1e-4f);
            EXPECT_LE(alpha, 0.5f + 1e-4f);
            const float scale = shape->_activeModel->transform().localScale().x;
            EXPECT_GE(scale, 2.0f);
            EXPECT_LE(scale, 4.0f);
            // It faces away from the spawner, give or take its own yaw offset.
            const Vector3 away = (shape->transform().position() - spawnerObject.transform().position());
            const Vector3 facing = shape->transform().forward();
            // Atan2 of x over z gives the yaw from +z, so a direction along +x is 90 degrees.
            // DeltaAngle takes the shorter way round, so 359 and 1 are 2 degrees apart and not
            // 358.
            const float yawApart = Mathf::DeltaAngle(Mathf::Atan2(away.x, away.z) * Mathf::Rad2Deg,
                                                     Mathf::Atan2(facing.x, facing.z) * Mathf::Rad2Deg);
            EXPECT_NEAR(yawApart, shape->_randomRotationOffset, 0.1f);
        }
    }
}

TEST(BackgroundShape, FadesInShrinksForTheFlatViewFromItsAnnouncementAndGrowsBack) {
    TestLevel level;
    GameObject& spawnerObject = GameObject::Create("Spawner");
    auto& spawner = spawnerObject.AddComponent<DynamicBackgroundSpawner>();
    spawner._models = {ShapeTemplate()};
    // Equal limits leave nothing to chance about the number: exactly one shape is spawned, so the
    // lookup below finds the right one.
    spawner._minAmount = spawner._maxAmount = 1.0f;
    level.Begin();
    DynamicBackground& shape = *spawnerObject.GetComponentInChildren<DynamicBackground>();
    EXPECT_LT(shape._activeModelRenderer->drawnMaterial().color().a, 0.01f) << "fades in over seconds";
    const Vector3 full = shape._originalLocalScale;

    // The announcement alone has to start the shrinking. After 0.25 seconds the size lies between
    // full and three quarters, and after 0.55 it rests at three quarters, for example 3 for a
    // shape of scale 4.
    Perspective::NotifyPerspectiveToBeChanged(Perspective::Mode::TwoDimensional);
    level.Advance(0.25);
    const float midway = shape._activeModel->transform().localScale().x;
    EXPECT_LT(midway, full.x);
    EXPECT_GT(midway, full.x * 0.75f);
    level.Advance(0.3);
    EXPECT_NEAR(shape._activeModel->transform().localScale().x, full.x * 0.75f, 1e-4f);

    Perspective::NotifyPerspectiveToBeChanged(Perspective::Mode::ThreeDimensional);
    level.Advance(0.55);
    EXPECT_NEAR(shape._activeModel->transform().localScale().x, full.x, 1e-4f);
}

// A block's decorated surface with one container per kind and two variants in each.
struct Surface {
    // Fills in the containers and variants for three kinds. The forest container is left unset on
    // purpose of the fallback check, which expects the generic surface in its place.
    explicit Surface(TestLevel& level) {
        BlockBase& block = level.AddBlock({0, 0, 0}, "Surface");
        randomizer = &block.gameObject().AddComponent<ModelRandomizer>();
        // Takes the randomizer's fields by reference, so each call sets the container and its list
        // of variants directly in the component.
        auto kind = [&](const std::string& name, Ref<GameObject>& container, std::vector<Ref<GameObject>>& models) {
            GameObject& c = Child(block.gameObject(), name);
            container = &c;
            models = {&Child(c, name + "A"), &Child(c, name + "B")};
        };
        kind("Mountain", randomizer->_mountainModelContainer, randomizer->_mountainModels);
        kind("Generic", randomizer->_genericModelContainer, randomizer->_genericModels);
        kind("Dark", randomizer->_darkModelContainer, randomizer->_darkModels);
    }
    // Reads each variant's own switch, not that of its container, so a count of one means that one
    // variant was picked.
    static int ActiveCount(const std::vector<Ref<GameObject>>& models) {
        int active = 0;
        for (const auto& m : models) active += m->activeSelf() ? 1 : 0;
        return active;
    }

    ModelRandomizer* randomizer = nullptr;
};

// The argument is how far to look for a block above. The one at y = 2 is beyond a reach of 1, so
// the mountain models show; a reach of 3 finds it and the generic ones take over.
TEST(ModelRandomizer, ShowsOneTurnedVariantOfTheWorldAndTheGenericOnesUnderABlock) {
    TestLevel level;
    Surface surface(level);
    level.AddBlock({0, 2, 0}, "Above");
    level.Begin();
    ModelRandomizer& r = *surface.randomizer;

    r.ShowMountainModels(1.0f);  // the block above is out of reach
    EXPECT_TRUE(r._mountainModelContainer->activeSelf());
    EXPECT_FALSE(r._genericModelContainer->activeSelf());
    EXPECT_FALSE(r._darkModelContainer->activeSelf());
    EXPECT_EQ(Surface::ActiveCount(r._mountainModels), 1);
    for (const auto& model : r._mountainModels) {
        const Vector3 euler = model->transform().localEulerAngles();
        // The small shift handles rounding just below a quarter turn: 89.995 would leave a
        // remainder near 90, but with 0.01 added it wraps to 0.005, which is within the tolerance.
        for (float angle : {euler.x, euler.y, euler.z})
            EXPECT_NEAR(std::fmod(angle + 0.01f, 90.0f), 0.01f, 0.05f) << "a quarter turn on every axis";
    }

    r.ShowMountainModels(3.0f);
    EXPECT_FALSE(r._mountainModelContainer->activeSelf());
    EXPECT_TRUE(r._genericModelContainer->activeSelf());
    EXPECT_EQ(Surface::ActiveCount(r._genericModels), 1);

    r.ShowForestModels(1.0f);  // no forest container: the generic surface
    EXPECT_TRUE(r._genericModelContainer->activeSelf());
    EXPECT_FALSE(r._mountainModelContainer->activeSelf());
}

// The objects stand at the origin with the camera on the negative z side, so facing it means back
// and the flipped one faces forward.
TEST(LookAtCamera, DragOneSnapsToTheCameraEveryFrameAndDragZeroNeverTurns) {
    TestLevel level;  // the camera stands at (0, 0, -20)
    LookAtCamera& snapping = GameObject::Create("Snapping").AddComponent<LookAtCamera>();
    snapping._drag = 1.0f;
    LookAtCamera& still = GameObject::Create("Still").AddComponent<LookAtCamera>();
    still._drag = 0.0f;
    LookAtCamera& flipped = GameObject::Create("Flipped").AddComponent<LookAtCamera>();
    flipped._drag = 1.0f;
    flipped._flip = true;
    level.Begin();
    level.Step();
    EXPECT_NEAR(Vector3::Distance(snapping.transform().forward(), Vector3::back()), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(flipped.transform().forward(), Vector3::forward()), 0.0f, 1e-4f);
    level.Advance(1.0);
    EXPECT_EQ(still.transform().rotation(), Quaternion::identity());
}

// The start offset turns with its object to (1, 0, 0), and the end comes to (10, 2, 0) + (0, -2,
// 0) = (10, 0, 0). Margins of 1 and 2 along that line then give x = 2 and x = 8.
TEST(LineConnector, DrawsTwoPointsBetweenTheOffsetEndsHeldBackByTheMargins) {
    TestLevel level;
    GameObject& from = GameObject::Create("From");
    from.transform().SetPositionAndRotation({0, 0, 0}, Quaternion::Euler(0, 90, 0));
    GameObject& to = GameObject::Create("To");
    to.transform().SetPosition({10, 2, 0});
    LineConnector& connector = GameObject::Create("Line").AddComponent<LineConnector>();
    connector._line = &connector.gameObject().AddComponent<LineRenderer>();
    connector._transformStart = &from.transform();
    connector._transformEnd = &to.transform();
    connector._offsetStart = {0, 0, 1};  // turned with the start: one unit along +x
    connector._offsetEnd = {0, -2, 0};
    connector._transformStartMargin = 1.0f;
    connector._transformEndMargin = 2.0f;
    level.Begin();
    ASSERT_EQ(connector._line->positionCount(), 2);
    EXPECT_NEAR(Vector3::Distance(connector._line->GetPosition(0), {2, 0, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(connector._line->GetPosition(1), {8, 0, 0}), 0.0f, 1e-4f);
}

// The animator sits on an object of its own, so it keeps running while the block it drops is
// switched off.
TEST(DropInAnimator, WaitsThenSwitchesTheObjectOnAndDropsItToWhereItRests) {
    TestLevel level;
    GameObject& block = GameObject::Create("Dropped");
    block.transform().SetPosition({1, 2, 3});
    block.SetActive(false);
    DropInAnimator& drop = GameObject::Create("Drop").AddComponent<DropInAnimator>();
    drop._objectToAnimate = &block;
    drop._startOffset = 0.5f;
    drop._duration = 1.0f;
    drop._animationStartPosition = {0, 6, 0};
    drop._activateOnAnimation = true;
    level.Begin();
    // The start position is an offset from the resting place, (1, 2, 3) + (0, 6, 0), and it is
    // applied at once, before the wait is over and while the block is still off.
    EXPECT_EQ(block.transform().position(), Vector3(1, 8, 3));
    level.Advance(0.4);
    EXPECT_FALSE(block.activeSelf());
    // Now 0.7 seconds in, 0.2 past the wait of 0.5, so the block is on and falling. The last
    // advance passes the end at 1.5 seconds, where it must rest exactly in place.
    level.Advance(0.3);
    EXPECT_TRUE(block.activeSelf());
    EXPECT_LT(block.transform().position().y, 8.0f);
    level.Advance(1.0);
    EXPECT_EQ(block.transform().position(), Vector3(1, 2, 3));
}

// The platform is set before Begin, so the modifiers see it when they start. On mobile a scale of
// 2 times 1.5 gives 3; the Linux pass shows that neither component acts on a desktop.
TEST(MobileModifiers, OnAPhoneOrTabletHideTheirObjectsAndScaleAndOnADesktopLeaveThemAlone) {
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::LinuxPlayer}) {
        TestLevel level;
        Application::SimulatePlatform(platform);
        GameObject& costly = GameObject::Create("Costly");
        GameObject& modifiers = GameObject::Create("Modifiers");
        modifiers.transform().SetLocalScale({2, 2, 2});
        modifiers.AddComponent<MobileHideModifier>().ObjectsToHide = {&costly};
        modifiers.AddComponent<MobileScaleModifier>().ScaleMultiplier = 1.5f;
        level.Begin();
        const bool mobile = platform != RuntimePlatform::LinuxPlayer;
        EXPECT_EQ(costly.activeSelf(), !mobile);
        EXPECT_EQ(modifiers.transform().localScale(), mobile ? Vector3(3, 3, 3) : Vector3(2, 2, 2));
    }
}

}  // namespace
}  // namespace jorvel::test
