/*
 * Plays the story's last levels in a simulated game and checks the time freezes, the darkening
 * final level, the cut to the credits and the delayed perspective switch. Tests set things off by
 * moving an object into a trigger volume, setting blocks' consumed flags or toggling the
 * perspective, then advance the game and look at the result. Several change scenes midway, because
 * the clock's scale, the rumble, the sky and the perspective are shared state that outlives a
 * scene and has to be put back.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/GamepadRumble.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/RectTransform.h"
#include "game/blocks/CorruptionBlock.h"
#include "game/camera/CameraPerspectiveChanger.h"
#include "game/camera/Perspective.h"
#include "game/core/Player.h"
#include "game/story/CorruptionBlockGoal.h"
#include "game/story/DarkTowerEndingManager.h"
#include "game/story/DarkTowerPlayerCollideWithScreenManager.h"
#include "game/story/LevelImpossible.h"
#include "tests/game/story/StoryGame.h"

namespace jorvel::test {
namespace {

// Puts an object's collider into the volume; the next physics step reports the entry.
void EnterVolume(GameObject& who, const GameObject& volume) {
    who.transform().SetPosition(volume.transform().position());
}

// It has a collider like the player but is not the player, so moving it into a volume shows that
// the volume checks who enters.
GameObject& Intruder() {
    GameObject& block = GameObject::Create("Intruder");
    block.AddComponent<BoxCollider>();
    return block;
}

// The two time freezes: the volume, and the level they lead on to.
struct FreezeCase {
    const char* scene;
    const char* volume;
    const char* next;
};
const FreezeCase kFreezes[] = {{"DarkTowerDescent", "EndingLine", "DarkTowerImpossible"},
                               {"DarkTowerCorruption", "CorruptionGoal", "DarkTower_Sublevel_End"}};

TEST(EndingSequence, TheFrozenClockDoesNotStopTheRealTimeWaitsAndRunsAgainBeforeTheNextLevel) {
    for (const FreezeCase& c : kFreezes) {
        StoryGame game;
        ASSERT_TRUE(game.Load(c.scene)) << c.scene;
        const GameObject& volume = StoryGame::Object(c.volume);
        EnterVolume(Intruder(), volume);
        game.Advance(0.5);
        EXPECT_EQ(Time::timeScale(), 1.0f) << c.scene << ": only the player sets it off";

        EnterVolume(StoryGame::Object("Player"), volume);
        game.Advance(0.3);
        EXPECT_EQ(Time::timeScale(), 0.0f) << c.scene;
        // Advance goes on counting while the scale is 0, so the game clock must read the same
        // after the next half second although the real-time wait is running down.
        const float frozenAt = Time::time();
        game.Advance(0.5);
        EXPECT_EQ(Time::time(), frozenAt) << c.scene << ": the game clock stands still";
        EXPECT_EQ(StoryGame::ActiveScene(), c.scene);

        // The old scene was still active 0.3 + 0.5 = 0.8 s after the player entered; by 0.8 + 0.6
        // = 1.4 s the wait must be over, the scale back at 1 and the next level loaded.
        game.Advance(0.6);
        EXPECT_EQ(Time::timeScale(), 1.0f) << c.scene;
        EXPECT_EQ(StoryGame::ActiveScene(), c.next) << c.scene;
        EXPECT_EQ(game.errors, std::vector<std::string>{}) << c.scene;
    }
}

TEST(EndingSequence, ASceneChangeDuringTheFreezeLeavesTheClockRunning) {
    for (const FreezeCase& c : kFreezes) {
        StoryGame game;
        ASSERT_TRUE(game.Load(c.scene));
        EnterVolume(StoryGame::Object("Player"), StoryGame::Object(c.volume));
        game.Advance(0.3);
        ASSERT_EQ(Time::timeScale(), 0.0f) << c.scene;

        // The load takes the scene away before the freeze has run out, so its own wait never gets
        // to restore the scale; leaving the scene has to do it.
        StoryGame::Transitions().LoadSceneDirectly("MainMenu", SceneTransitionManager::TransitionEvent::Other);
        game.Step(2);
        EXPECT_EQ(StoryGame::ActiveScene(), "MainMenu");
        EXPECT_EQ(Time::timeScale(), 1.0f) << c.scene;
    }
}

// The last level, past the sky's opening blend, with a chosen number of its corruption blocks
// swallowed and the camera probe placed at a distance from the camera.
struct LastLevel {
    StoryGame game;
    // Belongs to the loaded scene and is not refreshed, so a test that changes scenes has to look
    // the manager up again instead of using this pointer.
    DarkTowerPlayerCollideWithScreenManager* ending = nullptr;

    LastLevel() {
        game.Load("DarkTower_Sublevel_End");
        game.Advance(1.5);
        ending = FindObjectOfType<DarkTowerPlayerCollideWithScreenManager>();
    }
    void Consume(int count) {
        // All four flags are written each time, so a smaller count than before also undoes blocks:
        // Consume(2) followed by Consume(1) gives the second one back.
        for (int i = 0; i < 4; ++i) ending->_corruptionBlockToConsume[i]->_isConsumed = i < count;
        game.Step();
    }
    void ProbeAt(float distanceFromCamera) {
        // The probe is put straight ahead of the camera, so its distance is exactly the given
        // number, and the step lets the manager react to it.
        const Transform& cameraTransform = ending->_camera->transform();
        ending->_cameraDirectionReferencePoint->transform().SetPosition(
            cameraTransform.position() + cameraTransform.forward() * distanceFromCamera);
        game.Step();
    }
    float Light() const { return ending->_light->intensity; }
    // The top frame moves into view along negative y; the sign is turned so that a larger value
    // means more of the screen is covered.
    float TopIntrusion() const { return -ending->_topCanvasFrame->anchoredPosition().y; }
};

TEST(EndingSequence, EachSwallowedBlockDimsTheLightAndGreysTheSkyAndUndoingOneTakesItBack) {
    LastLevel level;
    ASSERT_NE(level.ending, nullptr);
    const Color startSky = level.ending->_initStartSkyboxColor;
    EXPECT_FLOAT_EQ(level.Light(), 1.5f);
    EXPECT_FALSE(level.ending->_goalBlock->activeSelf());

    level.Consume(2);
    // Each of the first blocks takes 0.125 from 1.5, so two leave 1.25 and one leaves 1.375. The
    // fourth does not follow that line: with all swallowed the light is 0, as the next test
    // checks.
    EXPECT_FLOAT_EQ(level.Light(), 1.25f);
    // Two of four blocks is a share of 0.5, so the sky stands halfway between its own start colour
    // and mid grey, and the particle rate is half its initial value.
    const Color half = Color::Lerp(startSky, Color(0.5f, 0.5f, 0.5f, 1.0f), 0.5f);
    EXPECT_NEAR(StoryGame::Sky().CurrentStartColor().r, half.r, 1e-4f);
    EXPECT_NEAR(StoryGame::Sky().CurrentStartColor().b, half.b, 1e-4f);
    EXPECT_FLOAT_EQ(level.ending->_blockParticles->rateOverTime, 0.5f * level.ending->_initBlockParticleRate);

    level.Consume(1);
    EXPECT_FLOAT_EQ(level.Light(), 1.375f);
    EXPECT_FALSE(level.ending->_goalBlock->activeSelf());
}

TEST(EndingSequence, AimingAtTheCameraClosesTheFrameRaisesTheWarningAndRumblesOnlyOnceAllAreSwallowed) {
    LastLevel level;
    DarkTowerPlayerCollideWithScreenManager& e = *level.ending;
    // The same close aim is tried before any block is swallowed, so the effects seen further down
    // need both the darkness and the aim.
    level.ProbeAt(0.5f);
    EXPECT_EQ(level.TopIntrusion(), 0.0f) << "nothing while blocks are left";
    EXPECT_EQ(GamepadRumble::motorSpeeds(), Vector2());

    level.Consume(4);
    EXPECT_TRUE(e._goalBlock->activeSelf());
    EXPECT_FLOAT_EQ(level.Light(), 0.0f);
    EXPECT_TRUE(e._hearthSound->isPlaying());
    // The two ends of the range: half a unit away counts as fully aimed, progress 1, and anything
    // past the maximum distance is clamped to 0.
    const struct {
        float distance;
        float progress;
    } aims[] = {{0.5f, 1.0f}, {e._maxCameraDistance + 5.0f, 0.0f}};
    for (const auto& aim : aims) {
        level.ProbeAt(aim.distance);
        EXPECT_FLOAT_EQ(e.CameraDistanceProgress(), aim.progress);
        // Expected values are read from the manager's own curves and thickness, so retuning those
        // does not break the test. The other frames must move in by the same amount, each along
        // its own axis and sign.
        EXPECT_FLOAT_EQ(level.TopIntrusion(), e._canvasFrameThicknessCurve.Evaluate(aim.progress) * e._canvasFrameThickness);
        EXPECT_FLOAT_EQ(-e._bottomCanvasFrame->anchoredPosition().y, -level.TopIntrusion());
        EXPECT_FLOAT_EQ(e._leftCanvasFrame->anchoredPosition().x, level.TopIntrusion());
        EXPECT_FLOAT_EQ(e._aboutToCollideAudioSource->volume, e._aboutToCollideSoundLevelCurve.Evaluate(aim.progress));
        EXPECT_EQ(GamepadRumble::motorSpeeds(), Vector2(e._heavyRumbleCurve.Evaluate(aim.progress),
                                                        e._lightRumbleCurve.Evaluate(aim.progress)));
    }
}

TEST(EndingSequence, ASceneChangeMidwayLeavesNoRumbleAndNoDarkenedSky) {
    LastLevel level;
    level.Consume(4);
    level.ProbeAt(0.5f);
    // Rumble and dark sky are confirmed first, since the checks after the scene change would mean
    // nothing if neither had begun. With all four swallowed the sky is a fixed 0.3 grey, darker
    // than the 0.5 grey it blends towards before that.
    ASSERT_GT(GamepadRumble::motorSpeeds().x, 0.5f);
    ASSERT_EQ(StoryGame::Sky().CurrentStartColor(), Color(0.3f, 0.3f, 0.3f, 1.0f));

    StoryGame::Transitions().TransitionToNewScene("MainMenu", SceneTransitionManager::TransitionEvent::Other);
    level.game.Advance(3.0);
    EXPECT_EQ(StoryGame::ActiveScene(), "MainMenu");
    EXPECT_EQ(GamepadRumble::motorSpeeds(), Vector2());
    EXPECT_NE(StoryGame::Sky().CurrentStartColor(), Color(0.3f, 0.3f, 0.3f, 1.0f));
    // It is not enough that the dark grey is gone: the sky has to show the current setting's own
    // colour exactly.
    EXPECT_EQ(StoryGame::Sky().CurrentStartColor(), StoryGame::Sky().CurrentSkyboxSetting()->StartColor());
    EXPECT_EQ(FindObjectOfType<DarkTowerPlayerCollideWithScreenManager>(), nullptr);
}

TEST(EndingSequence, PlayedAgainAfterTheDarknessTheLevelDimsFromItsOwnSky) {
    LastLevel level;
    level.Consume(4);
    // The level is loaded over itself while its sky is dark. The new manager must take its
    // starting colours from the sky setting and not from what is on show during the fade, or every
    // replay would begin darker.
    StoryGame::Transitions().TransitionToNewScene("DarkTower_Sublevel_End", SceneTransitionManager::TransitionEvent::Other);
    level.game.Advance(3.0);
    const auto* again = FindObjectOfType<DarkTowerPlayerCollideWithScreenManager>();
    ASSERT_NE(again, nullptr);
    const SkyboxSetting& own = *StoryGame::Sky().CurrentSkyboxSetting();
    EXPECT_EQ(again->_initStartSkyboxColor, own.StartColor()) << "not the half-dark sky of the fade";
    EXPECT_EQ(again->_initEndSkyboxColor, own.EndColor());
    const Color shown = StoryGame::Sky().CurrentStartColor();
    EXPECT_NEAR(shown.r + shown.g + shown.b, own.StartColor().r + own.StartColor().g + own.StartColor().b, 1e-4f);
}

TEST(EndingSequence, TheScreenEndsNothingBeforeTheDarknessNorThroughTheTwoDimensionalView) {
    // Without the switch the player is put into the screen with too few blocks swallowed, three
    // being the nearest miss. With it the view goes to 2D instead, and even all four swallowed
    // must not end the level.
    const struct {
        int consumed;
        bool switchTo2D;
    } tries[] = {{0, false}, {3, false}, {0, true}, {4, true}};
    for (const auto& attempt : tries) {
        LastLevel level;
        level.Consume(attempt.consumed);
        if (attempt.switchTo2D) {
            FindObjectOfType<CameraPerspectiveChanger>()->TogglePerspective();
            level.game.Advance(1.0);
            ASSERT_TRUE(Perspective::Is2D()) << attempt.consumed;
        } else {
            EnterVolume(StoryGame::Object("Player"), StoryGame::Object("Screen"));
            level.game.Advance(0.2);
        }
        // The real ending reaches the credits within 0.2 + 2.0 = 2.2 s of the hit, as the next
        // test shows, so 2.7 s after the attempt is long enough to catch a late one.
        level.game.Advance(2.5);
        EXPECT_FALSE(level.ending->_hasBeenHit) << attempt.consumed << " swallowed, 2D " << attempt.switchTo2D;
        EXPECT_FALSE(level.ending->_darkScreenCanvas->activeSelf());
        EXPECT_EQ(StoryGame::ActiveScene(), "DarkTower_Sublevel_End");
        // The perspective is global and would otherwise carry over into the next attempt's level.
        Perspective::Change(Perspective::Mode::ThreeDimensional);
    }
}

TEST(EndingSequence, TheEndingOutlivesTheCutToTheCreditsAndGoesWithTheSceneAfter) {
    LastLevel level;
    level.Consume(4);
    level.ProbeAt(0.5f);
    EnterVolume(StoryGame::Object("Player"), StoryGame::Object("Screen"));
    level.game.Advance(0.2);
    EXPECT_EQ(GamepadRumble::motorSpeeds(), Vector2()) << "the rumble stops at the hit";
    EXPECT_TRUE(StoryGame::Object("DarkScreen").activeSelf());
    level.game.Advance(2.0);
    ASSERT_EQ(StoryGame::ActiveScene(), "CorruptCredits");
    // The manager has to survive the load into the credits, because it belongs to the scene that
    // was just left; the load after that must take it away.
    ASSERT_NE(FindObjectOfType<DarkTowerPlayerCollideWithScreenManager>(), nullptr);

    StoryGame::Transitions().LoadSceneDirectly("MainMenu", SceneTransitionManager::TransitionEvent::Other);
    level.game.Step(2);
    EXPECT_EQ(GameObject::Find("Ending"), nullptr);
}

TEST(EndingSequence, TheImpossibleLevelHoldsTheFirstSwitchBackThenSwitchesByItself) {
    StoryGame game;
    ASSERT_TRUE(game.Load("DarkTowerImpossible"));
    CameraPerspectiveChanger& changer = *FindObjectOfType<CameraPerspectiveChanger>();
    const LevelImpossible& impossible = *FindObjectOfType<LevelImpossible>();
    const PostProcessVolume& volume = *FindObjectOfType<PostProcessVolume>();

    changer.TogglePerspective();
    game.Step();
    // The request is noted at once although the view is still 3D, and no refusal sound plays, so
    // the player's press is delayed and not rejected.
    EXPECT_TRUE(impossible._hasChangedPerspective);
    EXPECT_TRUE(Perspective::Is3D());
    EXPECT_FALSE(changer._invalidPerspectiveSoundSource->isPlaying()) << "no refusal shown";
    // Five seconds in, the view is still held and the lens distortion has grown past 0.5; at 6.6 s
    // the view must be 2D, and half a second later the distortion has settled at 0.1.
    game.Advance(5.0);
    EXPECT_TRUE(Perspective::Is3D());
    EXPECT_GT(volume.lensDistortion.intensity, 0.5f);

    game.Advance(1.6);
    EXPECT_TRUE(Perspective::Is2D()) << "the switch starts 6 s after the request";
    game.Advance(0.5);
    EXPECT_NEAR(volume.lensDistortion.intensity, 0.1f, 1e-3f);

    // The hold applies to the first switch alone: this one is through within a second.
    changer.TogglePerspective();
    game.Advance(1.0);
    EXPECT_TRUE(Perspective::Is3D()) << "switching works as anywhere else";
    EXPECT_EQ(game.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace jorvel::test
