/*
 * Builds frames from small scenes and checks what ends up in them: batches of instances, glow
 * streams, sky, light and effects. Most tests add a camera and blocks, call BuildFrame and read
 * the result, with no need for a picture. Batches are judged by how they are split and by the
 * order of the instances inside them. Later tests follow settings from the active scene into the
 * frame, and errors are counted through the list that the fixture collects.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneSystem.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/render/RenderTest.h"

namespace jorvel {
namespace {

class RenderSystemTest : public test::RenderTest {
protected:
    // The mesh is given by name and not looked up here, so an unknown name only shows when a frame
    // is built. The material may be null.
    MeshRenderer& AddBlock(Vector3 position, std::shared_ptr<Material> material, std::string mesh = "BevelCube") {
        GameObject& object = GameObject::Create("Block");
        object.transform().SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(std::move(mesh));
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
    // Each call makes a new material; blocks that are to share one must be given the same pointer.
    static std::shared_ptr<Material> Coloured(Color color, Material::Shader shader = Material::Shader::Lit) {
        auto material = std::make_shared<Material>(shader);
        material->SetColor("_Color", color);
        return material;
    }
    // Counts only batches that hold instances, because an empty one draws nothing and must not
    // affect the result.
    static std::size_t Drawn(const std::vector<RenderFrame::Batch>& batches) {
        std::size_t count = 0;
        for (const auto& batch : batches) count += batch.instances.empty() ? 0 : 1;
        return count;
    }
};

TEST_F(RenderSystemTest, DrawCallsDoNotGrowWithTheNumberOfBlocks) {
    AddCamera({0, 5, -20}, {15, 0, 0});
    auto red = Coloured(Color::red()), blue = Coloured(Color::blue());
    // The second round has fifty times the blocks and must still come out as one batch and one
    // draw call.
    for (int blocks : {10, 500}) {
        for (int i = 0; i < blocks; ++i) {
            MeshRenderer& block = AddBlock({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)}, i % 2 ? red : blue);
            // Every seventh block gets its colour through its own material() call, to mix in more
            // than the two shared materials. Colour travels with the instance, so this must not
            // split the batch.
            if (i % 7 == 0) block.material().SetColor("_Color", Color::gray());
        }
        Frames(1);
        const RenderFrame& frame = render().BuildFrame();
        EXPECT_EQ(Drawn(frame.opaque), 1u);
        EXPECT_EQ(render().stats().sceneDrawCalls, 1);
        EXPECT_EQ(render().stats().instances, blocks);
        for (GameObject* object : GameObject::FindGameObjectsWithTag("Untagged")) Object::Destroy(*object);
        // Lets a frame pass after the destruction, so that the next round counts only its own
        // blocks.
        Frames(1);
    }
}

TEST_F(RenderSystemTest, BatchesSplitByMeshAndShadingAndCarryEachMaterialsColour) {
    AddCamera({0, 0, -10});
    AddBlock({0, 0, 0}, Coloured(Color::red()));
    AddBlock({1, 0, 0}, Coloured(Color::green(), Material::Shader::Unlit));
    AddBlock({2, 0, 0}, Coloured(Color::blue()), "Quad");
    AddBlock({3, 0, 0}, Coloured(Color::white()), "Teapot");
    const RenderFrame& frame = render().BuildFrame();
    // Four blocks but three batches: lit cube, unlit cube and quad. The teapot names no known mesh
    // and is left out.
    ASSERT_EQ(Drawn(frame.opaque), 3u);
    EXPECT_EQ(frame.opaque[0].instances[0].color, Color::red());
    EXPECT_EQ(frame.opaque[1].shading, RenderFrame::Shading::Unlit);
    EXPECT_EQ(frame.opaque[2].mesh, render().meshes().Find("Quad"));
    EXPECT_EQ(frame.opaque[2].instances[0].model.GetPosition(), Vector3(2, 0, 0));
    // The unknown mesh is reported once however often it is drawn.
    render().BuildFrame();
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RenderSystemTest, TransparentDrawsComeAfterInOrderBackToFront) {
    AddCamera({0, 0, -10});
    auto glass = Coloured(Color(1, 1, 1, 0.5f), Material::Shader::Transparent);
    AddBlock({0, 0, 2}, glass);
    // The quad is furthest away but added second, so neither the order of adding nor grouping by
    // mesh alone would put it first.
    AddBlock({0, 0, 8}, glass, "Quad");
    AddBlock({0, 0, 5}, glass);
    AddBlock({0, 0, 0}, Coloured(Color::white()));
    const RenderFrame& frame = render().BuildFrame();
    EXPECT_EQ(Drawn(frame.opaque), 1u);
    ASSERT_EQ(frame.transparent.size(), 2u);
    EXPECT_EQ(frame.transparent[0].mesh, render().meshes().Find("Quad"));
    // The cubes at 5 and 2 are neighbours in the order from back to front, so they can share a
    // batch without breaking it. Within the batch the farther one still comes first.
    ASSERT_EQ(frame.transparent[1].instances.size(), 2u);
    EXPECT_EQ(frame.transparent[1].instances[0].model.GetPosition().z, 5.0f);
    EXPECT_EQ(frame.transparent[1].instances[1].model.GetPosition().z, 2.0f);
    EXPECT_EQ(frame.transparent[1].blend, RenderFrame::Blend::Alpha);
}

// The order is kept from frame to frame while it holds: turning the camera round must undo it.
TEST_F(RenderSystemTest, OpaqueDrawsComeNearestFirstWhereverTheCameraTurns) {
    Camera& camera = AddCamera({0, 0, -10});
    auto white = Coloured(Color::white());
    // Side by side as well as one behind the other, so that none hides another.
    for (float z : {4.0f, -3.0f, 9.0f, 0.0f, 6.0f}) AddBlock({z, 0, z}, white);
    // Builds a new frame on each call and lists the depths in drawing order. It needs at least one
    // opaque batch, and all blocks share the first since mesh and material are the same.
    auto depths = [&] {
        std::vector<float> order;
        for (const auto& instance : render().BuildFrame().opaque.front().instances)
            order.push_back(instance.model.GetPosition().z);
        return order;
    };
    EXPECT_EQ(depths(), (std::vector<float>{-3, 0, 4, 6, 9}));
    EXPECT_EQ(depths(), (std::vector<float>{-3, 0, 4, 6, 9})) << "again, from the kept order";
    // From z = 20 and turned by 180 degrees the camera looks towards negative z, so the block at 9
    // is now the nearest, 11 units away, and the order is reversed.
    camera.transform().SetPositionAndRotation({0, 0, 20}, Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(depths(), (std::vector<float>{9, 6, 4, 0, -3}));
    // A block that was not in the kept order must be sorted into it, here between 9 and 6.
    AddBlock({-7, 0, 7}, white);
    EXPECT_EQ(depths(), (std::vector<float>{9, 7, 6, 4, 0, -3}));
}

TEST_F(RenderSystemTest, OnlyEnabledRenderersOfActiveObjectsAreDrawn) {
    AddCamera({0, 0, -10});
    // Without a material the blocks are drawn all the same, so only the switches below decide what
    // is seen.
    MeshRenderer& hidden = AddBlock({0, 0, 0}, nullptr);
    MeshRenderer& shown = AddBlock({1, 0, 0}, nullptr);
    hidden.SetEnabled(false);
    EXPECT_EQ(render().BuildFrame().opaque[0].instances.size(), 1u);
    shown.gameObject().SetActive(false);
    EXPECT_EQ(Drawn(render().BuildFrame().opaque), 0u);
    hidden.SetEnabled(true);
    // The other block's object is still inactive, so the first instance must be the one at the
    // origin that was just enabled again.
    EXPECT_EQ(render().BuildFrame().opaque[0].instances[0].model.GetPosition(), Vector3::zero());
}

TEST_F(RenderSystemTest, BrightDrawsGetAHaloInFrontOfThem) {
    AddCamera({0, 0, -10});
    auto glowing = Coloured(Color(0.2f, 0.2f, 0.2f));
    glowing->SetColor("_EmissionColor", {0.1f, 1.8f, 0.1f});
    AddBlock({0, 0, 0}, glowing);
    const RenderFrame& dark = render().BuildFrame();
    // The emission colour is set, but without the keyword it has no effect. The stream list may be
    // empty or hold a stream without vertices; both mean no halo.
    EXPECT_TRUE(dark.streams.empty() || dark.streams[0].vertices.empty());

    glowing->EnableKeyword("_EMISSION");
    const RenderFrame& frame = render().BuildFrame();
    ASSERT_EQ(frame.streams.size(), 1u);
    const RenderFrame::Stream& halo = frame.streams[0];
    EXPECT_EQ(halo.style, RenderFrame::StreamStyle::Glow);
    EXPECT_EQ(halo.blend, RenderFrame::Blend::Additive);
    // The halo is a single quad of two triangles.
    ASSERT_EQ(halo.vertices.size(), 6u);
    // Only what exceeds the threshold glows: green 0.2 + 1.8 - 1.
    EXPECT_NEAR(halo.vertices[0].color.g, 1.0f, 1e-5f);
    // Red adds up to 0.2 + 0.1, below the threshold, and is cut to zero instead of going negative.
    EXPECT_EQ(halo.vertices[0].color.r, 0.0f);
    // Nearer to the camera than the block, so the block does not hide it.
    EXPECT_LT(halo.vertices[0].position.z, -0.5f);
}

TEST_F(RenderSystemTest, SkyAmbientLightAndEffectsComeFromTheActiveSceneAndFirstComponents) {
    Camera& camera = AddCamera();
    camera.backgroundColor = Color::red();
    const RenderFrame& plain = render().BuildFrame();
    // Without a skybox the camera's background colour is used, and without a light the intensity
    // is zero.
    EXPECT_FALSE(plain.drawSky);
    EXPECT_EQ(plain.background, Color::red());
    EXPECT_EQ(plain.lightIntensity, 0.0f);

    auto sky = std::make_shared<Material>(Material::Shader::Sky);
    sky->SetColor("_StartColor", Color::white());
    sky->SetColor("_EndColor", Color::blue());
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetAmbientLight(Color::gray());
    GameObject& sun = GameObject::Create("Sun");
    // A light shines along its forward axis; 90 degrees about x turns that straight down, to (0,
    // -1, 0).
    sun.transform().SetEulerAngles({90, 0, 0});
    sun.AddComponent<Light>().intensity = 0.5f;
    auto& volume = GameObject::Create("Volume").AddComponent<PostProcessVolume>();
    volume.lensDistortion.active = true;
    volume.lensDistortion.intensity = 0.6f;

    const RenderFrame& frame = render().BuildFrame();
    EXPECT_TRUE(frame.drawSky);
    // The top of the sky is taken from _EndColor, not from _StartColor.
    EXPECT_EQ(frame.skyTop, Color::blue());
    EXPECT_EQ(frame.ambient, Color::gray());
    EXPECT_EQ(frame.lightIntensity, 0.5f);
    EXPECT_EQ(frame.lightDirection, Vector3(0, -1, 0));
    EXPECT_TRUE(frame.lensDistortion.active);
    EXPECT_EQ(frame.lensDistortion.intensity, 0.6f);
    // The volume is in use, but an effect that nobody switched on stays off.
    EXPECT_FALSE(frame.colorAdjustments.active);
}

TEST_F(RenderSystemTest, EverySceneBringsItsOwnRenderSettings) {
    // Set in the scene that is active before loading; the scene loaded next must not inherit it.
    RenderSettings::SetAmbientLight(Color::red());
    ASSERT_TRUE(engine->scenes().LoadNow("Lit"));
    // The scene's RenderSettings component set its values when it woke.
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.5f, 0.5f, 0.6f, 1));
    ASSERT_TRUE(RenderSettings::skybox());
    EXPECT_EQ(RenderSettings::skybox()->GetColor("_EndColor"), Color(0.6f, 0.76f, 0.96f, 1));
    RenderSettings::SetAmbientLight(Color::green());

    ASSERT_TRUE(engine->scenes().LoadNow("Bare"));
    // Bare has to fall back to the defaults, so neither the green set just above nor the sky of
    // the Lit scene may carry over.
    EXPECT_EQ(RenderSettings::ambientLight(), RenderSettings::Values().ambientLight);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RenderSystemTest, ScreenshotsNeedAPicture) {
    // No frame has been drawn yet, so the call returns false and logs one error that gives the
    // reason.
    EXPECT_FALSE(render().SaveScreenshot("unused.png"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nothing has been drawn"), std::string::npos);
}

}  // namespace
}  // namespace jorvel
