/*
 * Checks display settings without a window: changes show at once, invalid values are ignored, and
 * a new Engine restores the defaults.
 */
#include "engine/platform/Display.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

namespace jorvel {
namespace {

TEST(DisplayTest, HeadlessRunsOfferTheScreenAndKeepTheirSettingsUntilTheNextEngine) {
    // The optional lets the test destroy this engine and build another in the same scope.
    std::optional<Engine> engine(std::in_place);
    EXPECT_EQ(Display::resolutions(), (std::vector<Resolution>{{1280, 720, 60}}));
    EXPECT_EQ(Display::currentResolution(), (Resolution{1280, 720, 60}));
    EXPECT_FALSE(Display::fullScreen());
    EXPECT_EQ(Display::vSyncCount(), 1);

    Display::SetResolution(1920, 1080, true);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_TRUE(Display::fullScreen());
    // A zero width rejects the request, so the width stays 1920.
    Display::SetResolution(0, 600, false);
    EXPECT_EQ(Screen::width(), 1920);
    // A count of 3 is refused and leaves 1 in place, while 0 is accepted below.
    Display::SetVSyncCount(3);
    EXPECT_EQ(Display::vSyncCount(), 1);
    Display::SetVSyncCount(0);
    Display::SetFullScreen(false);
    EXPECT_EQ(Display::vSyncCount(), 0);
    EXPECT_FALSE(Display::fullScreen());

    // Leaves the settings away from their defaults, so the values read after emplace can only come
    // from the new engine.
    Display::SetFullScreen(true);
    engine.reset();
    engine.emplace();
    EXPECT_FALSE(Display::fullScreen());
    EXPECT_EQ(Display::vSyncCount(), 1);
    EXPECT_EQ(Display::currentResolution(), (Resolution{1280, 720, 60}));
}

}  // namespace
}  // namespace jorvel
