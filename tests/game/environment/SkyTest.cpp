/*
 * Checks which sky a scene is given, how the drawn sky changes over between scenes, and how sky,
 * light and ambient colour follow an object's height. The lookup test calls the static search on
 * hand-made lists. The transition tests run the flow game and compare the manager's current
 * colours with the settings it holds. The height test wires a small scene of its own, moves a
 * reference object and reads the results one frame later. The drawn material and the ambient light
 * are read from the global RenderSettings, so those tests first build their own game or engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/environment/SkyboxLevelManager.h"
#include "game/environment/SkyboxManager.h"
#include "tests/game/levels/FlowGame.h"

namespace jorvel::test {
namespace {

// The colours are stored under the property names of the Sky shader. Expected colours are read
// back through the setting's StartColor and EndColor or compared with the constants passed in
// here.
std::shared_ptr<Material> SkyMaterial(Color start, Color end) {
    auto material = std::make_shared<Material>(Material::Shader::Sky);
    material->SetColor("_StartColor", start);
    material->SetColor("_EndColor", end);
    return material;
}

// Start and end get the same colour, since the lookup cases compare which setting was found and
// not how it looks.
SkyboxSetting Sky(WorldType world, std::vector<std::string> extraScenes, Color start = Color::white()) {
    return {world, std::move(extraScenes), SkyMaterial(start, start)};
}

// Compares channel by channel with a tolerance of 0.001, because blended colours carry rounding
// errors. The label tells apart the failures of a loop that calls this many times.
void ExpectColor(Color actual, Color expected, const std::string& label = {}) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << label;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << label;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << label;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << label;
}

TEST(SkyLookup, ALevelTakesItsWorldsSkyThenAnExtraSceneThenTheOtherSky) {
    // Only the two fields that the lookup cases depend on are set; the rest of LevelData keeps its
    // defaults.
    const auto level = [](const char* scene, WorldType world) {
        LevelData data;
        data.SceneName = scene;
        data.WorldTypeItExistIn = world;
        return data;
    };
    const std::vector<LevelData> levels = {level("Peak", WorldType::Mountain), level("Dune", WorldType::Desert),
                                           level("Grove", WorldType::Forest)};
    // The order matters: Mountain appears at 0 and 3, so "Peak" resolving to 0 shows that the
    // first match wins, while "Credits" can be reached only through the extra list of entry 3.
    const std::vector<SkyboxSetting> settings = {
        Sky(WorldType::Mountain, {"MountainHub"}),
        Sky(WorldType::Forest, {"ForestHub", "Dune", "Peak"}),
        Sky(WorldType::Other, {}),
        Sky(WorldType::Mountain, {"Credits"}),
    };
    struct Case {
        const char* scene;
        int expected;  // index into settings, -1 for none
    };
    const Case cases[] = {
        {"Peak", 0},         // its world's sky wins over an extra listing elsewhere
        {"Grove", 1},        // the first setting of the world
        {"Dune", 1},         // no Desert sky: the setting listing the scene
        {"MountainHub", 0},  // not a level: listed as extra
        {"Credits", 3},
        {"Nowhere", 2},      // neither a level nor listed: the Other sky
    };
    for (const Case& c : cases) {
        const SkyboxSetting* found = SkyboxManager::GetSkyboxSettingFromSceneName(c.scene, levels, settings);
        ASSERT_NE(found, nullptr) << c.scene;
        // The search returns a pointer into the settings passed in, so subtracting the start of
        // the vector gives the index. The vector must therefore outlive the result.
        EXPECT_EQ(found - settings.data(), c.expected) << c.scene;
    }
    // Keeps just the first Mountain and the Forest entry. With no Other sky to fall back on, the
    // search has to answer null instead of picking an unrelated setting.
    const std::vector<SkyboxSetting> withoutOther(settings.begin(), settings.begin() + 2);
    EXPECT_EQ(SkyboxManager::GetSkyboxSettingFromSceneName("Nowhere", levels, withoutOther), nullptr);
}

// The flow fixtures' catalogue puts LevelA..LevelC in the Mountain and LevelD in the Forest; the
// persistent manager carries the game's own skies.
struct SkyRun {
    // EXPECT is used because a gtest ASSERT returns from its function and cannot be used in a
    // constructor. Each test then asserts that sky is not null before using it. The 1.5 seconds
    // let the opening of LevelA pass, so a test starts from a sky at rest.
    SkyRun() {
        EXPECT_TRUE(game.Load("LevelA"));
        game.Advance(1.5);
        sky = FindObjectOfType<SkyboxManager>();
    }
    // Returns the first setting of the world, the same choice the lookup makes. A missing world
    // throws, which gtest reports as a failure of the running test.
    const SkyboxSetting& SettingOf(WorldType world) const {
        for (const SkyboxSetting& s : sky->SkyboxSettings())
            if (s.WorldType == world) return s;
        throw std::runtime_error("no sky for the world");
    }

    FlowGame game;
    SkyboxManager* sky = nullptr;
};

TEST(SkyTransition, BlendsFromTheDrawnSkyToTheNewWorldsSkyFollowingTheTransitionFactor) {
    SkyRun run;
    ASSERT_NE(run.sky, nullptr);
    const SkyboxSetting& mountain = run.SettingOf(WorldType::Mountain);
    const SkyboxSetting& forest = run.SettingOf(WorldType::Forest);
    // Guards the test itself: with equal start colours the blend checks below would pass even if
    // nothing moved.
    ASSERT_NE(mountain.StartColor(), forest.StartColor());
    ExpectColor(run.sky->CurrentStartColor(), mountain.StartColor());
    EXPECT_EQ(RenderSettings::skybox(), run.sky->SkyboxMaterial()) << "drawn instead of the scene's own sky";

    FlowGame::Transitions().TransitionToNewScene("LevelD", SceneTransitionManager::TransitionEvent::LevelAbove);
    // The chosen setting changes in the call itself, while the drawn colours still show the
    // Mountain because no frame has run yet.
    EXPECT_EQ(run.sky->CurrentSkyboxSetting()->WorldType, WorldType::Forest);
    ExpectColor(run.sky->CurrentStartColor(), mountain.StartColor(), "the colours wait for the frames");
    // Samples at 0.3, 0.6, 1.2 and 1.7 seconds after the request. The expected colour is computed
    // from the factor read at that moment, so the test fixes the relation between colour and
    // factor and not the timing of the transition.
    for (double seconds : {0.3, 0.3, 0.6, 0.5}) {
        run.game.Advance(seconds);
        const float factor = FlowGame::Transitions().TransitionFactor();
        const std::string at = "at factor " + std::to_string(factor);
        ExpectColor(run.sky->CurrentStartColor(), Color::Lerp(mountain.StartColor(), forest.StartColor(), factor), at);
        ExpectColor(run.sky->CurrentEndColor(), Color::Lerp(mountain.EndColor(), forest.EndColor(), factor), at);
    }
    run.game.Advance(1.0);
    EXPECT_EQ(FlowGame::ActiveScene(), "LevelD");
    ExpectColor(run.sky->CurrentStartColor(), forest.StartColor());
    ExpectColor(run.sky->CurrentEndColor(), forest.EndColor());
    EXPECT_EQ(RenderSettings::skybox(), run.sky->SkyboxMaterial()) << "the new scene is given the same material";

    // A story sequence's colours stay until something sets them again.
    run.sky->SetSkyboxColor(Color::black(), Color::black());
    run.game.Advance(0.5);
    ExpectColor(run.sky->CurrentEndColor(), Color::black());
}

TEST(SkyTransition, ADirectLoadSwitchesTheSkyAtOnceAndAnUnlistedSceneGetsTheOtherSky) {
    SkyRun run;
    ASSERT_NE(run.sky, nullptr);
    // No frame is advanced before the check, so the Forest colours must be in place when the call
    // returns.
    FlowGame::Transitions().LoadSceneDirectly("LevelD", SceneTransitionManager::TransitionEvent::Other);
    ExpectColor(run.sky->CurrentStartColor(), run.SettingOf(WorldType::Forest).StartColor());

    FlowGame::Transitions().TransitionToNewScene("Elsewhere", SceneTransitionManager::TransitionEvent::Other);
    run.game.FinishTransition();
    // Gives the blend time to reach its end before the final colour is compared.
    run.game.Advance(1.2);
    ExpectColor(run.sky->CurrentEndColor(), run.SettingOf(WorldType::Other).EndColor());
}

// A height-driven scene: the scene's sky is (0.2, 0.2, 0.2) to (0.4, 0.4, 0.4); the gradients run
// from red to blue (start) and from green to white (end); the light starts at 0.8.
struct HeightScene {
    static constexpr Color kSkyStart{0.2f, 0.2f, 0.2f, 1.0f};
    static constexpr Color kSkyEnd{0.4f, 0.4f, 0.4f, 1.0f};

    // The colour keys sit at 0 and 1 and the alpha stays 1 throughout, so Between(red, blue) gives
    // (0.5, 0, 0.5) at its middle.
    static Gradient Between(Color from, Color to) {
        Gradient gradient;
        gradient.SetKeys({{from, 0.0f}, {to, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        return gradient;
    }

    // The activation batch stays open while the objects are created and their fields filled in,
    // and is closed before the first frame, so that frame runs on a fully wired scene.
    HeightScene() {
        std::optional<ActivationBatch> batch(std::in_place);
        sky = &GameObject::Create("Sky").AddComponent<SkyboxManager>();
        sky->_skyboxMaterialPrefab = SkyMaterial(Color::black(), Color::black());
        sky->_skyboxSettings.push_back({WorldType::Other, {}, SkyMaterial(kSkyStart, kSkyEnd)});
        light = &GameObject::Create("Sun").AddComponent<Light>();
        light->intensity = 0.8f;
        reference = &GameObject::Create("Player");
        levelSky = &GameObject::Create("HeightSky").AddComponent<SkyboxLevelManager>();
        levelSky->_heightReferenceObject = reference;
        levelSky->_startColor = Between(Color::red(), Color::blue());
        levelSky->_endColor = Between(Color::green(), Color::white());
        levelSky->_changeLightIntensity = true;
        levelSky->_light = light;
        levelSky->_changeAmbientLightIntensity = true;
        levelSky->_ambientLightIntensity = Between(Color::black(), Color::white());
        batch.reset();
        engine.Step(1.0 / 60.0);
    }
    // Keeps x and z fixed so that height is the one input that varies, then runs a single frame to
    // let the components react.
    void At(float height) {
        reference->transform().SetPosition({3.0f, height, -2.0f});
        engine.Step(1.0 / 60.0);
    }

    // Declared first, so the engine exists before the constructor body creates objects and is
    // destroyed after the plain pointers below it.
    Engine engine;
    SkyboxManager* sky = nullptr;
    Light* light = nullptr;
    GameObject* reference = nullptr;
    SkyboxLevelManager* levelSky = nullptr;
};

TEST(HeightSky, SkyLightAndAmbientFollowTheHeightAtTheEndsAndInTheMiddleOfTheirRange) {
    HeightScene scene;
    struct Case {
        float height;
        Color start, end;
        float light;
        float ambient;
    };
    const Color purple = Color::Lerp(Color::red(), Color::blue(), 0.5f);
    // The first stage covers heights 0 to 4 and the gradients the next 20. Height 14 gives (14 -
    // 4) / 20 = 0.5, and the light is 1 - (0.5 - 0.1) / 1.4, about 0.714. At 24 the gradients end
    // at 1.0, but the light goes on falling, from about 0.357 there to 0 by height 60.
    const Case cases[] = {
        {0.0f, HeightScene::kSkyStart, HeightScene::kSkyEnd, 0.8f, 0.0f},
        // Half-way through the first stage: between the scene's sky and the gradients' first colours.
        {2.0f, Color::Lerp(HeightScene::kSkyStart, Color::red(), 0.5f), Color::Lerp(HeightScene::kSkyEnd, Color::green(), 0.5f), 0.9f, 0.0f},
        {4.0f, Color::red(), Color::green(), 1.0f, 0.0f},
        // The gradients' middle; the light curve runs from 1 at 0.1 to 0 at 1.5.
        {14.0f, purple, Color::Lerp(Color::green(), Color::white(), 0.5f), 1.0f - 0.4f / 1.4f, 0.5f},
        {24.0f, Color::blue(), Color::white(), 1.0f - 0.9f / 1.4f, 1.0f},
        {60.0f, Color::blue(), Color::white(), 0.0f, 1.0f},
        // Below the start counts like above it.
        {-14.0f, purple, Color::Lerp(Color::green(), Color::white(), 0.5f), 1.0f - 0.4f / 1.4f, 0.5f},
    };
    // The cases share one scene, so the step from 60 to -14 also shows that the light comes back
    // from 0 and that a result depends on the current height, not on the path taken to it.
    for (const Case& c : cases) {
        scene.At(c.height);
        const std::string at = "at height " + std::to_string(c.height);
        ExpectColor(scene.sky->CurrentStartColor(), c.start, at);
        ExpectColor(scene.sky->CurrentEndColor(), c.end, at);
        EXPECT_NEAR(scene.light->intensity, c.light, 1e-3f) << at;
        ExpectColor(RenderSettings::ambientLight(), Color(c.ambient, c.ambient, c.ambient, 1.0f), at);
    }
    EXPECT_EQ(RenderSettings::reflectionBounces(), 0);
}

}  // namespace
}  // namespace jorvel::test
