/*
 * Turns a gathered frame into GL draw calls. Render uploads first (meshes when the library
 * changed, the uniform block, instances, streams), then draws the sky or clears, opaque things,
 * blended things with depth writes off, and silhouettes; the overlay and an optional lens pass
 * follow. Batches and streams are found again by their position in the uploaded lists, so upload
 * order and draw indices must agree. The draw methods pass GL state on to each other, which makes
 * their order in DrawScene matter.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/gl/GlInstanceBuffer.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlStreamBuffer.h"

namespace jorvel {

namespace {

using Sources = GlShaderSources;

// The shared declarations come before the body that uses them; Compile puts the version line ahead
// of it all.
std::string WithFrame(const char* body) { return std::string(Sources::frameBlock) + Sources::displayFunctions + body; }

constexpr int skyBands = 24;
constexpr int instanceTextureUnit = 0;
constexpr int lensTextureUnit = 1;

// The uniform block `Frame` in std140 layout.
struct FrameBlock {
    // One mat4 and nine vec4s need no padding in std140, so the 208 bytes are copied as they
    // stand. New members should keep to multiples of four floats, and their order must match the
    // shader's block.
    float viewProjection[16];
    float toLight[4];
    float lightColor[4];
    float ambient[4];
    float cameraPosition[4];
    float cameraForward[4];
    float colorFilter[4];
    float grade[4];
    float skyBottom[4];
    float skyTop[4];
};

void Put(float (&out)[4], Vector3 v, float w = 0.0f) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    out[3] = w;
}

void Put(float (&out)[4], Color c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

}  // namespace

// The programs with the locations of the uniforms set per draw.
struct GlRenderBackend::Programs {
    GlProgram mesh{"mesh", WithFrame(Sources::meshVertex), Sources::meshFragment};
    int meshFirstInstance = mesh.Location("uFirstInstance");
    int meshVerticesPerCopy = mesh.Location("uVerticesPerCopy");
    int meshLit = mesh.Location("uLit");
    GlProgram stream{"stream", WithFrame(Sources::streamVertex), Sources::streamFragment};
    int streamStyle = stream.Location("uStyle");
    GlProgram sky{"sky", WithFrame(Sources::skyVertex), Sources::skyFragment};
    int skyBands = sky.Location("uBands");

    // Compiled when a camera first looks through a lens: most scenes never do, and each program
    // costs a software driver its compiled code for good.
    struct LensProgram {
        // Members are initialised before this body runs, so the program is already linked. The
        // sampler's unit never changes and is set just once.
        LensProgram() {
            program.Use();
            GlProgram::Set(program.Location("uSource"), lensTextureUnit);
        }
        GlProgram program{"lens distortion", Sources::fullScreenVertex, Sources::lensFragment};
        int intensity = program.Location("uIntensity");
        int axes = program.Location("uAxes");
        int center = program.Location("uCenter");
        int scale = program.Location("uScale");
        int aspect = program.Location("uAspect");
    };
    std::optional<LensProgram> lens;

    const LensProgram& Lens() {
        // A compile failure throws from the first frame that uses a lens, not from the
        // constructor, and leaves the optional empty, so the next such frame tries again.
        if (!lens) lens.emplace();
        return *lens;
    }
};

GlRenderBackend::GlRenderBackend(Output output)
    : output_(output),
      programs_(std::make_unique<Programs>()),
      instances_(std::make_unique<GlInstanceBuffer>()),
      streams_(std::make_unique<GlStreamBuffer>()),
      lensSource_(std::make_unique<GlRenderTarget>()) {
    // Stays null for a window; the other methods test this pointer to tell the two outputs apart.
    if (output_ == Output::Offscreen) offscreen_ = std::make_unique<GlRenderTarget>();
    glGenBuffers(1, &frameBlock_);
    glGenVertexArrays(1, &emptyVertexArray_);
    // Uniform values stay with their program, so those that never change are set here once, each
    // with its program in use.
    programs_->mesh.Use();
    GlProgram::Set(programs_->mesh.Location("uInstances"), instanceTextureUnit);
    programs_->sky.Use();
    GlProgram::Set(programs_->skyBands, skyBands);
}

GlRenderBackend::~GlRenderBackend() {
    // Runs before the members holding meshes, buffers and programs are destroyed, so the context
    // must stay current until the whole object is gone.
    if (lastFrame_) glDeleteSync(static_cast<GLsync>(lastFrame_));
    glDeleteBuffers(1, &frameBlock_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

void GlRenderBackend::Render(const RenderFrame& frame, const MeshLibrary& meshes) {
    stats_ = {};
    width_ = frame.width;
    height_ = frame.height;
    // An empty picture draws nothing and leaves the statistics at zero. A finished frame still
    // waiting to be shown keeps waiting.
    if (width_ <= 0 || height_ <= 0) return;
    // Must come before any drawing, which would overwrite the finished picture in the back buffer.
    if (present_ && framePending_) present_();
    UploadMeshes(meshes);
    UploadFrameBlock(frame);
    // This order fixes the batch numbers DrawScene and DrawSilhouettes pass on: with 5 opaque and
    // 2 transparent batches, transparent ones start at 5 and silhouettes at 7.
    instances_->Upload({&frame.opaque, &frame.transparent, &frame.silhouettes});
    instances_->Bind(instanceTextureUnit);
    streams_->Upload(frame.streams);

    // A lens of zero intensity skips the extra pass, and the scene goes straight to the output.
    bool throughLens = frame.lensDistortion.active && frame.lensDistortion.intensity != 0.0f;
    BindSceneTarget(throughLens);
    DrawScene(frame);
    if (overlay_) overlay_(frame.camera.projection * frame.camera.view, width_, height_);
    if (throughLens) DrawLens(frame);
    if (offscreen_) WaitForLastFrame();
    if (present_) {
        // Hands the frame to the rasteriser now; it is shown at the start of the next one.
        glFlush();
        framePending_ = true;
    }
    if (!checkedForErrors_) ReportErrors();
}

// Nothing swaps an offscreen picture, and a swap is what makes a driver wait for its frames:
// without a wait it queues frame after frame, each holding its orphaned buffers. One frame may
// be drawn while the next is built, as with a window.
void GlRenderBackend::WaitForLastFrame() {
    if (lastFrame_) {
        // The timeout is in nanoseconds, so this waits one second at most and then carries on
        // whatever the result.
        glClientWaitSync(static_cast<GLsync>(lastFrame_), GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64{1000000000});
        glDeleteSync(static_cast<GLsync>(lastFrame_));
    }
    lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sends the new fence to the driver along with the frame's commands, so that it can signal
    // while the next frame is being built.
    glFlush();
}

// Once, after the first frame: a driver that refuses something says so here rather than by a
// black window.
void GlRenderBackend::ReportErrors() {
    checkedForErrors_ = true;
    // Each call takes one recorded error, so the loop runs until none is left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04x", error);
        Log::Error(std::string("OpenGL reported error ") + code + " while drawing the first frame");
    }
}

void GlRenderBackend::UploadMeshes(const MeshLibrary& meshes) {
    // The revision starts at -1 here, so a library at any other revision is uploaded on the first
    // frame. Later a change rebuilds every mesh, not just the changed ones.
    if (meshRevision_ == meshes.revision()) return;
    meshes_.clear();
    // Pushed in id order, so a batch's mesh number is an index into this list.
    for (int id = 0; id < meshes.count(); ++id) meshes_.push_back(std::make_unique<GlMesh>(meshes.Get(id)));
    meshRevision_ = meshes.revision();
}

void GlRenderBackend::UploadFrameBlock(const RenderFrame& frame) {
    FrameBlock block{};
    Matrix4x4 viewProjection = frame.camera.projection * frame.camera.view;
    std::copy(std::begin(viewProjection.m), std::end(viewProjection.m), block.viewProjection);
    // The shaders get the direction from a surface towards the light, the reverse of the way the
    // light travels.
    Put(block.toLight, (-frame.lightDirection).normalized());
    Put(block.lightColor, frame.lightColor * frame.lightIntensity);
    Put(block.ambient, frame.ambient);
    Put(block.cameraPosition, frame.camera.position);
    Put(block.cameraForward, frame.camera.forward, frame.camera.orthographic ? 1.0f : 0.0f);

    const ColorAdjustments& grade = frame.colorAdjustments;
    if (grade.active) {
        // Exposure counts in stops: +1 doubles the colour filter, -1 halves it.
        Put(block.colorFilter, grade.colorFilter * std::exp2(grade.postExposure));
        float hue = grade.hueShift * Mathf::Deg2Rad;
        // Percentages become factors around 1: a contrast of 20 gives 1.2, and -100 gives 0.
        block.grade[0] = 1.0f + grade.contrast / 100.0f;
        block.grade[1] = 1.0f + grade.saturation / 100.0f;
        block.grade[2] = std::cos(hue);
        block.grade[3] = std::sin(hue);
    } else {
        Put(block.colorFilter, Color::white());
        // Neutral grading: factors of 1 and a hue turn of zero, whose cosine is 1. The sine,
        // grade[3], is already 0 from the block's initialisation.
        block.grade[0] = block.grade[1] = block.grade[2] = 1.0f;
    }
    Put(block.skyBottom, frame.skyBottom);
    Put(block.skyTop, frame.skyTop);

    glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::frameBinding, frameBlock_);
}

void GlRenderBackend::BindSceneTarget(bool throughLens) {
    GlRenderTarget* target = throughLens ? lensSource_.get() : offscreen_.get();
    if (target == nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        return;
    }
    target->Resize(width_, height_);
    target->Bind();
}

void GlRenderBackend::DrawScene(const RenderFrame& frame) {
    // Meshes wind so that cross(b - a, c - a) points outward, which is clockwise on screen.
    glFrontFace(GL_CW);
    // glClear leaves the depth buffer untouched while depth writes are off, so they are switched
    // on before either clear below.
    glDepthMask(GL_TRUE);
    if (frame.drawSky) {
        // The sky covers every pixel, so it stands in for clearing the colour. Drawn first
        // without a depth test, software GL fills it on its fast path for plain shaders: that
        // costs less than shading only the pixels left uncovered at the end with one.
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawSky();
    } else {
        glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // DrawSky turns the depth test off, so it has to be enabled after it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);

    DrawBatches(frame.opaque, 0);
    DrawStreams(frame, StreamPass::Opaque);

    // From here on surfaces are tested against the opaque depth but leave it unchanged, so blended
    // ones do not hide each other and the silhouettes still compare with opaque things alone.
    glDepthMask(GL_FALSE);
    DrawStreams(frame, StreamPass::OnSurfaces);
    // A translucent surface where an opaque one lies (a soft block's shell round a cube in
    // it) gives way to it instead of fighting it for the depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    DrawBatches(frame.transparent, frame.opaque.size());
    glDisable(GL_POLYGON_OFFSET_FILL);
    DrawStreams(frame, StreamPass::Transparent);
    DrawSilhouettes(frame);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void GlRenderBackend::DrawBatches(const std::vector<RenderFrame::Batch>& batches, std::size_t firstBatchIndex) {
    const Programs& programs = *programs_;
    programs.mesh.Use();
    // Empty at first, so the first batch drawn always sets the uniform; after that only a change
    // does.
    std::optional<RenderFrame::Shading> shading;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const RenderFrame::Batch& batch = batches[i];
        // A skipped batch still counts in i, which keeps FirstInstance in step with the upload.
        if (batch.instances.empty() || batch.mesh < 0 || batch.mesh >= static_cast<int>(meshes_.size())) continue;
        if (batch.shading != shading) {
            GlProgram::Set(programs.meshLit, batch.shading == RenderFrame::Shading::Lit ? 1 : 0);
            shading = batch.shading;
        }
        GlMesh& mesh = *meshes_[static_cast<std::size_t>(batch.mesh)];
        if (mesh.cullBackFaces())
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        SetBlend(batch.blend);
        GlProgram::Set(programs.meshFirstInstance, instances_->FirstInstance(firstBatchIndex + i));
        GlProgram::Set(programs.meshVerticesPerCopy, mesh.vertexCount());
        auto count = static_cast<int>(batch.instances.size());
        // Masks count only when there is one per instance; otherwise, as with an empty list, whole
        // meshes are drawn.
        if (batch.visibleParts.size() == batch.instances.size()) {
            stats_.triangles += mesh.DrawParts(batch.visibleParts);
        } else {
            mesh.Draw(count);
            stats_.triangles += static_cast<long long>(mesh.triangleCount()) * count;
        }
        ++stats_.sceneDrawCalls;
        stats_.instances += count;
    }
}

void GlRenderBackend::DrawSilhouettes(const RenderFrame& frame) {
    if (frame.silhouettes.empty()) return;
    // With depth writes off the two passes below split the silhouette between them: a fragment
    // passes exactly one of the tests and is blended once per surface.
    const std::size_t first = frame.opaque.size() + frame.transparent.size();
    // Where something nearer hid it from the opaque pass...
    glDepthFunc(GL_GREATER);
    DrawBatches(frame.silhouettes, first);
    // ...and where it is in sight, through what was blended over it since.
    glDepthFunc(GL_LEQUAL);
    DrawBatches(frame.silhouettes, first);
}

void GlRenderBackend::DrawStreams(const RenderFrame& frame, StreamPass pass) {
    bool programInUse = false;
    glDisable(GL_CULL_FACE);
    for (std::size_t i = 0; i < frame.streams.size(); ++i) {
        const RenderFrame::Stream& stream = frame.streams[i];
        // Blend decides before onSurfaces, so an opaque stream goes to the opaque pass even with
        // onSurfaces set. Each stream belongs to one pass, and DrawScene's three calls draw it
        // once.
        StreamPass its = stream.blend == RenderFrame::Blend::Opaque ? StreamPass::Opaque
                         : stream.onSurfaces                         ? StreamPass::OnSurfaces
                                                                     : StreamPass::Transparent;
        if (stream.vertices.empty() || its != pass) continue;
        if (!programInUse) {
            programs_->stream.Use();
            programInUse = true;
        }
        GlProgram::Set(programs_->streamStyle, static_cast<int>(stream.style));
        SetBlend(stream.blend);
        streams_->Draw(i);
        ++stats_.sceneDrawCalls;
        stats_.triangles += static_cast<long long>(stream.vertices.size() / 3);
    }
}

void GlRenderBackend::DrawSky() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(RenderFrame::Blend::Opaque);
    programs_->sky.Use();
    // The core profile refuses to draw without a vertex array, even when no attributes are read.
    glBindVertexArray(emptyVertexArray_);
    // Two vertices per band edge: 24 bands have 25 edges, so 50 vertices make a strip of 48
    // triangles.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (skyBands + 1));
    ++stats_.sceneDrawCalls;
}

void GlRenderBackend::DrawLens(const RenderFrame& frame) {
    // The scene and overlay are in lensSource_ by now, so the real output is bound only here. The
    // pass cannot read and write the same texture.
    if (offscreen_) {
        offscreen_->Resize(width_, height_);
        offscreen_->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
    }
    glDisable(GL_DEPTH_TEST);
    SetBlend(RenderFrame::Blend::Opaque);
    const LensDistortion& lens = frame.lensDistortion;
    const Programs::LensProgram& program = programs_->Lens();
    program.program.Use();
    glActiveTexture(GL_TEXTURE0 + lensTextureUnit);
    glBindTexture(GL_TEXTURE_2D, lensSource_->texture());
    GlProgram::Set(program.intensity, Mathf::Clamp(lens.intensity, -1.0f, 1.0f));
    GlProgram::Set(program.axes, Vector2(Mathf::Clamp01(lens.xMultiplier), Mathf::Clamp01(lens.yMultiplier)));
    GlProgram::Set(program.center, lens.center);
    // Keeps the scale above zero: 0 or a negative value becomes 0.01.
    GlProgram::Set(program.scale, Mathf::Max(lens.scale, 0.01f));
    GlProgram::Set(program.aspect, static_cast<float>(width_) / static_cast<float>(height_));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.effectDrawCalls;
}

void GlRenderBackend::SetBlend(RenderFrame::Blend blend) {
    switch (blend) {
        case RenderFrame::Blend::Opaque:
            glDisable(GL_BLEND);
            break;
        case RenderFrame::Blend::Alpha:
            glEnable(GL_BLEND);
            // Alpha gets its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where
            // the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case RenderFrame::Blend::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
    }
}

// Returns the last rendered picture, or an empty one if there was none or its size was zero. For a
// window it must be called before the buffers are swapped, as it reads the back buffer.
PixelBuffer GlRenderBackend::ReadPixels() {
    PixelBuffer image;
    if (width_ <= 0 || height_ <= 0) return image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    if (offscreen_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen_->framebuffer());
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads rows from the bottom; pictures store them from the top.
    const auto rowBytes = static_cast<std::ptrdiff_t>(width_) * 4;
    // Swaps rows from both ends towards the middle: with 5 rows, 0 and 4, then 1 and 3, while row
    // 2 stays.
    for (int row = 0; row < height_ / 2; ++row) {
        auto top = image.rgba.begin() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, image.rgba.begin() + (height_ - 1 - row) * rowBytes);
    }
    // Blending leaves varying alpha in the target, so each fourth byte is set to opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace jorvel
