/*
 * Lights the world from two shadow maps and draws it in an order that its depth tests and blending
 * depend on. Draw sets the uniforms, then draws the solid and ground passes, which fill the depth
 * buffer. DrawShowingThrough compares its figure with that depth, once for the hidden pixels and
 * once for the visible ones, and see-through geometry is blended last. Both programs begin with
 * WorldGeometry's VERTEX_INPUTS, so they read the same attributes and slots.
 */
#include "engine/render/gl/WorldPass.h"

#include "engine/render/frame/View.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/WorldGeometry.h"

namespace sh {

namespace {

// Unit 0 is WorldGeometry's SLOTS_UNIT and must stay free for the slots.
constexpr int SUN_UNIT = 1;
constexpr int CONTACT_UNIT = 2;

// Light is worked out on the colours as they are shown, and adds up to 1 on a sunlit top face, so that the palette
// is what the player sees. All that can be done per vertex is: a phone has many more pixels than vertices.
constexpr const char* VERTEX = R"(
const vec3 SUN = vec3(0.385, 0.315, 0.185);
const vec3 SKY = vec3(0.655, 0.715, 0.835);
const vec3 BOUNCE = vec3(0.62, 0.60, 0.62);
const float FRONT_FILL = 0.11;
const float SHADOW_OFFSET = 0.016;
const float CONTACT_OFFSET = 0.04;
const float FLOOR_LEVEL = 0.02;

uniform mat4 viewProjection, sunProjection, contactProjection;
uniform vec3 eye, toSun;
out mediump vec4 skyLit;
out mediump vec3 sunLit;
out vec4 sunPlace;
out vec4 contact;

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec4 paint = color * SlotTexel(3);
    float lit = 1.0 - shading.w;

    vec3 toEye = normalize(eye - world);
    float facing = dot(normal, toSun);
    float sun = clamp(facing * 1.02 + 0.06, 0.0, 1.0) * smoothstep(0.0, 0.25, facing);
    float sheen = pow(max(dot(normal, normalize(toSun + toEye)), 0.0), 14.0) * (1.0 - normal.y * normal.y);
    float rim = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 3.0) * (1.0 - normal.y * normal.y);
    vec3 sky = mix(BOUNCE, SKY, normal.y * 0.5 + 0.5) + FRONT_FILL * max(-normal.z, 0.0);
    // A colour's strongest parts fade least in the shade, so yellow turns to amber there and not to olive.
    vec3 vivid = (paint.rgb - min(paint.r, min(paint.g, paint.b))) * 0.4;
    sky = mix(sky, vec3(1.0), vivid);
    skyLit = vec4(mix(paint.rgb, paint.rgb * sky + rim * 0.09 * SKY, lit), paint.a);
    sunLit = (paint.rgb * (1.0 - vivid) * SUN * sun + sheen * 0.2) * lit;

    gl_Position = viewProjection * vec4(world, 1.0);
    sunPlace = vec4((sunProjection * vec4(world + normal * SHADOW_OFFSET, 1.0)).xyz * 0.5 + 0.5, gl_Position.w);
    // A top face is darkened only on the floor itself, or a low thing would lie in its own shade.
    contact.xy = (contactProjection * vec4(world + normal * CONTACT_OFFSET, 1.0)).xy * 0.5 + 0.5;
    contact.z = (world.y - FLOOR_LEVEL) / mix(0.2, 0.02, max(normal.y, 0.0));
    contact.w = lit;
})";

// Sunlight places its reads between texels, so that linear filtering splits each over two. With t
// at 0, the four texels along an axis weigh 0.25, 0.5, 0.25 and 0, which add up to 1. Within fades
// both maps out over the last sixtieth at their edges, and beyond them a point counts as sunlit
// and uncovered. Contact shade ends where contact.z reaches 1, and a fully glowing point takes
// none, as its contact.w is 0. The haze goes by sunPlace.w, the clip-space w, and reaches the
// plain background at haze.y.
constexpr const char* FRAGMENT = R"(
const vec3 CONTACT_SHADE = vec3(0.50, 0.47, 0.38);

uniform highp sampler2DShadow sunMap;
uniform mediump sampler2D contactMap;
uniform float sunTexel;
uniform vec2 haze;
uniform mediump vec3 background;
in mediump vec4 skyLit;
in mediump vec3 sunLit;
in vec4 sunPlace;
in vec4 contact;
out mediump vec4 result;

// A bell over four by four texels, in four reads that the hardware's own filtering weighs. It shows no steps.
float Sunlight() {
    vec2 texel = sunPlace.xy / sunTexel - 0.5;
    vec2 cell = floor(texel), t = texel - cell;
    vec2 low = 0.75 - 0.5 * t, high = 1.0 - low;
    vec2 a = (cell - 0.5 + (0.5 - 0.25 * t) / low) * sunTexel;
    vec2 b = (cell + 1.5 + 0.25 * t / high) * sunTexel;
    return low.y * (low.x * texture(sunMap, vec3(a, sunPlace.z)) + high.x * texture(sunMap, vec3(b.x, a.y, sunPlace.z))) +
           high.y * (low.x * texture(sunMap, vec3(a.x, b.y, sunPlace.z)) + high.x * texture(sunMap, vec3(b, sunPlace.z)));
}

float Within(vec2 place) {
    vec2 edge = min(place, 1.0 - place);
    return clamp(min(edge.x, edge.y) * 60.0, 0.0, 1.0);
}

