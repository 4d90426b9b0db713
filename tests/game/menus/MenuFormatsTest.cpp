/*
 * These tests check the rules that turn values into menu texts, scene names, pictures and
 * resolution lists, mostly by walking a table of inputs and expected results. Many of the
 * functions are static and are called without any game running; an Engine is created where objects
 * or a simulated platform are needed. The order of table rows matters for the aspect labels,
 * because one block is reused from row to row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/input/GamepadIcons.h"
#include "game/levels/MainMenuManager.h"
#include "game/levels/MenuManager.h"
#include "game/services/GraphicsSettingsManager.h"
#include "game/services/ResolutionKeyBlock.h"

namespace jorvel::test {
namespace {

// Eighths are exact in binary, so these are true ties: 12.5 goes down to 12, 37.5 up to 38 and
// 62.5 down to 62. Ordinary rounding of halves upwards would give 13 and 63.
TEST(MainMenuTexts, PercentagesRoundHalvesToTheEvenNeighbour) {
    struct Case {
        float ratio;
        const char* shown;
    };
    const Case cases[] = {
        {1.0f / 8.0f, "12%"}, {3.0f / 8.0f, "38%"}, {5.0f / 8.0f, "62%"}, {0.0f, "0%"}, {1.0f, "100%"},
        {1.0f / 3.0f, "33%"},
        // A kind without any level: 0 of 0.
        {std::numeric_limits<float>::quiet_NaN(), "0%"},
    };
    // The ratio is added to a failure message because the cases share this one line.
    for (const Case& c : cases) EXPECT_EQ(MainMenuManager::PercentText(c.ratio), c.shown) << c.ratio;
}

// The second argument picks the total, 3 for the demo and 7 otherwise; the number found is shown
// as it is, including zero.
TEST(MainMenuTexts, SecretsCountAgainstSevenOrTheDemosThree) {
    EXPECT_EQ(MainMenuManager::SecretProgressionText(2, false), "2 OF 7");
    EXPECT_EQ(MainMenuManager::SecretProgressionText(2, true), "2 OF 3");
    EXPECT_EQ(MainMenuManager::SecretProgressionText(0, false), "0 OF 7");
}

TEST(MenuManager, AMobileSceneNameIsUsedOnlyOnPhonesAndOnlyWhenSet) {
    struct Case {
        RuntimePlatform platform;
        const char* mobileName;
        const char* used;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, "SettingsTouch", "SettingsTouch"},
        {RuntimePlatform::IPhonePlayer, "SettingsTouch", "SettingsTouch"},
        {RuntimePlatform::Android, "", "Settings"},
        {RuntimePlatform::LinuxPlayer, "SettingsTouch", "Settings"},
        {RuntimePlatform::WindowsPlayer, "", "Settings"},
    };
    // Each case gets a new Engine before its platform is simulated. The Android row with an empty
    // mobile name shows that an unset name falls back to the ordinary scene, and the Linux row
    // that a set name is ignored off the phone.
    for (const Case& c : cases) {
        Engine engine;
        Application::SimulatePlatform(c.platform);
        MenuNavigationOption option{"Settings", c.mobileName, {}};
        EXPECT_EQ(MenuManager::GetSceneNameToUse(option), c.used) << static_cast<int>(c.platform) << " '" << c.mobileName << "'";
    }
}

TEST(GamepadIcons, EachControlPathFindsItsPictureAndTheRightStickDirectionsNone) {
    GamepadIcons icons;
    // Pointers to the members let one loop fill all the slots.
    std::vector<std::shared_ptr<Sprite>*> slots = {
        &icons.buttonSouth, &icons.buttonNorth, &icons.buttonEast,    &icons.buttonWest,     &icons.startButton,
        &icons.selectButton, &icons.leftTrigger, &icons.rightTrigger, &icons.leftShoulder,  &icons.rightShoulder,
        &icons.dpad,        &icons.leftStick,   &icons.rightStick,    &icons.leftStickPress, &icons.rightStickPress};
    // The pictures look the same but are separate objects, and the comparison of shared pointers
    // goes by object, so a mix-up of two slots is still caught.
    for (auto* slot : slots) *slot = Sprite::FromPixels(1, 1, {255, 255, 255, 255});
    struct Case {
        const char* path;
        std::shared_ptr<Sprite> expected;
    };
    // The table copies the pointers, so it has to be built after the slots are filled. Sub-paths
    // such as "dpad/left" and "leftStick/right" give the picture of the whole control, while
    // "rightStick/up" gives none.
    const Case cases[] = {
        {"buttonSouth", icons.buttonSouth},   {"buttonWest", icons.buttonWest},     {"start", icons.startButton},
        {"select", icons.selectButton},       {"leftTrigger", icons.leftTrigger},   {"rightShoulder", icons.rightShoulder},
        {"dpad", icons.dpad},                 {"dpad/left", icons.dpad},            {"dpad/up", icons.dpad},
        {"leftStick", icons.leftStick},       {"leftStick/right", icons.leftStick}, {"rightStick", icons.rightStick},
        {"rightStick/up", nullptr},           {"leftStickPress", icons.leftStickPress},
        {"rightStickPress", icons.rightStickPress}, {"space", nullptr},             {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(icons.GetSprite(c.path), c.expected) << c.path;
}

TEST(ResolutionKeyBlock, AspectLabelsFollowTheThresholdsInOrderAndPortraitKeepsItsLabel) {
    Engine engine;
    GameObject& object = GameObject::Create("Block");
    ResolutionKeyBlock& block = object.AddComponent<ResolutionKeyBlock>();
    GameObject& texts = GameObject::Create("Texts");
    Text& size = texts.AddComponent<Text>();
    GameObject& aspectObject = GameObject::Create("Aspect");
    Text& aspect = aspectObject.AddComponent<Text>();
    // The tint sits on the same object as the aspect text and is checked with it, since a label
    // and its colour change together.
    Image& tint = aspectObject.AddComponent<Image>();
    block._resolutionText = Ref(&size);
    block._aspectText = Ref(&aspect);
    block._aspectContainer = Ref(&tint);
    struct Case {
        int width, height;
        const char* label;
        Color tint;
    };
    // The rows run from wide to narrow: 2560/1080 is about 2.37 and still counts as 16:9,
    // 1920/1200 is 1.6, 1440/960 is 1.5, 1024/768 about 1.33, 1280/1024 is 1.25 and 1100/1000 is
    // 1.1. The portrait row must directly follow the square one, whose label and tint it is
    // expected to keep.
    const Case cases[] = {
        {2560, 1080, "16:9", {0.5f, 0.75f, 0.75f, 1.0f}}, {1920, 1080, "16:9", {0.5f, 0.75f, 0.75f, 1.0f}},
        {1920, 1200, "16:10", {0.75f, 0.5f, 0.75f, 1.0f}}, {1440, 960, "3:2", {0.75f, 0.75f, 0.5f, 1.0f}},
        {1024, 768, "4:3", {0.75f, 0.5f, 0.5f, 1.0f}},     {1280, 1024, "5:4", {0.5f, 0.75f, 0.5f, 1.0f}},
        {1100, 1000, "11:10", {0.5f, 0.5f, 0.75f, 1.0f}},  {1000, 1000, "1:1", {0.5f, 0.5f, 0.5f, 1.0f}},
        // Portrait: what the previous resolution left stays.
        {1080, 1920, "1:1", {0.5f, 0.5f, 0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        block.SetResolution({c.width, c.height, 60});
        EXPECT_EQ(size.text, std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(aspect.text, c.label) << c.width << "x" << c.height;
        EXPECT_EQ(tint.color, c.tint) << c.width << "x" << c.height;
    }
}

TEST(GraphicsSettingsManager, ModesDifferingOnlyInRefreshRateCollapseAndTheOrderIsReversed) {
    // Keeping the first of each size gives 1280x720, 1920x1080, 800x600, and reversing that gives
    // the expected list. The 144 Hz mode comes after another size, so dropping only neighbouring
    // repeats would not be enough. The result is the reverse of the order offered, not a sort by
    // size.
    const std::vector<Resolution> offered = {{1280, 720, 60}, {1280, 720, 75}, {1920, 1080, 60}, {1280, 720, 144}, {800, 600, 60}};
    EXPECT_EQ(GraphicsSettingsManager::DistinctResolutions(offered),
              (std::vector<Resolution>{{800, 600, 60}, {1920, 1080, 60}, {1280, 720, 60}}));
    // A display that lists no modes gives an empty list.
    EXPECT_TRUE(GraphicsSettingsManager::DistinctResolutions({}).empty());
}

}  // namespace
}  // namespace jorvel::test
