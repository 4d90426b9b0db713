/*
 * Checks the hub's locks and secrets, which the player or a pushed block can hit, and the camera's
 * visits to locks that have become openable. Loading a hub queues a look for each lock whose
 * requirement is newly met; the camera works through the looks, and a visited lock shows open and
 * gives way to the next hit. Looked-at locks, opened locks and found secrets are saved by id, so
 * the tests reload the scene to see what lasts. Most waits step frame by frame, because the order
 * of the camera's stops matters as much as where it ends.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/blocks/LevelLockBlock.h"
#include "game/blocks/SecretBlock.h"
#include "game/camera/CameraFocusBox.h"
#include "game/camera/CameraLookAtEvent.h"
#include "game/camera/CameraLooker.h"
#include "game/camera/SmoothFollow.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/Player.h"
#include "game/levels/LevelSelectEventQueue.h"
#include "tests/game/hubs/HubGame.h"

namespace jorvel::test {
namespace {

// Tells whether the lock shows itself as openable, which is separate from having been opened by a
// hit: that is what Destroyed reports.
bool Open(const char* lock) { return HubGame::Find((std::string(lock) + "/Model/Front/Open").c_str())->activeSelf(); }
// A destroyed block stays in the scene and can still be found by name; only its BlockDestroyer
// knows that it is gone.
bool Destroyed(const char* object) { return HubGame::Get<BlockDestroyer>(object).IsDestroyed(); }
float Distance(const char* a, const char* b) {
    return Vector3::Distance(HubGame::Find(a)->transform().position(), HubGame::Find(b)->transform().position());
}
// Counts the looks still waiting in the queue, so it falls back to zero once the camera has made
// them.
std::size_t Looks() { return LevelSelectEventQueue::AllItemsOfType<CameraLookAtEvent>().size(); }

TEST(LevelLockBlock, ARequirementMetInALaterVisitIsShownOnceAndTheNextHitOpensItForGood) {
    HubGame game;
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    EXPECT_EQ(HubGame::Get<Text>("Lock/Model/Canvas/Requirement").text, "0 OF 2");
    EXPECT_EQ(Looks(), 0u);
    EXPECT_FALSE(Open("Lock"));
    game.Slide("Back");
    game.Advance(1.0);
    EXPECT_FALSE(Destroyed("Lock")) << "a hit only bounces off a lock whose requirement is not met";

    HubGame::Complete({"GoalLevel", "SecondLevel"});
    // The reload stands for the later visit: the locks compare their requirement with the new
    // progress and queue their looks.
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    EXPECT_EQ(HubGame::Get<Text>("Lock/Model/Canvas/Requirement").text, "2 OF 2");
    EXPECT_EQ(Looks(), 2u) << "both locks ask the camera to come";
    EXPECT_FALSE(Open("Lock")) << "closed until the camera has been";
    // Both ticks first; then the camera goes to the first lock, waits, goes straight on to the second
    // and only then back to the player.
    bool sawLock = false, sawFarLock = false, backBetween = false;
    double arrived = -1.0;
    // Watched every frame, since the camera only pauses at each lock and the final state would not
    // show the route. Fourteen seconds cover both ticks, both looks and the way back.
    for (double t = 0.0; t < 14.0; t += HubGame::kFrame) {
        game.Step();
        if (Distance("CameraRig", "Lock") < 0.2f) {
            sawLock = true;
            // Keeps the first frame of arrival only; -1 means not there yet.
            if (arrived < 0.0) arrived = t;
        }
        if (Distance("CameraRig", "FarLock") < 0.2f) sawFarLock = true;
        // The camera starts out near the player, so being close counts only after the first lock
        // was seen and before the second.
        if (sawLock && !sawFarLock && Distance("CameraRig", "Player") < 0.2f) backBetween = true;
        // The lock must stay closed for 1.3 seconds after the camera arrives. With an arrival at
        // 4.0, every frame before 5.3 is checked.
        if (arrived >= 0.0 && t - arrived < 1.3) {
            EXPECT_FALSE(Open("Lock")) << "charging at " << t - arrived;
        }
    }
    EXPECT_TRUE(sawLock);
    EXPECT_TRUE(sawFarLock);
    EXPECT_FALSE(backBetween);
    EXPECT_LT(Distance("CameraRig", "Player"), 0.2f) << "back with the player";
    EXPECT_TRUE(Open("Lock"));
    EXPECT_TRUE(Open("FarLock"));
    EXPECT_EQ(LevelSelectEventQueue::Queue.size(), 0u);
    // The ids stand in the order in which the camera visited the locks.
    EXPECT_EQ(game.SavedProgress()["LevelLockBlocksHaveBeenLookedAtIDs"], Json::array({"TestLock", "FarLock"}));

    game.Slide("Back");
    EXPECT_TRUE(Destroyed("Lock"));
    // FarLock is openable but was not hit, so its id is missing here.
    EXPECT_EQ(game.SavedProgress()["LevelLockBlocksOpenedIDs"], Json::array({"TestLock"}));

    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    EXPECT_TRUE(Destroyed("Lock")) << "gone from the start";
    // Since the object itself remains in the scene, its collider has to be off as well.
    EXPECT_FALSE(HubGame::Get<BoxCollider>("Lock").enabled());
    EXPECT_TRUE(Open("FarLock")) << "shown before, open at once";
    EXPECT_EQ(Looks(), 0u) << "the camera comes once";
}

// Locks without an id keep nothing: before, they shared the empty id and opening one opened all.
TEST(LevelLockBlock, LocksWithoutAnIdAreReportedAndForgotten) {
    HubGame game;
    ASSERT_TRUE(game.Load("UnsavedLocks"));
    EXPECT_TRUE(game.LoggedError("Level lock LockA has no lock id"));
    EXPECT_TRUE(game.LoggedError("Level lock LockB has no lock id"));
    EXPECT_EQ(Looks(), 0u) << "nothing would remember the look";
    EXPECT_TRUE(Open("LockA")) << "openable from the start";
    game.Slide("Right");
    EXPECT_TRUE(Destroyed("LockA"));
    EXPECT_EQ(game.SavedProgress()["LevelLockBlocksOpenedIDs"], Json::array());
    // Nothing was saved for LockA, so the reload brings it back although it was opened a moment
    // ago.
    ASSERT_TRUE(game.Load("UnsavedLocks"));
    EXPECT_FALSE(Destroyed("LockA"));
    EXPECT_FALSE(Destroyed("LockB"));
}

// A focus box entered while the camera looks at a lock waits for the look to end: taking the follow
// at once dropped the look's arrival, and the lock never opened.
TEST(CameraFocusBox, WaitsForALookToEndBeforeTakingTheCamera) {
    HubGame game;
    ASSERT_TRUE(game.Load("GoalLevel"));
    HubGame::Complete({"GoalLevel", "SecondLevel"});
    // Removes the completion events so that no ticks come before the looks. The locks queue their
    // looks when the hub loads, so those are not lost.
    LevelSelectEventQueue::ClearQueue();
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    GameObject& target = GameObject::Create("FocusTarget");
    target.transform().SetPosition({-6, 0, 6});
    GameObject& box = GameObject::Create("FocusBox");
    box.AddComponent<BoxCollider>().SetIsTrigger(true);
    CameraFocusBox& focus = box.AddComponent<CameraFocusBox>();
    // A box made in code has no scene data to fill these fields, so they are set by hand before
    // the game steps again.
    focus._smoothFollow = &HubGame::Get<SmoothFollow>("CameraRig");
    focus._player = &HubGame::Get<Player>("Player");
    focus._objectToLookAt = &target;
    focus._enableTargetZoom = false;
    CameraLooker& looker = HubGame::Get<CameraLooker>("Hub");
    // On its way to the lock.
    SmoothFollow& follow = HubGame::Get<SmoothFollow>("CameraRig");
    // Ends as soon as the camera is told to follow the lock; the five seconds only keep a failing
    // run from looping forever. The two assertions after it make sure that the look is still under
    // way, with the camera more than one unit short of the lock.
    for (double t = 0.0; t < 5.0 && follow._objectToFollow.get() != &HubGame::Find("Lock")->transform();
         t += HubGame::kFrame)
        game.Step();
    ASSERT_TRUE(looker.IsLooking());
    ASSERT_GT(Distance("CameraRig", "Lock"), 1.0f);

    box.transform().SetPosition(HubGame::Find("Player")->transform().position());
    game.Step(3);
    EXPECT_TRUE(focus._followPending) << "the player is inside, the look goes on";
    // Time enough for both looks to finish before the waiting box gets its turn.
    game.Advance(12.0);
    EXPECT_TRUE(Open("Lock")) << "the look reached the lock";
    EXPECT_TRUE(Open("FarLock"));
    EXPECT_FALSE(looker.IsLooking());
    EXPECT_LT(Distance("CameraRig", "FocusTarget"), 0.2f) << "then the box takes the camera";
}

TEST(SecretBlock, FoundOnceAndShownFoundOnEveryLaterVisit) {
    HubGame game;
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    int hits = 0;
    ScopedConnection counting = HubGame::Get<SecretBlock>("Secret").OnPlayerHit.Connect([&] { ++hits; });
    // Looks the segment up on every call, so it also works after the reload has replaced the
    // scene's objects.
    auto amplitud = [] { return HubGame::Get<MeshRenderer>("Secret/Model/Segment0").drawnMaterial().GetFloat("_Amplitud"); };
    const float hidden = amplitud();
    game.Slide("Left");
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(HubGame::Get<SecretBlock>("Secret").IsAlreadyFound());
    EXPECT_EQ(game.SavedProgress()["SecretBlocksFoundIDs"], Json::array({"TestSecret"}));
    // Sampled twice, because the amplitude overshoots: above 2 at 0.45 seconds after the hit, then
    // down to 0.5 by 1.45.
    game.Advance(0.45);
    EXPECT_GT(amplitud(), 2.0f) << "the wobble swells";
    game.Advance(1.0);
    EXPECT_FLOAT_EQ(amplitud(), 0.5f) << "and settles at the found amplitude";
    game.Slide("Right");
    game.Slide("Left");
    EXPECT_EQ(hits, 1) << "a second hit finds nothing new";

    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    EXPECT_TRUE(HubGame::Get<SecretBlock>("Secret").IsAlreadyFound());
    EXPECT_FLOAT_EQ(amplitud(), 0.5f) << "found from the start";
    // Shows that 0.5 really marks a found secret and is not simply the value it had from the
    // start.
    EXPECT_NE(hidden, 0.5f);
    EXPECT_EQ(game.SavedProgress()["SecretBlocksFoundIDs"], Json::array({"TestSecret"})) << "kept once";
}

// A block the player sends flying opens an openable lock and finds a secret just as the player would.
TEST(LevelLockBlock, APushedBlockOpensALockAndFindsASecretLikeThePlayer) {
    HubGame game;
    ASSERT_TRUE(game.Load("PushedHits"));
    game.Slide("Right");
    game.Advance(1.0);
    // Stops the test unless the crate itself has reached the lock, so that the opening below can
    // be put down to the crate's hit.
    ASSERT_EQ(HubGame::Find("LockCrate")->transform().position(), Vector3(5, 0, 0)) << "flown against the lock";
    EXPECT_TRUE(Destroyed("Lock"));
    EXPECT_EQ(game.SavedProgress()["LevelLockBlocksOpenedIDs"], Json::array({"PushedLock"}));
    // The same for the secret, with the second crate pushed the opposite way to x = -5.
    game.Slide("Left");
    game.Advance(1.0);
    ASSERT_EQ(HubGame::Find("SecretCrate")->transform().position(), Vector3(-5, 0, 0)) << "flown against the secret";
    EXPECT_TRUE(HubGame::Get<SecretBlock>("Secret").IsAlreadyFound());
    EXPECT_EQ(game.SavedProgress()["SecretBlocksFoundIDs"], Json::array({"PushedSecret"}));
}

}  // namespace
}  // namespace jorvel::test
