#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace jorvel {

class Camera;
class Light;
class PostProcessVolume;
class RenderBackend;
class Renderer;
class Scene;

// The engine's drawing: after LateUpdate it gathers the enabled renderers of every loaded
// scene as the main camera sees them, with the active scene's sky and ambient light, the
// first light and the first post-processing volume, and hands the frame to its backend.
// Every engine starts with the headless backend, which draws nothing; a window installs the
// GL one.
class RenderSystem final : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The current engine's; null without an engine.
    static RenderSystem* Current();

    void UseBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    MeshLibrary& meshes() { return meshes_; }

    // Gathers the frame that Render draws, at the Screen's size.
    const RenderFrame& BuildFrame();
    // Writes the picture of the last rendered frame as a PNG; false, after logging, when the
    // backend has no picture (headless) or the file cannot be written.
    bool SaveScreenshot(const std::string& path);
    // What the last frame cost.
    RenderStats stats() const;

    RenderSettings::Values& SettingsOf(const Scene& scene) { return settings_[&scene]; }
    const std::vector<Camera*>& cameras() const { return cameras_; }

    void Render() override;
    void SceneUnloading(Scene& scene) override;

    // Off in runs that never show or save a picture: Render then gathers nothing.
    bool buildsFrames = true;

    // Called by the components as they are enabled and disabled.
    void Add(Renderer& renderer) { renderers_.push_back(&renderer); }
    void Remove(Renderer& renderer);
    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera);
    void Add(Light& light) { lights_.push_back(&light); }
    void Remove(Light& light);
    void Add(PostProcessVolume& volume) { volumes_.push_back(&volume); }
    void Remove(PostProcessVolume& volume);

private:
    void GatherSettings(RenderFrame& frame, const Camera* camera);

    std::unique_ptr<RenderBackend> backend_;
    MeshLibrary meshes_;
    RenderFrameBuilder builder_;
    std::map<const Scene*, RenderSettings::Values> settings_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<PostProcessVolume*> volumes_;
};

}  // namespace jorvel
