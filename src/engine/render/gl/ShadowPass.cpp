/*
 * Renders the shadow casters into a depth map seen from the sun and a contact map seen from below
 * the floor, then blurs the contact map in two steps. Each step binds and clears its own target,
 * and restores the culling and blending it changed. The framebuffer and viewport are not restored,
 * so whoever draws next must bind its own.
 */
#include "engine/render/gl/ShadowPass.h"

#include "engine/render/frame/View.h"
#include "engine/render/gl/WorldGeometry.h"

namespace sh {

namespace {

constexpr int BLUR_UNIT = 1;

// WorldPosition comes from WorldGeometry::VERTEX_INPUTS, which the constructor puts in front of
// this source.
constexpr const char* CASTER_VERTEX = R"(
uniform mat4 projection;
out float height;

void main() {
    vec3 world = WorldPosition();
    height = world.y;
    gl_Position = projection * vec4(world, 1.0);
})";

// The depth is written without any help from the shader, and the sun's target has no color.
constexpr const char* DEPTH_FRAGMENT = "void main() {}";

constexpr const char* CONTACT_FRAGMENT = R"(
uniform float contactHeight;
in float height;
out vec4 result;

void main() {
    float nearness = clamp(1.0 - height / contactHeight, 0.0, 1.0);
    result = vec4(nearness * nearness);
})";

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole
// target without a vertex buffer.
constexpr const char* BLUR_VERTEX = R"(
out vec2 place;

void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

// A nine-texel Gaussian in five filtered reads.
constexpr const char* BLUR_FRAGMENT = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 place;
out vec4 result;

float Pair(float texels) {
    return texture(source, place - stride * texels).r + texture(source, place + stride * texels).r;
}

void main() {
    result = vec4(texture(source, place).r * 0.227 + Pair(1.385) * 0.316 + Pair(3.231) * 0.0705);
})";

} // namespace

ShadowPass::Target::Target(GLenum format, GLenum attachment, int size) : Size(size) {
    gl::AllocateTexture(Texture, format, size, size, GL_LINEAR);
    // Reads then return the result of a depth comparison. Without this mode, a depth texture could
    // not be filtered linearly.
    if (attachment == GL_DEPTH_ATTACHMENT)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, Texture, 0);
}

void ShadowPass::Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(0, 0, Size, Size);
    // Zero in the contact map means that nothing is near the floor.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

ShadowPass::ShadowPass()
    : _sun(GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT, View::SHADOW_MAP_SIZE),
      _contact(GL_R8, GL_COLOR_ATTACHMENT0, View::CONTACT_MAP_SIZE),
      _halfBlurred(GL_R8, GL_COLOR_ATTACHMENT0, View::CONTACT_MAP_SIZE),
      _depthProgram(WorldGeometry::VERTEX_INPUTS + CASTER_VERTEX, DEPTH_FRAGMENT),
      _contactProgram(WorldGeometry::VERTEX_INPUTS + CASTER_VERTEX, CONTACT_FRAGMENT),
      _blurProgram(BLUR_VERTEX, BLUR_FRAGMENT) {}

DrawStats ShadowPass::Draw(const WorldGeometry& geometry, const View& view) const {
    DrawStats stats = DrawSun(geometry, view);
    stats += DrawContact(geometry, view);
    // Across into the spare target, then down and back, so that ContactMap holds the finished
    // result. A texture cannot be read while it is drawn to, hence the spare.
    stats += Blur(_contact, _halfBlurred, {1, 0});
    stats += Blur(_halfBlurred, _contact, {0, 1});
    return stats;
}

// Only the faces turned away from the sun are drawn, so no lit face can shadow itself.
DrawStats ShadowPass::DrawSun(const WorldGeometry& geometry, const View& view) const {
    _sun.Bind();
    glCullFace(GL_FRONT);
    _depthProgram.Use();
    _depthProgram.Set("projection", view.SunProjection);
    const DrawStats stats = geometry.Draw(Pass::Shadow);
    glCullFace(GL_BACK);
    return stats;
}

DrawStats ShadowPass::DrawContact(const WorldGeometry& geometry, const View& view) const {
    _contact.Bind();
    glEnable(GL_BLEND);
    // Where casters overlap, the one nearest the floor wins, whatever the order. This target has
    // no depth buffer, so no fragment is rejected before blending.
    glBlendEquation(GL_MAX);
    _contactProgram.Use();
    _contactProgram.Set("projection", view.ContactProjection);
    _contactProgram.Set("contactHeight", View::CONTACT_HEIGHT);
    const DrawStats stats = geometry.Draw(Pass::Shadow);
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    return stats;
}

DrawStats ShadowPass::Blur(const Target& from, const Target& to, Vec2 direction) const {
    gl::BindTexture(BLUR_UNIT, from.Texture);
    to.Bind();
    _blurProgram.Use();
    _blurProgram.Set("source", BLUR_UNIT);
    // One texel along the direction, in texture coordinates: 1/256 for the contact map.
    _blurProgram.Set("stride", direction / float(from.Size));
    // The triangle runs counterclockwise while clockwise faces are the front, so culling would
    // remove it.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    return {1, 1};
}

} // namespace sh
