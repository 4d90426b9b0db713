/*
 * Turns the current engine's UI into OpenGL draw calls. Draw lays the canvases out, has
 * UiDrawListBuilder make vertices and batches of them, uploads the vertices in one go and issues
 * one draw call per batch, canvas by canvas in list order. Bind finds the cached GL texture for a
 * batch's picture and uploads the pixels again when the source's version has changed. frame_
 * counts the lists drawn and dates the cache entries, so that ForgetUnusedTextures can drop idle
 * ones at the end of a draw.
 */
#include "engine/ui/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTextureSource.h"

namespace jorvel {

namespace {

// 3 + 2 + 2 + 4 + 4 floats for position, uv, local, color and params; a new field or padding also
// needs the attribute layout in the constructor changed.
static_assert(sizeof(UiVertex) == 15 * sizeof(float), "UiVertex is uploaded as packed floats");

// The locations must match the attribute calls in the constructor. vParams is flat because it
// holds a mode and angles, which must not be interpolated across a triangle.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aParams;
uniform mat4 uMatrix;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vParams;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vColor = aColor;
    vParams = aParams;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vParams;
uniform sampler2D uTexture;
out vec4 fragColor;
const float TAU = 6.28318530718;
void main() {
    vec4 color = vColor;
    int mode = int(vParams.x + 0.5);
    if (mode == 1) color *= texture(uTexture, vUv);
    else if (mode == 2) color.a *= texture(uTexture, vUv / vec2(textureSize(uTexture, 0))).r;
    if (vParams.y < 1.0) {
        // Pie slice, its straight edges smoothed over about a pixel.
        vec2 p = vLocal - vec2(0.5);
        float turned = mod((atan(p.y, p.x) - vParams.z) * vParams.w, TAU);
        float perPixel = length(p) / max(length(fwidth(vLocal)), 1e-6);
        float inside = min(vParams.y * TAU - turned, turned) * perPixel;
        color.a *= clamp(inside + 0.5, 0.0, 1.0);
    }
    fragColor = color;
}
)";

unsigned int Compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("UI shader does not compile: ") + log);
    }
    return shader;
}

unsigned int Link(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("UI shader does not link: ") + log);
    }
    return program;
}

// The GL state Draw touches, captured so the frame's renderer finds it as it left it.
class SavedState {
public:
    SavedState() {
        blend_ = glIsEnabled(GL_BLEND);
        depthTest_ = glIsEnabled(GL_DEPTH_TEST);
        cullFace_ = glIsEnabled(GL_CULL_FACE);
        scissor_ = glIsEnabled(GL_SCISSOR_TEST);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask_);
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunc_);
        glGetIntegerv(GL_BLEND_SRC_RGB, &srcRgb_);
        glGetIntegerv(GL_BLEND_DST_RGB, &dstRgb_);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &srcAlpha_);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &dstAlpha_);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
        // The 2D binding belongs to the active unit, so unit 0, the one Draw binds on, is selected
        // before reading it. The caller's unit has already been stored by the line above.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
    }
    ~SavedState() {
        Set(GL_BLEND, blend_);
        Set(GL_DEPTH_TEST, depthTest_);
        Set(GL_CULL_FACE, cullFace_);
        Set(GL_SCISSOR_TEST, scissor_);
        glDepthMask(depthMask_);
        glDepthFunc(static_cast<GLenum>(depthFunc_));
        glBlendFuncSeparate(static_cast<GLenum>(srcRgb_), static_cast<GLenum>(dstRgb_), static_cast<GLenum>(srcAlpha_),
                            static_cast<GLenum>(dstAlpha_));
        glUseProgram(static_cast<GLuint>(program_));
        glBindVertexArray(static_cast<GLuint>(vertexArray_));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer_));
        // Must come before the active unit is put back: the saved texture was read from unit 0,
        // which is still active here.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
        glActiveTexture(static_cast<GLenum>(activeTexture_));
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    static void Set(GLenum capability, GLboolean on) { on ? glEnable(capability) : glDisable(capability); }

    GLboolean blend_, depthTest_, cullFace_, scissor_, depthMask_ = GL_TRUE;
    GLint depthFunc_ = 0, srcRgb_ = 0, dstRgb_ = 0, srcAlpha_ = 0, dstAlpha_ = 0;
    GLint program_ = 0, vertexArray_ = 0, arrayBuffer_ = 0, activeTexture_ = 0, texture_ = 0;
    GLint viewport_[4] = {};
};

// Textures not drawn for this many frames are released (a closed menu's sprites, old glyph sizes).
constexpr long long kTextureIdleFrames = 600;

}  // namespace

