/*
 * Loads a small UI scene from JSON and checks that the component fields reach the live objects and
 * come out again in the state dump. The scene text goes through a temporary file, the content
 * loader and the scene system, as LoadNow takes a registered name. One engine step then lets the
 * Animator apply its first state, so the panel's scale and alpha come from the animation and not
 * from the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/Animator.h"
#include "engine/serialize/ContentLoader.h"
#include "engine/serialize/StateDump.h"

#include <nlohmann/json.hpp>
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/animator/LogCapture.h"
#include "tests/engine/ui/UiTestScene.h"

namespace jorvel::test {
namespace {

// Enum fields are plain integers here: imageType 1 is Filled, fillMethod 2 is Radial360 and
// alignment 4 is MiddleCenter. Reordering those enums would change what such scenes mean.
const char* kScene = R"({
  "objects": [{
    "name": "Hud",
    "components": [{ "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 3, "matchWidthOrHeight": 1 }],
    "children": [{
      "name": "Panel",
      "components": [
        { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
          "anchoredPosition": [40, -40], "sizeDelta": [760, 420] },
        { "type": "CanvasGroup", "alpha": 0.5 },
        { "type": "Image", "color": [0, 0, 0, 0.9], "imageType": 1, "fillMethod": 2, "fillAmount": 0.25 },
        { "type": "Animator", "controller": "animators/FadeToggle" }
      ],
      "children": [{
        "name": "Label",
        "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "Text", "text": "LEVEL 3", "fontSize": 48, "alignment": 4 }
        ]
      }]
    }]
  }]
})";

TEST(UiContent, WidgetsLoadFromASceneAndDumpTheirFields) {
    Engine engine;
    ContentLoader::Install();
    std::string file = (std::filesystem::temp_directory_path() / "jorvel-ui-content-test.json").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(file) << kScene;
    ContentLoader::RegisterSceneFile("UiScene", file);
    // Starts before the load so that errors logged during loading are collected too.
    LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadNow("UiScene"));
    std::filesystem::remove(file);
    // A step of zero time applies the Animator's state without moving it on, so the start values
    // can be checked exactly.
    engine.Step(0.0);

    GameObject& panel = *GameObject::Find("Panel");
    EXPECT_EQ(RectOf(panel).anchoredPosition(), Vector2(40, -40));
    EXPECT_EQ(RectOf(panel).rect().size(), Vector2(760, 420));
    EXPECT_EQ(panel.transform().localScale(), Vector3(0.9f, 0.9f, 1)) << "the Show state starts small";
    EXPECT_EQ(GameObject::Find("Hud")->GetComponent<Canvas>()->sortingOrder, 3);
    Image& image = *panel.GetComponent<Image>();
    EXPECT_EQ(image.imageType, Image::Type::Filled);
    EXPECT_EQ(image.fillMethod, Image::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
    Text& text = *GameObject::Find("Label")->GetComponent<Text>();
    EXPECT_EQ(text.text, "LEVEL 3");
    EXPECT_EQ(text.alignment, Text::Alignment::MiddleCenter);
    Animator& animator = *panel.GetComponent<Animator>();
    ASSERT_TRUE(animator.controller());
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
    // The message is evaluated only on failure, when the list has a first entry.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    Json dump = StateDump::Object(panel)["components"];
    // JSON numbers compare by value, so it does not matter whether the dump stores integers or
    // floats.
    EXPECT_EQ(dump["RectTransform"]["anchoredPosition"], Json::parse("[40, -40]"));
    EXPECT_EQ(dump["Animator"]["controller"], "animators/FadeToggle");
    // The scene sets 0.5, so 0 also shows that the dump reads the live value.
    EXPECT_EQ(dump["CanvasGroup"]["alpha"], 0.0) << "the Show state starts transparent";
}

}  // namespace
}  // namespace jorvel::test
