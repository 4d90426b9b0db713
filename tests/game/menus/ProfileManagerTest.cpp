/*
 * Builds a profile screen with four switches and a delete block, then drives it as the player
 * would and checks the outcome. Progress is put into GameState first, the screen is constructed
 * next, which loads the MainMenu scene and steps a frame, and after that the tests flip switches
 * or invoke the delete block. The results are compared in up to three places that have to agree:
 * the texts and objects on screen, the GameState singleton and the JSON save file. FlowGame comes
 * first in each test because the scene, the save file and the log messages are reached through it.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/levels/ProfileBlock.h"
#include "game/levels/ProfileManager.h"
#include "tests/game/levels/FlowGame.h"
#include "tests/game/menus/MenuObjects.h"

#include <nlohmann/json.hpp>

namespace jorvel::test {
namespace {

using Profiles = GameState::Profiles;

// The profile screen on the flow fixtures: four switches with their counts, and the delete block.
struct ProfileScreen {
    explicit ProfileScreen(FlowGame& game) {
        EXPECT_TRUE(game.Load("MainMenu"));
        // The loop index is both the array slot and the profile's enum value, while the object
        // names count from 1. So i = 2 gives Profile3 and Toggle3 for ProfileThree.
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i + 1);
            ProfileBlock& block = GameObject::Create("Profile" + n).AddComponent<ProfileBlock>();
            block._profile = static_cast<Profiles>(i);
            toggles[i] = &AddToggle("Toggle" + n);
            block._toggleKeyBlock = Ref(toggles[i]);
            normal[i] = &AddText("Normal" + n);
            challenge[i] = &AddText("Challenge" + n);
            block._normalPointsText = Ref(normal[i]);
            block._challengePointsText = Ref(challenge[i]);
            empty[i] = &GameObject::Create("Empty" + n);
            score[i] = &GameObject::Create("Score" + n);
            block._emptyTextObject = Ref(empty[i]);
            block._currentScoreContainer = Ref(score[i]);
            blocks[i] = &block;
        }
        deleteBlock = &AddSelectBlock("Delete");
        manager = &GameObject::Create("Menu").AddComponent<ProfileManager>();
        for (ProfileBlock* block : blocks) manager->_profileBlocks.emplace_back(block);
        manager->_deleteProfileBlock = Ref(deleteBlock);
        // The references are all set by now. This frame lets the components run with them, so a
        // test can read the screen as soon as the constructor returns.
        game.Step();
    }

    std::array<bool, 4> Lit() const {
        return {toggles[0]->Activated(), toggles[1]->Activated(), toggles[2]->Activated(), toggles[3]->Activated()};
    }
    // As the player landing against it does.
    void Hit(int i) { toggles[i]->ChangeActiveState(!toggles[i]->Activated(), true, true); }

    std::array<ProfileBlock*, 4> blocks{};
    std::array<ToggleKeyBlock*, 4> toggles{};
    std::array<Text*, 4> normal{}, challenge{};
    std::array<GameObject*, 4> empty{}, score{};
    SelectBlock* deleteBlock = nullptr;
    ProfileManager* manager = nullptr;
};

// Replaces the whole list of one profile, active or not, and saves at once, so memory and save
// file start from the same progress.
void Complete(Profiles profile, std::vector<std::string> levels) {
    GameState::Instance().GameProfileFromType(profile).GameProgress.CompletedLevelsSceneName = std::move(levels);
    GameState::Instance().SaveCurrentGameState();
}

TEST(ProfileScreen, LightsTheActiveProfileAndShowsEachProfilesCounts) {
    FlowGame game;
    Complete(Profiles::ProfileTwo, {"LevelA", "LevelB"});
    GameState::Instance().ChangeActiveProfile(Profiles::ProfileTwo);
    ProfileScreen screen(game);
    EXPECT_EQ(screen.Lit(), (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(screen.normal[1]->text, "2");
    EXPECT_EQ(screen.challenge[1]->text, "0");
    EXPECT_TRUE(screen.score[1]->activeSelf());
    EXPECT_FALSE(screen.empty[1]->activeSelf());
    EXPECT_TRUE(screen.empty[0]->activeSelf()) << "a profile without progress reads empty";
    EXPECT_FALSE(screen.score[0]->activeSelf());
}

TEST(ProfileScreen, SwitchingOnAnotherProfileMakesItActiveInTheSaveFileAndRecountsTheCatalogue) {
    FlowGame game;
    Complete(Profiles::ProfileThree, {"LevelA", "LevelB", "LevelC"});
    ProfileScreen screen(game);
    // ProfileOne is active by default and has no progress, hence 0. The same call has to give 3
    // once ProfileThree is active.
    EXPECT_EQ(FlowGame::Levels().CurrentAmountOfNormalLevelsCompleted(), 0);

    screen.Hit(2);
    EXPECT_EQ(GameState::Instance().CurrentUsedProfile(), Profiles::ProfileThree);
    EXPECT_EQ(screen.Lit(), (std::array<bool, 4>{false, false, true, false}));
    // The file holds the enum value counted from 0, so ProfileThree is stored as 2.
    EXPECT_EQ(nlohmann::json::parse(SaveFileText())["LastUsedGameProfile"], 2);
    EXPECT_EQ(FlowGame::Levels().CurrentAmountOfNormalLevelsCompleted(), 3);
    EXPECT_TRUE(std::count(game.infos.begin(), game.infos.end(), "New profile selected: ProfileThree") == 1);
}

TEST(ProfileScreen, TheActiveProfilesSwitchCannotBeTurnedOffAndTheSaveFileStaysAsItWas) {
    FlowGame game;
    ProfileScreen screen(game);
    const std::string before = SaveFileText();
    // With an empty text here, the comparison at the end would also hold if no file had ever been
    // written.
    ASSERT_FALSE(before.empty());
    screen.Hit(0);
    EXPECT_EQ(screen.Lit(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(GameState::Instance().CurrentUsedProfile(), Profiles::ProfileOne);
    EXPECT_EQ(SaveFileText(), before);
}

TEST(ProfileScreen, DeletingWipesOnlyTheActiveProfilesProgressAndKeepsItActiveWithItsMusic) {
    FlowGame game;
    Complete(Profiles::ProfileOne, {"LevelA"});
    Complete(Profiles::ProfileFour, {"LevelA", "LevelB"});
    GameState::Instance().ChangeActiveProfile(Profiles::ProfileFour);
    // 0.25 differs from the default volume, so finding it in the file afterwards shows that the
    // audio settings were kept and not reset.
    GameState::Instance().ProfileFour().AudioSettings.MusicVolume = 0.25f;
    GameState::Instance().SaveCurrentGameState();
    ProfileScreen screen(game);
    ASSERT_TRUE(screen.score[3]->activeSelf());

    screen.deleteBlock->OnSelect.Invoke();
    EXPECT_TRUE(screen.empty[3]->activeSelf());
    EXPECT_FALSE(screen.score[3]->activeSelf());
    EXPECT_EQ(screen.normal[3]->text, "0");
    EXPECT_EQ(screen.normal[0]->text, "1") << "the other profiles keep their counts";
    EXPECT_EQ(screen.Lit(), (std::array<bool, 4>{false, false, false, true}));
    // The active profile is still the same one, but its progress is gone, so the catalogue has to
    // be counted again even without a switch.
    EXPECT_EQ(FlowGame::Levels().CurrentAmountOfNormalLevelsCompleted(), 0);
    const nlohmann::json saved = nlohmann::json::parse(SaveFileText());
    EXPECT_EQ(saved["LastUsedGameProfile"], 3);
    EXPECT_TRUE(saved["ProfileFour"]["GameProgress"]["CompletedLevelsSceneName"].empty());
    EXPECT_FLOAT_EQ(saved["ProfileFour"]["AudioSettings"]["MusicVolume"].get<float>(), 0.25f);
    EXPECT_EQ(saved["ProfileOne"]["GameProgress"]["CompletedLevelsSceneName"].size(), 1u);
}

}  // namespace
}  // namespace jorvel::test
