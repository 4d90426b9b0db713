/*
 * These tests cover the graphics menu and the stored preferences behind it, using simulated
 * display modes. GraphicsScreen builds the menu: it sets the modes, loads the scene, wires the
 * manager and runs two frames so that the resolution blocks exist. The tests then flip toggles and
 * compare the blocks with Screen, Display and PlayerPrefs, which are shared static state and must
 * be set before the screen is built if the blocks are to start from it. The last test needs no
 * menu and applies stored settings across simulated launches.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Prefab.h"
#include "game/core/AirBlock.h"
#include "game/services/GraphicsPreferences.h"
#include "game/services/GraphicsSettingsManager.h"
#include "game/services/ResolutionKeyBlock.h"
#include "tests/game/levels/FlowGame.h"
#include "tests/game/menus/MenuObjects.h"
#include "tests/game/save/SaveFolder.h"

namespace jorvel::test {
namespace {

// The graphics screen with the shipped resolution templates, on a display listing `modes`.
struct GraphicsScreen {
    GraphicsScreen(FlowGame& game, std::vector<Resolution> modes) {
        Display::SimulateResolutions(std::move(modes));
        // A constructor cannot use ASSERT_TRUE, because that macro returns a value-less result
        // from the function, so a failed load is recorded and construction goes on.
        EXPECT_TRUE(game.Load("MainMenu"));
        spawn = &GameObject::Create("Spawn");
        // The blocks are laid out around this point, so the height of 10 turns up again in the
        // expected positions.
        spawn->transform().SetPosition({0.0f, 10.0f, 0.0f});
        fullScreen = &AddToggle("FullScreen");
        vsync = &AddToggle("VSync");
        manager = &GameObject::Create("Menu").AddComponent<GraphicsSettingsManager>();
        manager->_fullScreenKeyBlock = Ref(fullScreen);
        manager->_vsyncKeyBlock = Ref(vsync);
        manager->_resolutionSpawnPoint = Ref(&spawn->transform());
        manager->_resolutionKeyBlockLeftPrefab = Assets::Load<Prefab>("prefabs/ResolutionKeyBlockLeft");
        manager->_resolutionKeyBlockRightPrefab = Assets::Load<Prefab>("prefabs/ResolutionKeyBlockRight");
        manager->_airBlockPrefab = Assets::Load<Prefab>("prefabs/AirBlock");
        // The manager is fully wired by now and gets its first frame here; the second frame lets
        // the blocks it has spawned run as well.
        game.Step();
        game.Step();
    }
    // Finds a block by width and height alone and ignores the refresh rate. Gives nullptr when no
    // block has that size, so a caller that is not sure of it must check first.
    ResolutionKeyBlock* BlockFor(int width, int height) const {
        for (ResolutionKeyBlock* block : FindObjectsOfType<ResolutionKeyBlock>())
            if (block->ResolutionForBlock().width == width && block->ResolutionForBlock().height == height) return block;
        return nullptr;
    }
    static bool Lit(const ResolutionKeyBlock* block) { return block->_toggleBlock->Activated(); }

    GameObject* spawn = nullptr;
    ToggleKeyBlock* fullScreen = nullptr;
    ToggleKeyBlock* vsync = nullptr;
    GraphicsSettingsManager* manager = nullptr;
};

TEST(GraphicsScreen, OneBlockPerSizeInTwoColumnsTheLargestOnTheLeftBesideTheRowsAirBlock) {
    {
        // The inner scope ends this game before the next one is built, so the blocks counted and
        // searched later belong to one game.
        FlowGame game;
        GraphicsScreen screen(game, {{1280, 720, 60}, {1280, 720, 75}, {1920, 1080, 60}});
        // Three modes make two blocks, because 1280x720 at 60 and at 75 share a size.
        ASSERT_EQ(FindObjectsOfType<ResolutionKeyBlock>().size(), 2u);
        ResolutionKeyBlock* large = screen.BlockFor(1920, 1080);
        ResolutionKeyBlock* small = screen.BlockFor(1280, 720);
        ASSERT_TRUE(large && small);
        EXPECT_EQ(large->transform().position(), Vector3(-2.0f, 10.0f, 0.0f));
        EXPECT_EQ(small->transform().position(), Vector3(2.0f, 10.0f, 0.0f));
        EXPECT_EQ(large->transform().parent(), &screen.spawn->transform());
        const auto air = FindObjectsOfType<AirBlock>();
        // Any air block at the middle of the row will do, so others in the scene do not disturb
        // the check.
        EXPECT_TRUE(std::any_of(air.begin(), air.end(), [](AirBlock* a) { return a->transform().position() == Vector3(0.0f, 10.0f, 0.0f); }));
        EXPECT_EQ(large->_resolutionText->text, "1920x1080");
        EXPECT_EQ(large->_aspectText->text, "16:9");
    }
    // A third size starts the next row, two units down, on the left.
    FlowGame more;
    GraphicsScreen three(more, {{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 60}});
    // Taken from the largest down, 1920x1080 goes left and 1280x720 right at height 10; 800x600 is
    // third, so it is back at x = -2 and at height 10 - 2 = 8.
    EXPECT_EQ(three.BlockFor(800, 600)->transform().position(), Vector3(-2.0f, 8.0f, 0.0f));
}

TEST(GraphicsScreen, SelectingABlockChangesTheResolutionStoresItAndTheOldBlockGoesOut) {
    FlowGame game;
    // The window size is set before the screen is built, so the 1280x720 block has a match to
    // light up for.
    Screen::Set(1280, 720, 96.0f);
    GraphicsScreen screen(game, {{1280, 720, 60}, {1920, 1080, 60}});
    ResolutionKeyBlock* large = screen.BlockFor(1920, 1080);
    ResolutionKeyBlock* small = screen.BlockFor(1280, 720);
    EXPECT_TRUE(GraphicsScreen::Lit(small));
    EXPECT_FALSE(GraphicsScreen::Lit(large));

    large->_toggleBlock->ChangeActiveState(true, true, true);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(PlayerPrefs::GetInt(GraphicsPreferences::WidthKey), 1920);
    EXPECT_EQ(PlayerPrefs::GetInt(GraphicsPreferences::HeightKey), 1080);
    // Comparing the count with 1 also catches a change that is applied and logged twice.
    EXPECT_TRUE(std::count(game.infos.begin(), game.infos.end(), "Resolution changed to: 1920x1080") == 1);
    // The old block goes out only when a frame runs and it finds that the window size differs from
    // its own.
    game.Step();
    EXPECT_TRUE(GraphicsScreen::Lit(large));
    EXPECT_FALSE(GraphicsScreen::Lit(small)) << "the window no longer has its size";

    // Switching the block in use off does nothing; the next frame lights it again.
    large->_toggleBlock->ChangeActiveState(false, true, true);
    EXPECT_EQ(Screen::width(), 1920);
    game.Step();
    EXPECT_TRUE(GraphicsScreen::Lit(large));
}

TEST(GraphicsScreen, TheSwitchesShowAndChangeFullScreenAndVerticalSyncAndAreStored) {
    FlowGame game;
    // Set before the screen is built, so one switch starts lit and the other dark, which shows
    // that they read the display's state.
    Display::SetVSyncCount(1);
    GraphicsScreen screen(game, {{1280, 720, 60}});
    EXPECT_FALSE(screen.fullScreen->Activated());
    EXPECT_TRUE(screen.vsync->Activated());

    screen.fullScreen->ChangeActiveState(true, true, true);
    EXPECT_TRUE(Display::fullScreen());
    EXPECT_EQ(PlayerPrefs::GetInt(GraphicsPreferences::FullScreenKey), 1);
    screen.vsync->ChangeActiveState(false, true, true);
    EXPECT_EQ(Display::vSyncCount(), 0);
    // The fallback of 1 differs from the expected 0, so a missing key cannot pass for a stored
    // "off".
    EXPECT_EQ(PlayerPrefs::GetInt(GraphicsPreferences::VSyncKey, 1), 0);
}

TEST(GraphicsPreferences, StoredSettingsAreAppliedAtStartUpAndAResolutionNoLongerOfferedIsLogged) {
    SaveFolder folder;
    struct Case {
        int width, height;
        bool offered;
    };
    // Each case plays two launches: the first stores the settings, the second applies them.
    // 1920x1080 is among the simulated modes and 3840x2160 is not.
    for (const Case& c : {Case{1920, 1080, true}, Case{3840, 2160, false}}) {
        folder.Start();
        PlayerPrefs::SetInt(GraphicsPreferences::WidthKey, c.width);
        PlayerPrefs::SetInt(GraphicsPreferences::HeightKey, c.height);
        PlayerPrefs::SetInt(GraphicsPreferences::FullScreenKey, 1);
        PlayerPrefs::SetInt(GraphicsPreferences::VSyncKey, 0);
        PlayerPrefs::Save();

        // This second start plays the next launch, so the values must come back from what Save
        // wrote.
        folder.Start();
        // The window starts at a size different from both stored ones, so an applied resolution
        // and a refused one can be told apart.
        Screen::Set(1280, 720, 96.0f);
        Display::SimulateResolutions({{1920, 1080, 60}, {1280, 720, 60}});
        // Emptied just before Apply, so the message looked for below can only come from that call.
        folder.errors.clear();
        GraphicsPreferences::Apply();
        EXPECT_EQ(Screen::width(), c.offered ? c.width : 1280) << c.width;
        EXPECT_EQ(Screen::height(), c.offered ? c.height : 720) << c.width;
        EXPECT_TRUE(Display::fullScreen()) << "full screen stands on its own";
        EXPECT_EQ(Display::vSyncCount(), 0);
        // Comparing with the negated flag checks both directions: the message appears for
        // 3840x2160 and stays away for 1920x1080.
        EXPECT_EQ(folder.Logged(folder.errors, "is not offered by the display"), !c.offered) << c.width;
    }
    // Nothing stored: nothing changes.
    folder.Start();
    // Removes what the last case stored; its full screen value of 1 would otherwise be applied
    // again.
    PlayerPrefs::DeleteAll();
    Screen::Set(1280, 720, 96.0f);
    GraphicsPreferences::Apply();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FALSE(Display::fullScreen());
    EXPECT_EQ(Display::vSyncCount(), 1);
}

}  // namespace
}  // namespace jorvel::test
