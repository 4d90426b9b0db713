/*
 * These tests check the main menu's texts, its entries and the held-Escape reset of key bindings.
 * The MainMenu helper loads the scene, wires a manager to freshly made blocks and texts, and runs
 * one frame in which the manager fills them in. Profile data and settings that the texts depend on
 * must therefore be in place before the helper is built. Entries are then triggered by invoking
 * their events directly, and the outcome is read from the active scene, the transition history,
 * the quit flag or PlayerPrefs.
 */
#include <gtest/gtest.h>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/blocks/SecretBlock.h"
#include "game/input/RebindSaveLoad.h"
#include "game/levels/MainMenuManager.h"
#include "game/levels/Settings.h"
#include "tests/game/levels/FlowGame.h"
#include "tests/game/menus/MenuObjects.h"

namespace jorvel::test {
namespace {

// The main menu's manager with its entries and texts, on the flow fixtures' "MainMenu".
struct MainMenu {
    // Without an argument the menu gets freshly made settings; the demo test passes its own with
    // DemoMode already on, because the first frame at the end already uses them.
    explicit MainMenu(FlowGame& game, std::shared_ptr<Settings> settings = std::make_shared<Settings>()) {
        EXPECT_TRUE(game.Load("MainMenu"));
        manager = &GameObject::Create("Menu").AddComponent<MainMenuManager>();
        manager->_settings = std::move(settings);
        manager->_continueBlock = Ref(&AddSelectBlock("Continue"));
        manager->_levelSelectBlock = Ref(&AddSelectBlock("LevelSelect"));
        manager->_quitBlock = Ref(&AddSelectBlock("Quit"));
        manager->_secretBlock = Ref(&GameObject::Create("Secret").AddComponent<SecretBlock>());
        manager->_secretBlockProgressionText = Ref(&AddText("Secrets"));
        manager->_normalLevelProgression = Ref(&AddText("Normal"));
        manager->_challengeLevelProgression = Ref(&AddText("Challenge"));
        manager->_versionText = Ref(&AddText("Version"));
        manager->_demoText = Ref(&AddText("Demo"));
        game.Step();
    }
    MainMenuManager* manager = nullptr;
};

// Returns the live binding by reference, so effectivePath shows an override or a reset made since.
// Both helpers work on the first binding, index 0.
const InputBinding& ForwardKey() { return InputSystem::Instance().FindAction("Forward")->bindings()[0]; }
void BindForwardTo(const char* path) { InputSystem::Instance().FindAction("Forward")->ApplyBindingOverride(0, path); }

// Presses the key, lets the time pass and lets go. The two frames afterwards give the manager time
// to notice the release, which the check for a zeroed hold time relies on.
void HoldEscape(FlowGame& game, double seconds) {
    InputSystem::Instance().SimulateControl("<Keyboard>/escape", true);
    game.Advance(seconds);
    InputSystem::Instance().SimulateControl("<Keyboard>/escape", false);
    game.Step(2);
}

TEST(MainMenu, ShowsTheActiveProfilesProgressSecretsAndVersion) {
    FlowGame game;
    GameState::Instance().ActiveProfile().GameProgress.CompletedLevelsSceneName = {"LevelA"};
    GameState::Instance().ActiveProfile().GameProgress.SecretBlocksFoundIDs = {"One", "Two"};
    MainMenu menu(game);
    // One completed level out of five is 0.2, shown as 20%.
    EXPECT_EQ(menu.manager->_normalLevelProgression->text, "20%") << "one of the fixture catalogue's five";
    EXPECT_EQ(menu.manager->_challengeLevelProgression->text, "0%") << "no challenge level at all";
    EXPECT_EQ(menu.manager->_secretBlockProgressionText->text, "2 OF 7");
    EXPECT_EQ(menu.manager->_versionText->text, Application::version());
    EXPECT_FALSE(menu.manager->_demoText->gameObject().activeSelf());
    EXPECT_TRUE(std::count(game.infos.begin(), game.infos.end(), "Normal level progress: 0.200000") == 1);

    // Finding the menu's own secret counts at once.
    GameState::Instance().MarkSecretBlockFound("Three");
    // No frame runs between the event and the check, so the text has to be refreshed by the event
    // handler itself.
    menu.manager->_secretBlock->OnPlayerHit.Invoke();
    EXPECT_EQ(menu.manager->_secretBlockProgressionText->text, "3 OF 7");
}

TEST(MainMenu, TheDemoCountsItsThreeSecretsAndShowsItsText) {
    FlowGame game;
    GameState::Instance().ActiveProfile().GameProgress.SecretBlocksFoundIDs = {"One", "Two"};
    auto demo = std::make_shared<Settings>();
    demo->DemoMode = true;
    MainMenu menu(game, demo);
    EXPECT_EQ(menu.manager->_secretBlockProgressionText->text, "2 OF 3");
    EXPECT_TRUE(menu.manager->_demoText->gameObject().activeSelf());
}

TEST(MainMenu, EntriesContinueTheCurrentLevelOpenItsHubAndQuit) {
    {
        FlowGame game;
        MainMenu menu(game);
        menu.manager->_continueBlock->OnSelect.Invoke();
        game.FinishTransition();
        EXPECT_EQ(FlowGame::ActiveScene(), "LevelA") << "a new profile continues at the first level";
    }
    {
        FlowGame game;
        GameState::Instance().ActiveProfile().LastPlayedLevel = "LevelD";
        MainMenu menu(game);
        // LastPlayedLevel was written straight into the profile, so the current level is worked
        // out again before the entry uses it to choose a hub.
        FlowGame::Levels().CalculateCurrentLevel();
        menu.manager->_levelSelectBlock->OnSelect.Invoke();
        game.FinishTransition();
        EXPECT_EQ(FlowGame::ActiveScene(), "LevelSelectForest");
        EXPECT_EQ(FlowGame::Transitions().EventHistory().back(), FlowGame::TransitionEvent::LevelAbove);
    }
    {
        FlowGame game;
        MainMenu menu(game);
        // Checked beforehand so that a request left over from earlier cannot make the later check
        // pass.
        EXPECT_FALSE(Application::quitRequested());
        menu.manager->_quitBlock->OnSelect.Invoke();
        EXPECT_TRUE(Application::quitRequested());
    }
}

TEST(MainMenu, HoldingEscapePastThreeSecondsResetsTheBindingsOncePerVisitAndStoresThem) {
    FlowGame game;
    MainMenu menu(game);
    BindForwardTo("<Keyboard>/t");
    // Stores the override first, so that its absence from the preferences later shows that the
    // reset really rewrote them.
    RebindSaveLoad::SaveGameActions();

    HoldEscape(game, 2.9);
    EXPECT_EQ(ForwardKey().effectivePath(), "<Keyboard>/t") << "let go before three seconds";
    EXPECT_EQ(menu.manager->_escapeHoldingDuration, 0.0f) << "letting go starts the count again";
    // Added together the two holds would make 5.8 s, well past the limit, so a count that was not
    // cleared would reset the bindings here.
    HoldEscape(game, 2.9);
    EXPECT_EQ(ForwardKey().effectivePath(), "<Keyboard>/t") << "two short holds do not add up";

    HoldEscape(game, 3.2);
    // The W key is what remains for Forward once the override is gone.
    EXPECT_EQ(ForwardKey().effectivePath(), "<Keyboard>/w");
    EXPECT_TRUE(menu.manager->_hasResetBindings);
    // Written at once, so the old keys do not come back with the next launch.
    EXPECT_EQ(PlayerPrefs::GetString(RebindSaveLoad::PrefsKey), InputSystem::Instance().actions().SaveBindingOverridesAsJson());
    EXPECT_EQ(PlayerPrefs::GetString(RebindSaveLoad::PrefsKey).find("<Keyboard>/t"), std::string::npos);

    BindForwardTo("<Keyboard>/t");
    // Four seconds is past the limit, so it is the flag set by the first reset, not too short a
    // hold, that keeps the override.
    HoldEscape(game, 4.0);
    EXPECT_EQ(ForwardKey().effectivePath(), "<Keyboard>/t") << "once per visit of the menu";

    // Loads the scene again and makes a new manager, which starts with its own flag unset.
    MainMenu again(game);
    HoldEscape(game, 3.2);
    EXPECT_EQ(ForwardKey().effectivePath(), "<Keyboard>/w") << "a new visit resets again";
}

}  // namespace
}  // namespace jorvel::test
