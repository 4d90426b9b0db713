#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace jorvel {

class GlInstanceBuffer;
class GlMesh;
class GlProgram;
class GlRenderTarget;
class GlStreamBuffer;

// Draws frames with OpenGL 3.3 core on the current context, straight into the window or an
// offscreen picture, in one pass: grading and tone mapping happen in the scene's own shaders.
// Only an active lens distortion adds a full-screen pass. Built for software GL, where every
// pass and every pixel costs.
class GlRenderBackend final : public RenderBackend {
public:
    enum class Output { Window, Offscreen };
    // Draws over the scene into the bound framebuffer of width x height pixels, whose depth
    // buffer holds the scene's depth (the user interface). Runs before the lens distortion.
    using Overlay = std::function<void(const Matrix4x4& viewProjection, int width, int height)>;
    // Shows the window's finished picture (swaps its buffers).
    using Presenter = std::function<void()>;

    explicit GlRenderBackend(Output output);
    ~GlRenderBackend() override;

    void SetOverlay(Overlay overlay) { overlay_ = std::move(overlay); }
    // The window's frames are then shown one frame late, when the next one has been gathered and
    // is about to be drawn: a software driver rasterises a frame while the game prepares the
    // next, instead of making the swap wait for all of it. Without a presenter the caller swaps.
    void SetPresenter(Presenter present) { present_ = std::move(present); }

    void Render(const RenderFrame& frame, const MeshLibrary& meshes) override;
    PixelBuffer ReadPixels() override;
    RenderStats stats() const override { return stats_; }

private:
    struct Programs;
    enum class StreamPass { Opaque, OnSurfaces, Transparent };

    void UploadMeshes(const MeshLibrary& meshes);
    void UploadFrameBlock(const RenderFrame& frame);
    // Binds the framebuffer the scene goes to: the output, or the lens pass's source.
    void BindSceneTarget(bool throughLens);
    void DrawScene(const RenderFrame& frame);
    void DrawBatches(const std::vector<RenderFrame::Batch>& batches, std::size_t firstBatchIndex);
    void DrawStreams(const RenderFrame& frame, StreamPass pass);
    void DrawSilhouettes(const RenderFrame& frame);
    void DrawSky();
    void DrawLens(const RenderFrame& frame);
    void SetBlend(RenderFrame::Blend blend);
    void WaitForLastFrame();
    void ReportErrors();

    Output output_;
    Overlay overlay_;
    Presenter present_;
    bool framePending_ = false;
    std::unique_ptr<Programs> programs_;
    std::unique_ptr<GlInstanceBuffer> instances_;
    std::unique_ptr<GlStreamBuffer> streams_;
    std::unique_ptr<GlRenderTarget> offscreen_;
    std::unique_ptr<GlRenderTarget> lensSource_;
    std::vector<std::unique_ptr<GlMesh>> meshes_;
    int meshRevision_ = -1;
    unsigned int frameBlock_ = 0;
    unsigned int emptyVertexArray_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool checkedForErrors_ = false;
    // The fence after the last offscreen frame's commands.
    void* lastFrame_ = nullptr;
    RenderStats stats_;
};

}  // namespace jorvel
