/*
 * Draws a frame into multisampled storage, resolves it into a single-sampled copy of the same
 * size, and blits that copy into the caller's framebuffer. Begin must come before Present, since
 * it sizes the storage and leaves the multisampled framebuffer bound for drawing. Present ends
 * with the caller's framebuffer bound, so later drawing lands there.
 */
#include "engine/render/gl/SmoothTarget.h"

namespace sh {

namespace {

/// Past this many pixels, each is too small for more than two samples to show.
constexpr int DENSE_SCREEN = 2'000'000;
constexpr Color MARGIN{0.07f, 0.09f, 0.16f};

void Clear(Color color) {
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

void SmoothTarget::Begin(glm::ivec2 size, Color background) {
    if (size != _size)
        Resize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    glViewport(0, 0, size.x, size.y);
    Clear(background);
}

void SmoothTarget::Resize(glm::ivec2 size) {
    _size = size;
    // 1920 by 1080 is 2,073,600 pixels and gets two samples; 1280 by 720 is 921,600 and gets four.
    const int samples = size.x * size.y > DENSE_SCREEN ? 2 : 4;
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    Attach(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    // Zero samples gives ordinary storage, which a multisampled blit can resolve into.
    Attach(_resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

void SmoothTarget::Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void SmoothTarget::Present(GLuint framebuffer, int left) const {
    Copy(_samples, _resolved, 0);
    // Spares a tiled graphics chip from writing the samples out to memory.
    const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    // This has to follow the resolve, and relies on Copy having left the samples bound for
    // reading.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, spent);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The clear comes before the blit, or it would wipe the picture.
    if (left > 0)
        Clear(MARGIN);
    Copy(_resolved, framebuffer, left);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void SmoothTarget::Copy(GLuint from, GLuint to, int left) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, left, 0, left + _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace sh
