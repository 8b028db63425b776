#pragma once

#include "engine/render/gl/Gl.h"

namespace sh {

/// The multisampled picture that a frame is drawn into.
class SmoothTarget {
public:
    /// Binds and clears it, at this size in pixels.
    void Begin(glm::ivec2 size, Color background);
    /// Copies it into a window's framebuffer, between dark margins.
    void Present(GLuint framebuffer, int left) const;

private:
    void Resize(glm::ivec2 size);
    void Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, int samples) const;
    void Copy(GLuint from, GLuint to, int left) const;

    glm::ivec2 _size{0};
    gl::Framebuffer _samples;
    gl::Renderbuffer _color;
    gl::Renderbuffer _depth;
    // Samples can only be resolved into the same format and place, which a window does not promise.
    gl::Framebuffer _resolved;
    gl::Renderbuffer _resolvedColor;
};

} // namespace sh
