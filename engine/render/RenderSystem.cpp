/*
 * Each frame starts from the main camera: BuildFrame opens the builder with its view, fills in the
 * size and scene settings, lets the enabled renderers add their draws and finishes the frame,
 * which Render passes to the backend. Components register themselves in plain pointer lists that
 * own nothing, so each must be removed before it is destroyed. Sky and ambient light are kept per
 * scene until that scene unloads.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PngWriter.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace jorvel {

namespace {

// The comma expression turns the registration into an initialiser, so it runs during static
// initialisation.
const bool factoryRegistered =
    (Engine::RegisterSystemFactory([](Engine& engine) { engine.AddSystem(std::make_unique<RenderSystem>()); }), true);

RenderFrame::View ViewOf(const Camera& camera) {
    RenderFrame::View view;
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.position = camera.transform().position();
    view.forward = camera.transform().forward();
    view.orthographic = camera.orthographic;
    view.nearPlane = camera.nearClipPlane;
    return view;
}

}  // namespace

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()), builder_(meshes_) {}

// Defined here because the header only forward-declares RenderBackend, and unique_ptr needs the
// complete type to delete it.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() { return Engine::Exists() ? Engine::Current().FindSystem<RenderSystem>() : nullptr; }

// Destroys the previous backend. The new one must not be null: Render, stats and SaveScreenshot
// use it unchecked.
void RenderSystem::UseBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

const RenderFrame& RenderSystem::BuildFrame() {
    Camera* camera = Camera::main();
    builder_.Begin(camera ? ViewOf(*camera) : RenderFrame::View());
    RenderFrame& frame = builder_.frame();
    frame.width = Screen::width();
    frame.height = Screen::height();
    GatherSettings(frame, camera);
    // Without a camera nothing is drawn, yet the frame is still finished, with a black background.
    if (camera)
        for (Renderer* renderer : renderers_) renderer->Draw(builder_);
    return builder_.Finish();
}

// Begin keeps the previous frame's settings, so what switches a feature off is written every time;
// sky colours and light direction may stay stale while drawSky is false or the intensity is 0.
void RenderSystem::GatherSettings(RenderFrame& frame, const Camera* camera) {
    const RenderSettings::Values& settings = SettingsOf(SceneManager::GetActiveScene());
    frame.background = camera ? camera->backgroundColor : Color::black();
    frame.drawSky = camera && settings.skybox && settings.skybox->shader() == Material::Shader::Sky;
    if (frame.drawSky) {
        frame.skyBottom = settings.skybox->GetColor("_StartColor");
        frame.skyTop = settings.skybox->GetColor("_EndColor");
    }
    frame.ambient = settings.ambientLight;

    // Removal keeps the order, so when the first light is disabled the next oldest takes over.
    const Light* light = lights_.empty() ? nullptr : lights_.front();
    frame.lightIntensity = light ? light->intensity : 0.0f;
    if (light) {
        frame.lightColor = light->color;
        frame.lightDirection = light->transform().forward();
    }

    const PostProcessVolume* volume = volumes_.empty() ? nullptr : volumes_.front();
    frame.colorAdjustments = volume ? volume->colorAdjustments : ColorAdjustments();
    frame.lensDistortion = volume ? volume->lensDistortion : LensDistortion();
}

void RenderSystem::Render() {
    if (buildsFrames) backend_->Render(BuildFrame(), meshes_);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    PixelBuffer image = backend_->ReadPixels();
    if (image.empty()) {
        Log::Error("No picture to save as " + path + ": nothing has been drawn (headless runs draw nothing)");
        return false;
    }
    if (!PngWriter::Write(path, image)) {
        Log::Error("Could not write the screenshot " + path);
        return false;
    }
    return true;
}

RenderStats RenderSystem::stats() const { return backend_->stats(); }

// Settings are keyed by address, so a later scene allocated at the same place must not find the
// old entry.
void RenderSystem::SceneUnloading(Scene& scene) { settings_.erase(&scene); }

void RenderSystem::Remove(Renderer& renderer) {
    // Unloading disables the newest renderers first: search from the back.
    auto it = std::find(renderers_.rbegin(), renderers_.rend(), &renderer);
    // A reverse iterator's base() lies one element further on: for a match at index 3, it.base()
    // is index 4 and next(it).base() is index 3, the one to erase.
    if (it != renderers_.rend()) renderers_.erase(std::next(it).base());
}
void RenderSystem::Remove(Camera& camera) { std::erase(cameras_, &camera); }
void RenderSystem::Remove(Light& light) { std::erase(lights_, &light); }
void RenderSystem::Remove(PostProcessVolume& volume) { std::erase(volumes_, &volume); }

}  // namespace jorvel
