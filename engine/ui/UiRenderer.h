#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/math/Matrix4x4.h"

namespace jorvel {

struct UiDrawList;
struct UiTextureSource;

// Draws the current Engine's canvases with OpenGL 3.3 core. Make it, draw with it and destroy it
// while the GL context is current; headless engines never make one.
class UiRenderer {
public:
    UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    // Lays the canvases out and draws them into the bound framebuffer of width x height pixels:
    // world-space canvases with `viewProjection`, tested against the depth buffer but not writing
    // it, then screen-space canvases (laid out on Screen's size) over everything. Call after the
    // 3D pass. GL state that it changes is put back.
    void Draw(const Matrix4x4& viewProjection, int width, int height);
    // Draws a prepared list, for tools that build their own.
    void Draw(const UiDrawList& list, const Matrix4x4& viewProjection, int width, int height);

private:
    struct Texture {
        unsigned int name = 0;
        int version = -1;
        int width = 0, height = 0;
        long long lastFrame = 0;
    };

    unsigned int Bind(const UiTextureSource* source);
    void ForgetUnusedTextures();

    unsigned int program_ = 0;
    int matrixLocation_ = -1;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int whiteTexture_ = 0;
    std::unordered_map<std::uint64_t, Texture> textures_;
    long long frame_ = 0;
};

}  // namespace jorvel
