/*
 * Checks Material's properties and keywords, loading materials from files, and how MeshRenderers
 * share or own them. Properties are looked up by name, and emission counts only while its keyword
 * is on. Assets hands out one shared material for a path, and a renderer keeps using what it
 * shares until material() is called, which gives it a copy of its own. The fixture's errors list
 * shows which faults were reported during loading.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/MaterialLoader.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTest.h"

namespace jorvel {
namespace {

class MaterialTest : public test::RenderTest {};

TEST_F(MaterialTest, ShadersStartWithTheirColoursAndUnsetPropertiesReadZero) {
    Material lit;
    EXPECT_EQ(lit.color(), Color::white());
    EXPECT_EQ(lit.GetColor("_EmissionColor"), Color::black());
    EXPECT_FALSE(lit.transparent());
    Material sky(Material::Shader::Sky);
    EXPECT_EQ(sky.GetColor("_StartColor"), Color::white());
    EXPECT_EQ(sky.GetColor("_EndColor"), Color::white());

    // Reading an unset property gives zero without creating it, so HasProperty is the way to tell
    // unset from a stored zero.
    EXPECT_FALSE(lit.HasProperty("_Amplitud"));
    EXPECT_EQ(lit.GetColor("_ColorNormal"), Color::clear());
    EXPECT_EQ(lit.GetFloat("_Amplitud"), 0.0f);
    EXPECT_EQ(lit.GetVector("_Seed"), Vector4());
    lit.SetFloat("_Amplitud", 0.25f);
    lit.SetVector("_Axis", {0, 1, 0, 0});
    // Colour components may go above 1 and come back unchanged.
    lit.SetColor("_ColorEmission", {0.5f, 2, 0.5f, 2});
    EXPECT_TRUE(lit.HasProperty("_Amplitud"));
    EXPECT_EQ(lit.GetFloat("_Amplitud"), 0.25f);
    EXPECT_EQ(lit.GetVector("_Axis"), Vector4(0, 1, 0, 0));
    EXPECT_EQ(lit.GetColor("_ColorEmission"), Color(0.5f, 2, 0.5f, 2));
}

TEST_F(MaterialTest, EmissionIsDrawnOnlyWhileTheKeywordIsOn) {
    Material material;
    material.SetColor("_EmissionColor", {0.1f, 1.8f, 0.1f, 2});
    EXPECT_EQ(material.drawnEmission(), Color::black());
    material.EnableKeyword("_EMISSION");
    // Enabling twice still takes a single DisableKeyword to undo: keywords are on or off, not
    // counted.
    material.EnableKeyword("_EMISSION");
    EXPECT_TRUE(material.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(material.drawnEmission(), Color(0.1f, 1.8f, 0.1f, 2));
    material.DisableKeyword("_EMISSION");
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(material.drawnEmission(), Color::black());
}

TEST_F(MaterialTest, FilesLoadOnceAndAreSharedByPath) {
    auto glow = Assets::Load<Material>("materials/Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->name(), "Glow");
    EXPECT_EQ(glow->shader(), Material::Shader::Unlit);
    EXPECT_EQ(glow->color(), Color(0.2f, 0.2f, 0.2f, 1));
    // Emission is black without its keyword, so this value also shows that the file switched the
    // keyword on.
    EXPECT_EQ(glow->drawnEmission(), Color(0.1f, 1.8f, 0.1f, 2));
    EXPECT_EQ(glow->GetFloat("_Speed"), 3.5f);
    EXPECT_EQ(glow->GetVector("_Seed"), Vector4(1, 2, 0, 0));
    // Compares the handles, not the contents: the second load gives the same material, so a change
    // through one is seen through the other.
    EXPECT_EQ(Assets::Load<Material>("materials/Glow"), glow);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MaterialTest, FaultsInAFileAreReportedAndSkipped) {
    auto faulty = Assets::Load<Material>("materials/Faulty");
    ASSERT_TRUE(faulty);
    EXPECT_EQ(faulty->shader(), Material::Shader::Lit);
    EXPECT_EQ(faulty->color(), Color::white());
    // The entries that can be read still load; one bad entry does not reject the file. The others
    // keep the defaults of a Lit material.
    EXPECT_EQ(faulty->GetColor("_EndColor"), Color(0, 0, 1, 1));
    EXPECT_FALSE(faulty->HasProperty("_Amplitud"));
    EXPECT_FALSE(faulty->IsKeywordEnabled("_EMISSION"));
    ASSERT_EQ(errors.size(), 4u);
    // Each fault has to name its place in the file. The order of the reports does not matter.
    for (const char* path : {"/shader", "/colors/_Color", "/floats/_Amplitud", "/keywords"}) {
        bool named = false;
        for (const std::string& error : errors) named = named || error.find(path) != std::string::npos;
        EXPECT_TRUE(named) << path;
    }

    // A missing file gives a usable Lit material and one error, so callers get no null to handle.
    auto missing = Assets::Load<Material>("materials/Nowhere");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->shader(), Material::Shader::Lit);
    EXPECT_EQ(errors.size(), 5u);
    // A path that leads out of the asset folder is reported as well, which brings the count from 5
    // to 6.
    Assets::Load<Material>("../outside");
    EXPECT_EQ(errors.size(), 6u);
}

TEST_F(MaterialTest, AnOwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>();
    shared->SetColor("_Color", Color::red());
    MeshRenderer& first = GameObject::Create("First").AddComponent<MeshRenderer>();
    MeshRenderer& second = GameObject::Create("Second").AddComponent<MeshRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    // The first call makes the copy. Later calls return the same one, so changes made through the
    // reference stay with the renderer.
    Material& own = first.material();
    EXPECT_EQ(&first.material(), &own);
    EXPECT_EQ(own.color(), Color::red());
    own.SetColor("_Color", Color::blue());
    own.EnableKeyword("_EMISSION");
    EXPECT_EQ(first.drawnMaterial().color(), Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(second.drawnMaterial().color(), Color::red());

    // Changing the shared material reaches every renderer still sharing it.
    shared->SetColor("_Color", Color::green());
    EXPECT_EQ(second.drawnMaterial().color(), Color::green());
    EXPECT_EQ(first.drawnMaterial().color(), Color::blue());

    // Setting a shared material drops the renderer's own copy and its blue. Asking for material()
    // after that makes a new copy, not the shared one.
    first.SetSharedMaterial(shared);
    EXPECT_EQ(first.drawnMaterial().color(), Color::green());
    EXPECT_NE(&first.material(), shared.get());
}

TEST_F(MaterialTest, ARendererWithoutMaterialDrawsPlainLitAndGetsItsOwnOnRequest) {
    MeshRenderer& renderer = GameObject::Create("Plain").AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.sharedMaterial(), nullptr);
    EXPECT_EQ(renderer.drawnMaterial().shader(), Material::Shader::Lit);
    renderer.material().SetColor("_Color", Color::gray());
    // With nothing to copy, material() creates a material, and sharedMaterial() then returns that
    // one instead of null.
    EXPECT_EQ(renderer.sharedMaterial()->color(), Color::gray());
}

}  // namespace
}  // namespace jorvel