void main() {
    float sun = mix(1.0, Sunlight(), Within(sunPlace.xy));
    float covered = texture(contactMap, contact.xy).r * Within(contact.xy);
    covered *= clamp(1.0 - contact.z, 0.0, 1.0) * contact.w;

    mediump vec3 shown = (skyLit.rgb + sunLit * sun) * (1.0 - CONTACT_SHADE * covered);
    result = vec4(mix(shown, background, smoothstep(haze.x, haze.y, sunPlace.w)), skyLit.a);
})";

// A flat, pale likeness, brighter at its edges. It is drawn a little nearer than it is, so that the floor that he
// stands on does not count as hiding his soles.
constexpr const char* SILHOUETTE_VERTEX = R"(
const float LIFT = 0.06;
const vec3 GLOW = vec3(0.80, 0.90, 1.0);

uniform mat4 viewProjection;
uniform vec3 eye;
out mediump vec4 shown;

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 toEye = normalize(eye - world);
    float rim = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 2.0);
    vec3 paint = (color * SlotTexel(3)).rgb;
    shown = vec4(mix(mix(paint, GLOW, 0.55), vec3(1.0), rim * 0.6), 0.55 + rim * 0.3);
    gl_Position = viewProjection * vec4(world + toEye * LIFT, 1.0);
})";

// The colour is worked out per vertex. Its alpha runs from 0.55 on a face seen head on to 0.85 at
// the rim.
constexpr const char* SILHOUETTE_FRAGMENT = R"(
in mediump vec4 shown;
out mediump vec4 result;

void main() {
    result = shown;
})";

} // namespace

WorldPass::WorldPass()
    : _program(WorldGeometry::VERTEX_INPUTS + VERTEX, FRAGMENT),
      _silhouette(WorldGeometry::VERTEX_INPUTS + SILHOUETTE_VERTEX, SILHOUETTE_FRAGMENT) {}

DrawStats WorldPass::Draw(const WorldGeometry& geometry, const ShadowPass& shadows, const View& view) const {
    // This also leaves _program in use, which the draws below need, as WorldGeometry::Draw picks
    // no program.
    SetUniforms(shadows, view);
    DrawStats stats = geometry.Draw(Pass::Solid);
    stats += geometry.Draw(Pass::Ground);
    // This must follow the two passes above, whose depths decide what is hidden. It puts _program
    // back in use for the see-through pass.
    stats += DrawShowingThrough(geometry, view);

    // See-through faces write no depth, or one could hide another that is drawn after it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The last two factors keep the alpha that the target already has, so only colour is blended.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    stats += geometry.Draw(Pass::SeeThrough);
    glDisable(GL_BLEND);

    // The next frame draws into these.
    gl::BindTexture(SUN_UNIT, 0);
    gl::BindTexture(CONTACT_UNIT, 0);
    return stats;
}

// Draws the same pass twice with opposite depth tests. The stencil must hold 0 beforehand, and is
// left at 1 wherever the silhouette was drawn, so another call needs it cleared first.
DrawStats WorldPass::DrawShowingThrough(const WorldGeometry& geometry, const View& view) const {
    // Where something hides it, its silhouette, blended once a pixel however many of its faces lie there.
    _silhouette.Use();
    _silhouette.Set("viewProjection", view.ViewProjection);
    _silhouette.Set("eye", view.Eye);
    glDepthFunc(GL_GREATER);
    // If the silhouette wrote its farther depth, the lit draw below would pass the depth test
    // there and show the figure through the wall.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_STENCIL_TEST);
    // The first face to pass at a pixel raises the stencil from 0 to 1, and later faces fail
    // there. Without this, three faces of alpha 0.55 would build up to 1 - 0.45 * 0.45 * 0.45, or
    // about 0.91.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    DrawStats stats = geometry.Draw(Pass::ShowsThrough);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    // Both settings go back before the lit draw, which has to write its depth so that the
    // see-through pass can be hidden by the figure.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);

    // Then itself, where nothing does.
    _program.Use();
    // A program keeps its uniforms while another is in use, so those from SetUniforms still hold.
    stats += geometry.Draw(Pass::ShowsThrough);
    return stats;
}

void WorldPass::SetUniforms(const ShadowPass& shadows, const View& view) const {
    gl::BindTexture(SUN_UNIT, shadows.SunMap());
    gl::BindTexture(CONTACT_UNIT, shadows.ContactMap());
    _program.Use();
    // The slots sampler is not set here: GL starts samplers at 0, which equals SLOTS_UNIT. The
    // texture itself is bound by WorldGeometry::Upload, and UiPass binds its sprites to the same
    // unit, so Upload has to run again before the next Draw.
    _program.Set("sunMap", SUN_UNIT);
    _program.Set("contactMap", CONTACT_UNIT);
    // Sunlight divides by this to turn a place between 0 and 1 into texels. One number serves both
    // axes, so the map has to be square.
    _program.Set("sunTexel", 1.0f / View::SHADOW_MAP_SIZE);
    _program.Set("viewProjection", view.ViewProjection);
    _program.Set("sunProjection", view.SunProjection);
    _program.Set("contactProjection", view.ContactProjection);
    _program.Set("eye", view.Eye);
    _program.Set("toSun", View::TO_SUN);
    _program.Set("haze", view.Haze);
    _program.Set("background", Vec3(view.Background.R, view.Background.G, view.Background.B));
}

} // namespace sh
