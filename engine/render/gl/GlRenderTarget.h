#pragma once

namespace jorvel {

// A framebuffer with an 8-bit RGBA colour texture and a depth buffer.
class GlRenderTarget {
public:
    GlRenderTarget();
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Reallocates only when the size changes.
    void Resize(int width, int height);
    // Binds the framebuffer and sets the viewport to cover it.
    void Bind() const;

    unsigned int texture() const { return texture_; }
    unsigned int framebuffer() const { return framebuffer_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned int framebuffer_ = 0;
    unsigned int texture_ = 0;
    unsigned int depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace jorvel