UiRenderer::UiRenderer() {
    program_ = Link(kVertexShader, kFragmentShader);
    matrixLocation_ = glGetUniformLocation(program_, "uMatrix");
    glUseProgram(program_);
    // A sampler uniform is set on the program in use and stays with it, so Draw need not set it
    // again as long as it binds on unit 0.
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    glUseProgram(0);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the buffer has to
    // be bound before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 2, offsetof(UiVertex, local));
    attribute(3, 4, offsetof(UiVertex, color));
    attribute(4, 4, offsetof(UiVertex, params));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    // Stands in for a missing picture: sampling it multiplies the vertex colour by 1 and leaves it
    // unchanged.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

UiRenderer::~UiRenderer() {
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.name);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void UiRenderer::Draw(const Matrix4x4& viewProjection, int width, int height) {
    UiSystem* ui = UiSystem::Current();
    // ui is null when there is no engine, so testing it first keeps Engine::Current from being
    // asked without one. An early return leaves frame_ alone, so cached textures do not age.
    if (!ui || Engine::Current().headless() || width <= 0 || height <= 0) return;
    // Has to run before Build, which reads the rectangles and transforms that the layout has just
    // placed.
    ui->UpdateLayout();
    Vector2 target(static_cast<float>(width), static_cast<float>(height));
    UiDrawList list = UiDrawListBuilder(viewProjection, target).Build(ui->RootCanvases());
    Draw(list, viewProjection, width, height);
}

void UiRenderer::Draw(const UiDrawList& list, const Matrix4x4& viewProjection, int width, int height) {
    // Counts even when the list is empty, so textures of a closed UI still grow old and are
    // released.
    ++frame_;
    if (!list.vertices.empty()) {
        // Lives to the end of this block, so the caller's state is back before idle textures are
        // deleted.
        SavedState saved;
        glViewport(0, 0, width, height);
        glUseProgram(program_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target gathers coverage: 0.5 drawn over 0.5 gives
        // 0.5 + 0.5 × 0.5 = 0.75, where GL_SRC_ALPHA as the source factor would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A quad may be mirrored by a negative scale or seen from behind in the world, and still
        // has to show.
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_FALSE);
        glActiveTexture(GL_TEXTURE0);

        // Screen-space canvases are laid out on Screen's pixels and stretched onto the target.
        Matrix4x4 screen = Matrix4x4::Orthographic(0.0f, static_cast<float>(std::max(Screen::width(), 1)), 0.0f,
                                                   static_cast<float>(std::max(Screen::height(), 1)), -1.0f, 1.0f);
        for (const UiCanvasDraw& canvas : list.canvases) {
            if (canvas.worldSpace) {
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(GL_LEQUAL);
            } else {
                glDisable(GL_DEPTH_TEST);
            }
            // With a Screen 1920 wide and a target 960 wide, x = 960 is the middle in clip space
            // and lands at pixel 480.
            glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, canvas.worldSpace ? viewProjection.m : screen.m);
            for (int b = canvas.firstBatch; b < canvas.firstBatch + canvas.batchCount; ++b) {
                const UiBatch& batch = list.batches[static_cast<std::size_t>(b)];
                glBindTexture(GL_TEXTURE_2D, Bind(batch.texture));
                glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
            }
        }
    }
    ForgetUnusedTextures();
}

unsigned int UiRenderer::Bind(const UiTextureSource* source) {
    // A batch without pixels still needs a texture bound, since the shader may sample it.
    if (!source || source->pixels.empty()) return whiteTexture_;
    // Keyed by id and not by address, so a new source in the memory of a destroyed one does not
    // get its texture. An id not met before gets an entry with name 0 and size 0 x 0.
    Texture& texture = textures_[source->id];
    // Set before the early return; otherwise a picture that never changes would be dropped while
    // still being drawn.
    texture.lastFrame = frame_;
    if (texture.name != 0 && texture.version == source->version) return texture.name;
    bool fresh = texture.name == 0;
    if (fresh) glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    GLenum format = source->channels == 1 ? GL_RED : GL_RGBA;
    // Rows are packed. With the default alignment of 4, a one-channel row 5 pixels wide would be
    // read as 8 bytes and the picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        // Pictures may be shown much smaller than drawn; glyphs are rasterised at the size they show.
        bool mipmapped = source->channels == 4;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // A glyph page grows as glyphs are added: its texture takes the new size.
    if (texture.width != source->width || texture.height != source->height) {
        // A fresh entry also comes here, as its stored size is still 0 x 0; later changes of the
        // same size reuse the storage below.
        glTexImage2D(GL_TEXTURE_2D, 0, source->channels == 1 ? GL_R8 : GL_RGBA8, source->width, source->height, 0, format,
                     GL_UNSIGNED_BYTE, source->pixels.data());
        texture.width = source->width;
        texture.height = source->height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source->width, source->height, format, GL_UNSIGNED_BYTE,
                        source->pixels.data());
    }
    // The smaller levels are made from level 0, so they need renewing after every upload or a
    // shrunken picture would show its old pixels.
    if (source->channels == 4) glGenerateMipmap(GL_TEXTURE_2D);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    texture.version = source->version;
    return texture.name;
}

void UiRenderer::ForgetUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last drawn in frame 100 is kept through frame 700 and goes in frame 701. If
        // its source is drawn again, Bind makes a new one.
        if (frame_ - it->second.lastFrame > kTextureIdleFrames) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace jorvel
