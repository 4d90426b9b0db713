/*
 * Wraps a framebuffer that draws into a texture, so that a later pass can sample what was drawn,
 * with a depth buffer beside it. The constructor only makes the GL names; storage and attachments
 * come with the first Resize, which has to run before Bind is of use. Construction, resizing and
 * destruction all call GL, so the context must be current for each.
 */
#include "engine/render/gl/GlRenderTarget.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace jorvel {

GlRenderTarget::GlRenderTarget() {
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &texture_);
    glGenRenderbuffers(1, &depth_);
}

GlRenderTarget::~GlRenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(1, &depth_);
}

void GlRenderTarget::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;

    // Storage is allocated without pixels, so the contents are undefined after a size change until
    // something is drawn.
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // The framebuffer stays bound after a resize, and the viewport is untouched until Bind.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("An offscreen render target is not supported by this GL driver");
}

void GlRenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

}  // namespace jorvel
