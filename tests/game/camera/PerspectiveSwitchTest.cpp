/*
 * Follows a perspective switch from the request to the finished view, along with the quarter turns
 * and the objects that depend on the mode. TogglePerspective raises the attempt event first; if
 * the switch is allowed and none is running, it announces the coming mode, and
 * OnPerspectiveChanged follows at the end of the frame. Going to 2D, that first change still
 * carries the 3D mode, and the 2D one comes after a dolly of half a second. The tests compare the
 * recorded events, camera values and container positions along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/camera/CameraHelper.h"
#include "game/camera/Perspective.h"
#include "game/camera/ToggleActiveDependingOnPerspective.h"
#include "game/core/LevelSettings.h"
#include "tests/game/camera/TestRig.h"

namespace jorvel::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using Mode = Perspective::Mode;

// Every perspective event with the frame it came in.
struct PerspectiveEvents {
    struct Entry {
        std::string event;
        Mode mode;
        long long frame;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    // Both callbacks capture this, so the recorder has to stay where it was built.
    ScopedConnection toBeChanged = Perspective::OnPerspectiveToBeChanged.Connect(
        [this](Mode mode) { entries.push_back({"ToBeChanged", mode, Time::frameCount()}); });
    ScopedConnection changed = Perspective::OnPerspectiveChanged.Connect(
        [this](Mode mode) { entries.push_back({"Changed", mode, Time::frameCount()}); });
};

// GoogleTest finds this overload through the argument's namespace and uses it to print entries
// when a comparison fails.
void PrintTo(const PerspectiveEvents::Entry& e, std::ostream* os) {
    *os << e.event << "(" << static_cast<int>(e.mode) << ")@" << e.frame;
}

class PerspectiveSwitch : public ::testing::Test {
protected:
    // Called by the tests themselves, so that one can first create objects the scene depends on,
    // such as LevelSettings. The start zoom has to be set before the step that applies it.
    void StartScene() {
        rig.emplace(25.0f, 30.0f);
        rig->movement->_startZoom = -10.0f;
        hook = &GameObject::Create("Hook").AddComponent<FrameHook>();
        engine.Step(kFrame);
    }
    void Settle() { engine.Advance(1.0); }

    Engine engine;
    std::optional<TestRig> rig;
    FrameHook* hook = nullptr;
};

TEST_F(PerspectiveSwitch, To2DAnnouncesThenRaisesTheOldModeAtTheEndOfTheFrameAndTheNewOneAfterTheDolly) {
    StartScene();
    PerspectiveEvents events;
    int requests = 0;
    ScopedConnection tried = rig->changer->OnTiredToChangePerspective.Connect([&] { ++requests; });
    int rotationStops = 0;
    ScopedConnection stopped = rig->movement->OnStopRotationAnimations.Connect([&] { ++rotationStops; });
    long long frame = -1;
    // Toggling from inside a frame gives a known frame number, and the checks in the callback see
    // what happens before TogglePerspective returns: the attempt, the rotation stop and the
    // announcement, with no change raised yet.
    hook->call = [&] {
        frame = Time::frameCount();
        rig->changer->TogglePerspective();
        EXPECT_EQ(requests, 1);
        EXPECT_EQ(rotationStops, 1);
        EXPECT_TRUE(rig->movement->IsAnimatingPerspective());
        EXPECT_EQ(events.entries, (std::vector<PerspectiveEvents::Entry>{{"ToBeChanged", Mode::TwoDimensional, frame}}));
    };

    engine.Step(kFrame);
    ASSERT_EQ(events.entries.size(), 2u);
    EXPECT_EQ(events.entries[1], (PerspectiveEvents::Entry{"Changed", Mode::ThreeDimensional, frame}))
        << "at the end of the frame of the request";

    // Together with the step above this is about 0.47 s, just short of the dolly's end; the next
    // 0.1 s passes it.
    engine.Advance(0.45);
    EXPECT_EQ(events.entries.size(), 2u) << "the dolly takes half a second";
    EXPECT_TRUE(Perspective::Is3D());
    EXPECT_FALSE(rig->camera->orthographic);

    engine.Advance(0.1);
    ASSERT_EQ(events.entries.size(), 3u);
    EXPECT_EQ(events.entries[2].event, "Changed");
    EXPECT_EQ(events.entries[2].mode, Mode::TwoDimensional);
    EXPECT_TRUE(Perspective::Is2D());
    EXPECT_TRUE(rig->camera->orthographic);
    EXPECT_FLOAT_EQ(rig->zoomContainer.transform().localPosition().z, CameraMovement::TwoDimensionalCameraZoom);
    EXPECT_FALSE(rig->movement->IsAnimatingPerspective());
    EXPECT_FALSE(rig->movement->_isPlayingDollyZoomAnimation);
    EXPECT_FLOAT_EQ(rig->dollyContainer.transform().localPosition().z, 0.0f);

    Settle();
    EXPECT_FALSE(rig->movement->_isPlayingDiscreteAnimation);
    // From a yaw of 30 the nearest axis is 0, so the view turns back to 0 while the pitch drops
    // from 25 to level.
    EXPECT_NEAR(Signed(rig->Pitch()), 0.0f, 1e-3f);
    EXPECT_NEAR(Signed(rig->Yaw()), 0.0f, 1e-3f);
    EXPECT_EQ(events.entries.size(), 3u);
}

TEST_F(PerspectiveSwitch, BackTo3DTiltsTo25DegreesAndRestoresTheCamera) {
    StartScene();
    rig->changer->TogglePerspective();
    Settle();
    ASSERT_TRUE(Perspective::Is2D());
    // Connected after the first switch, so the list holds the return to 3D alone. Here the changed
    // event carries the new mode in the very frame of the request, and no later one follows.
    PerspectiveEvents events;
    long long frame = -1;
    hook->call = [&] {
        frame = Time::frameCount();
        rig->changer->TogglePerspective();
    };
    engine.Step(kFrame);
    EXPECT_EQ(events.entries, (std::vector<PerspectiveEvents::Entry>{{"ToBeChanged", Mode::ThreeDimensional, frame},
                                                                     {"Changed", Mode::ThreeDimensional, frame}}));
    EXPECT_FALSE(rig->camera->orthographic) << "perspective again after the first dolly frame";
    Settle();
    EXPECT_EQ(events.entries.size(), 2u);
    EXPECT_NEAR(rig->Pitch(), 25.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rig->camera->fieldOfView, 60.0f);
    EXPECT_FLOAT_EQ(rig->zoomContainer.transform().localPosition().z, -10.0f);
    EXPECT_FLOAT_EQ(rig->dollyContainer.transform().localPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(rig->camera->nearClipPlane, 0.3f);
    EXPECT_FLOAT_EQ(rig->camera->farClipPlane, 100.0f);
    EXPECT_NEAR(rig->CameraDistance(), 10.0f, 1e-3f);
}

TEST_F(PerspectiveSwitch, ASecondRequestDuringASwitchIsHeardButDropped) {
    StartScene();
    PerspectiveEvents events;
    int requests = 0;
    ScopedConnection tried = rig->changer->OnTiredToChangePerspective.Connect([&] { ++requests; });
    rig->changer->TogglePerspective();
    engine.Advance(0.2);
    rig->changer->TogglePerspective();
    Settle();
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(Perspective::Is2D());
    // Three entries are what one switch to 2D raises; a queued second request would have added
    // more.
    EXPECT_EQ(events.entries.size(), 3u);
}

TEST(PerspectiveSwitchHeading, The2DViewFacesTheWorldAxisNearestTheHeading) {
    struct Case {
        float yaw, expectedYaw;
    };
    // The heading goes to the nearest multiple of 90: 44 falls to 0 and 46 rises to 90, while -100
    // is 10 away from -90, which is 270.
    for (const Case c : {Case{44.0f, 0.0f}, Case{46.0f, 90.0f}, Case{200.0f, 180.0f}, Case{-100.0f, 270.0f}}) {
        Engine caseEngine;
        TestRig caseRig(60.0f, c.yaw);
        caseEngine.Step(kFrame);
        caseRig.changer->TogglePerspective();
        caseEngine.Advance(1.0);
        EXPECT_NEAR(Signed(caseRig.Yaw() - c.expectedYaw), 0.0f, 1e-3f) << "from yaw " << c.yaw;
        EXPECT_NEAR(Signed(caseRig.Pitch()), 0.0f, 1e-3f) << "from yaw " << c.yaw;
        EXPECT_EQ(caseRig.data->DiscreteHorizontalDirection(), Quaternion::Euler(0, c.expectedYaw, 0) * Vector3::forward());
    }
}

TEST_F(PerspectiveSwitch, ALevelThatForbidsTheSwitchPlaysTheRefusalAndKeepsTheView) {
    // Created before StartScene, so the settings are in the scene when the rig is built and takes
    // its first step.
    LevelSettings& settings = GameObject::Create("LevelSystems").AddComponent<LevelSettings>();
    settings._allowPerspectiveChange = false;
    StartScene();
    AudioSource& invalid = rig->zoomContainer.AddComponent<AudioSource>();
    // Keeps the source from starting by itself; otherwise isPlaying would not prove that the
    // refusal started it.
    invalid.playOnAwake = false;
    invalid.SetClip(std::make_shared<AudioClip>("refused", 8000, 1, std::vector<std::int16_t>(8000)));
    rig->changer->_invalidPerspectiveSoundSource = &invalid;
    PerspectiveEvents events;
    int requests = 0;
    ScopedConnection tried = rig->changer->OnTiredToChangePerspective.Connect([&] { ++requests; });

    rig->changer->TogglePerspective();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(invalid.isPlaying());
    Transform& shaken = rig->cameraObject.transform();
    bool moved = false;
    for (int frame = 0; frame < 10; ++frame) {
        engine.Step(kFrame);
        // Collected over ten frames, as a single frame of the shake might happen to sit at zero.
        moved = moved || shaken.localPosition() != Vector3::zero();
        EXPECT_LE(Vector3::Abs(shaken.localPosition()).x, 0.25f);
        EXPECT_EQ(shaken.localRotation(), Quaternion::identity()) << "a refusal only moves the position";
    }
    EXPECT_TRUE(moved);
    engine.Advance(0.2);
    EXPECT_EQ(shaken.localPosition(), Vector3::zero());
    EXPECT_TRUE(events.entries.empty());
    EXPECT_TRUE(Perspective::Is3D());
    EXPECT_FALSE(rig->movement->IsAnimatingPerspective());
}

TEST_F(PerspectiveSwitch, AnOverriddenRequestOnlyRaisesTheAttempt) {
    StartScene();
    PerspectiveEvents events;
    int requests = 0;
    ScopedConnection tried = rig->changer->OnTiredToChangePerspective.Connect([&] { ++requests; });
    rig->changer->ToggleOverridePerspectiveChange(true);
    rig->changer->TogglePerspective();
    Settle();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(events.entries.empty());
    EXPECT_EQ(rig->cameraObject.transform().localPosition(), Vector3::zero());

    rig->changer->ToggleOverridePerspectiveChange(false);
    rig->changer->TogglePerspective();
    Settle();
    EXPECT_TRUE(Perspective::Is2D());
}

TEST_F(PerspectiveSwitch, TheDollyKeepsThePictureAtThePivotTheSameSize) {
    StartScene();
    // 2 × 10 × tan 30° is about 11.55 units. As the field of view narrows, the camera has to back
    // away to keep this height, here within a thousandth.
    const float height = CameraHelper::FrustumHeightAtDistance(60.0f, 10.0f);
    rig->changer->TogglePerspective();
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step(kFrame);
        // Stops once 2D is reached, because the camera is then orthographic and its field of view
        // no longer sets the picture's size.
        if (!Perspective::Is3D()) break;
        EXPECT_NEAR(CameraHelper::FrustumHeightAtDistance(rig->camera->fieldOfView, rig->CameraDistance()), height,
                    height * 1e-3f)
            << "frame " << frame << ", field of view " << rig->camera->fieldOfView;
    }
}

TEST(CameraDollyZoom, TwoDegreesFromTenUnitsAtSixtyPutsTheCameraAbout331UnitsBack) {
    Engine engine;
    TestRig rig(0.0f);
    engine.Step(kFrame);
    rig.movement->SetZoom(-10.0f);
    rig.dolly->ChangeFovButKeepViewAngle(CameraHelper::FrustumHeightAtDistance(60.0f, 10.0f), 2.0f);
    // Half the height, 5.7735, over tan 1° is 330.76. That is 320.76 farther back than the zoom of
    // -10, and the clip planes follow: the near plane sits at 320.76 and the far one at 100 +
    // 320.76.
    EXPECT_NEAR(rig.CameraDistance(), 330.76f, 0.05f);
    EXPECT_NEAR(rig.camera->nearClipPlane, 320.76f, 0.05f);
    EXPECT_NEAR(rig.camera->farClipPlane, 420.76f, 0.05f);
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 2.0f);

    // Removing the dolly offset has to restore both clip planes too, or a near plane at 320.76
    // would cut away the scene at normal distance.
    rig.dolly->SetZoomForDollyAnimation(0.0f);
    EXPECT_FLOAT_EQ(rig.camera->nearClipPlane, 0.3f);
    EXPECT_FLOAT_EQ(rig.camera->farClipPlane, 100.0f);
}

TEST(DiscreteRotation, TurnsByTheShorterArcAndIgnoresRequestsWhileBusyOrLocked) {
    Engine engine;
    TestRig rig(0.0f, 270.0f);
    rig.data->_startWith2D = true;
    engine.Step(kFrame);
    ASSERT_TRUE(Perspective::Is2D());

    rig.movement->DiscreteHorizontalRotation(1.0f);
    engine.Advance(0.25);
    EXPECT_NEAR(rig.Yaw(), 315.0f, 2.0f) << "through 315°, not back through 180°";
    // Asked for halfway through the turn from 270 to 360. Had it been queued, the yaw would
    // already have moved on past 0 at the next check.
    rig.movement->DiscreteHorizontalRotation(1.0f);
    engine.Advance(0.5);
    EXPECT_NEAR(Signed(rig.Yaw()), 0.0f, 1e-3f) << "the request during the turn is ignored";

    rig.movement->DiscreteHorizontalRotation(-1.0f);
    engine.Advance(0.6);
    EXPECT_NEAR(rig.Yaw(), 270.0f, 1e-3f);

    rig.movement->_rotationIsLockedIn2D = true;
    rig.movement->DiscreteHorizontalRotation(1.0f);
    engine.Advance(0.6);
    EXPECT_NEAR(rig.Yaw(), 270.0f, 1e-3f);
}

TEST(ToggleActiveDependingOnPerspective, ShowsItsObjectOnlyInTheChosenMode) {
    Engine engine;
    GameObject& hint2D = GameObject::Create("Hint2D");
    GameObject& hint3D = GameObject::Create("Hint3D");
    auto& show2D = GameObject::Create("Show2D").AddComponent<ToggleActiveDependingOnPerspective>();
    show2D._gameObjectEffected = &hint2D;
    auto& show3D = GameObject::Create("Show3D").AddComponent<ToggleActiveDependingOnPerspective>();
    show3D._gameObjectEffected = &hint3D;
    show3D._showIf2D = false;
    // Set before the first step, so that step has to bring both objects in line with the current
    // mode; the later change to 2D acts at once, without a step.
    Perspective::Change(Mode::ThreeDimensional);
    engine.Step(kFrame);
    EXPECT_FALSE(hint2D.activeSelf());
    EXPECT_TRUE(hint3D.activeSelf());
    Perspective::Change(Mode::TwoDimensional);
    EXPECT_TRUE(hint2D.activeSelf());
    EXPECT_FALSE(hint3D.activeSelf());
}

}  // namespace
}  // namespace jorvel::test
