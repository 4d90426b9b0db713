/*
 * Checks how a hub's level blocks present the catalogue and the player's progress, and how landing
 * on a block selects it. Completions reach a block by two ways: saved progress shows it ticked as
 * soon as the hub loads, while an event still in LevelSelectEventQueue holds the tick back until
 * its turn. The tests steer between the two by clearing or keeping the queue before loading the
 * hub. Landings are checked just before and just after their 0.3 second delay.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/blocks/LevelBlock.h"
#include "game/blocks/LevelBlockCompletedEvent.h"
#include "game/blocks/SelectBlock.h"
#include "game/levels/LevelSelectEventQueue.h"
#include "game/levels/LevelSelectManager.h"
#include "tests/game/hubs/HubGame.h"

namespace jorvel::test {
namespace {

// The path must name an object with a Text in the scene now loaded.
const Text& TextOf(const char* path) { return *HubGame::Find(path)->GetComponent<Text>(); }
bool Active(const char* path) { return HubGame::Find(path)->activeSelf(); }
// True once the checkbox clip has played to its end: a normalized time of 1 is one full pass.
bool Ticked(const char* block) {
    AnimatorStateInfo state = HubGame::Get<Animator>((std::string(block) + "/Checkbox").c_str()).GetCurrentAnimatorStateInfo(0);
    return state.IsName(LevelBlock::CheckboxState) && state.normalizedTime >= 1.0f;
}
// Looks at the state's name alone, so it holds during the tick and after it. Expecting it to be
// false therefore means that the tick has not even started.
bool Ticking(const char* block) {
    return HubGame::Get<Animator>((std::string(block) + "/Checkbox").c_str())
        .GetCurrentAnimatorStateInfo(0)
        .IsName(LevelBlock::CheckboxState);
}

TEST(LevelBlock, ShowsNumberNameAndKindFromTheCatalogue) {
    HubGame game;
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    struct Case {
        const char* block;
        const char* number;
        const char* name;
        bool challenge;
    };
    // BlockNowhere names no catalogue level and falls back to a bare "LEVEL", an empty name and
    // the basic model. GoalLevel, at index 0, reads "LEVEL 1".
    for (const Case& c : {Case{"BlockGoal", "LEVEL 1", "Goal", false}, Case{"BlockThird", "LEVEL 3", "Third", true},
                          Case{"BlockNowhere", "LEVEL", "", false}}) {
        const std::string block = c.block;
        EXPECT_EQ(TextOf((block + "/Canvas/Number").c_str()).text, c.number) << block;
        EXPECT_EQ(TextOf((block + "/Canvas/Name").c_str()).text, c.name) << block;
        EXPECT_EQ(Active((block + "/Model/Challenge").c_str()), c.challenge) << block;
        EXPECT_EQ(Active((block + "/Model/Basic").c_str()), !c.challenge) << block;
        EXPECT_TRUE(Active((block + "/Model/Open").c_str())) << block << ": nothing completed";
    }
    EXPECT_EQ(HubGame::Get<LevelBlock>("BlockNowhere").LevelIndex(), -1);
}

TEST(LevelBlock, ACompletionSeenBeforeShowsTickedAtOnce) {
    HubGame game;
    ASSERT_TRUE(game.Load("GoalLevel"));
    HubGame::Complete({"GoalLevel"});
    // Dropping the pending events makes the completion count as already seen. With its event still
    // queued, the block would stay unticked until its turn came.
    LevelSelectEventQueue::ClearQueue();
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    EXPECT_TRUE(Ticked("BlockGoal"));
    EXPECT_TRUE(Active("BlockGoal/Model/Done"));
    EXPECT_FALSE(Active("BlockGoal/Model/Open"));
    EXPECT_FALSE(Active("BlockGoal/Canvas/Completed")) << "the completion text belongs to the tick";
    EXPECT_FALSE(Ticking("BlockSecond"));
}

// Completions tick in the order they happened, half a second apart, each a step up the clips; one of
// a level with no block in this hub would have held the queue up for the whole visit.
TEST(LevelBlock, QueuedCompletionsTickOneAfterAnotherAndOnlyOnce) {
    HubGame game;
    ASSERT_TRUE(game.Load("GoalLevel"));
    // SecondLevel comes before GoalLevel on purpose: the ticks below must follow this order and
    // not the catalogue's.
    HubGame::Complete({"ForestLevel", "SecondLevel", "GoalLevel"});
    ASSERT_EQ(LevelSelectEventQueue::Queue.size(), 3u);
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    EXPECT_EQ(LevelSelectEventQueue::AllItemsOfType<LevelBlockCompletedEvent>().size(), 2u)
        << "the forest level's completion is dropped";
    EXPECT_FALSE(Ticking("BlockSecond")) << "a pending completion waits for its tick";
    EXPECT_FALSE(Ticking("BlockGoal"));
    LevelSelectManager& hub = HubGame::Get<LevelSelectManager>("Hub");

    // Times since the hub loaded: nothing at 0.9, the first tick by 1.1, counted by 1.4, the
    // second tick by 1.7, counted by 2.0.
    game.Advance(0.9);
    EXPECT_FALSE(Ticking("BlockSecond"));
    game.Advance(0.2);
    EXPECT_TRUE(Ticking("BlockSecond"));
    EXPECT_TRUE(Active("BlockSecond/Canvas/Completed"));
    EXPECT_FALSE(Ticking("BlockGoal"));
    game.Advance(0.3);
    EXPECT_EQ(hub.NumberOfCompletedLevels, 1);
    game.Advance(0.3);
    EXPECT_TRUE(Ticking("BlockGoal")) << "half a second after the first";
    game.Advance(0.3);
    EXPECT_EQ(hub.NumberOfCompletedLevels, 2);
    // Asks for this event type alone, since the queue can also hold camera looks for the locks.
    EXPECT_TRUE(LevelSelectEventQueue::AllItemsOfType<LevelBlockCompletedEvent>().empty());

    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    EXPECT_TRUE(Ticked("BlockGoal"));
    EXPECT_TRUE(Ticked("BlockSecond"));
    game.Advance(2.0);
    // Fetched again, because the reference taken above belongs to the hub scene that the reload
    // replaced.
    EXPECT_EQ(HubGame::Get<LevelSelectManager>("Hub").NumberOfCompletedLevels, 0) << "nothing ticks again";
}

TEST(LevelBlock, LandingAgainstItOpensItsLevelAMomentLater) {
    HubGame game;
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    game.Slide(nullptr);
    // Slide returns once nothing moves, so the delay is measured from the landing: still waiting
    // at 0.2 seconds, under way at 0.35.
    game.Advance(0.2);
    EXPECT_FALSE(HubGame::Transitions().IsCurrentlyTransitioning());
    game.Advance(0.15);
    EXPECT_TRUE(HubGame::Transitions().IsCurrentlyTransitioning());
    game.FinishTransition();
    EXPECT_EQ(HubGame::ActiveScene(), "GoalLevel");
    EXPECT_EQ(HubGame::Levels().CurrentLevelIndex(), 0);
    EXPECT_NE(HubGame::Find("SelectSound"), nullptr) << "the selection sound plays on in the level";
}

TEST(SelectBlock, EveryLandingOfThePlayerSelectsOnce0Point3SecondsLater) {
    HubGame game;
    ASSERT_TRUE(game.Load("LevelSelectMountain"));
    int selected = 0;
    // Declared after the counter, so it is destroyed first and the lambda's reference stays valid
    // for as long as it exists.
    ScopedConnection counting = HubGame::Get<SelectBlock>("Select").OnSelect.Connect([&] { ++selected; });
    game.Slide("Right");
    game.Advance(0.2);
    EXPECT_EQ(selected, 0);
    game.Advance(0.15);
    EXPECT_EQ(selected, 1);
    // Away and back again: a second selection.
    game.Slide("Left");
    // Only the landing on the select block may count. The slide away adds nothing, so the total
    // goes from 1 to 2.
    game.Slide("Right");
    game.Advance(0.5);
    EXPECT_EQ(selected, 2);
}

}  // namespace
}  // namespace jorvel::test
