#pragma once

#include "engine/render/gl/Gl.h"

namespace sh {

class View;
class WorldGeometry;

/// Draws the casters twice: from the sun, for shadows, and from below the floor, for the darkening where they meet it.
class ShadowPass {
public:
    ShadowPass();

    DrawStats Draw(const WorldGeometry& geometry, const View& view) const;

    GLuint SunMap() const { return _sun.Texture; }
    GLuint ContactMap() const { return _contact.Texture; }

private:
    struct Target {
        Target(GLenum format, GLenum attachment, int size);
        void Bind() const;

        gl::Texture Texture;
        gl::Framebuffer Framebuffer;
        int Size;
    };

    DrawStats DrawSun(const WorldGeometry& geometry, const View& view) const;
    DrawStats DrawContact(const WorldGeometry& geometry, const View& view) const;
    DrawStats Blur(const Target& from, const Target& to, Vec2 direction) const;

    Target _sun;
    Target _contact;
    Target _halfBlurred;
    gl::Program _depthProgram;
    gl::Program _contactProgram;
    gl::Program _blurProgram;
    gl::VertexArray _noVertices;
};

} // namespace sh
