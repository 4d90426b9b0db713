#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace jorvel::test {

struct Rgb {
    int r, g, b;
    int sum() const { return r + g + b; }
};

// Draws scenes through the GL backend into the offscreen picture of a hidden window, lit and
// with a sky as the game's levels are; skipped where there is no display.
class GlRenderTest : public ::testing::Test {
protected:
    static constexpr int width = 160;
    static constexpr int height = 120;

    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display";
        Window::Settings settings;
        settings.width = width;
        settings.height = height;
        settings.hidden = true;
        settings.vSync = false;
        try {
            window_.emplace(settings);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
        EngineOptions options;
        options.headless = false;
        engine_.emplace(std::move(options));
        Screen::Set(width, height, 96.0f);
        RenderSystem::Current()->UseBackend(std::make_unique<GlRenderBackend>(GlRenderBackend::Output::Offscreen));
    }

    void TearDown() override {
        engine_.reset();
        window_.reset();
    }

    // A sky, an ambient light and a sun from above and to the side, as the shipped scenes have.
    static void AddDaylight() {
        auto sky = std::make_shared<Material>(Material::Shader::Sky);
        sky->SetColor("_StartColor", {0.99f, 0.86f, 0.78f, 1.0f});
        sky->SetColor("_EndColor", {0.6f, 0.76f, 0.96f, 1.0f});
        RenderSettings::SetSkybox(sky);
        RenderSettings::SetAmbientLight({0.5f, 0.52f, 0.6f, 1.0f});
        GameObject& sun = GameObject::Create("Sun");
        sun.transform().SetRotation(Quaternion::LookRotation(Vector3(-0.5f, -1.0f, 0.25f)));
        sun.AddComponent<Light>().intensity = 0.75f;
    }

    static std::shared_ptr<Material> Coloured(Color color, Material::Shader shader = Material::Shader::Lit) {
        auto material = std::make_shared<Material>(shader);
        material->SetColor("_Color", color);
        return material;
    }

    static MeshRenderer& AddBlock(Vector3 position, std::shared_ptr<Material> material) {
        GameObject& block = GameObject::Create("Block");
        block.transform().SetPosition(position);
        auto& renderer = block.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // A main camera `distance` away from `target`, looking at it along `forward`.
    static Camera& AddCamera(Vector3 target, Vector3 forward, float distance, float orthographicSize = 0.0f) {
        GameObject& object = GameObject::Create("Camera");
        object.SetTag("MainCamera");
        Quaternion rotation = Quaternion::LookRotation(forward);
        object.transform().SetPositionAndRotation(target - forward.normalized() * distance, rotation);
        auto& camera = object.AddComponent<Camera>();
        camera.orthographic = orthographicSize > 0.0f;
        camera.orthographicSize = orthographicSize;
        return camera;
    }

    // Steps the engine and reads back the last frame.
    PixelBuffer Draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(1.0 / 60.0);
        return RenderSystem::Current()->backend().ReadPixels();
    }

    // Rows from the top.
    static Rgb At(const PixelBuffer& picture, int x, int y) {
        const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
        return {p[0], p[1], p[2]};
    }

    std::optional<Window> window_;
    std::optional<Engine> engine_;
};

}  // namespace jorvel::test
