/*
 * Paints the interface's quads with one shader that serves sprites, text and rounded shapes. The
 * constructor loads both atlases, sets the uniforms that stay fixed and describes the vertex
 * layout. Draw has the UiSystem fill the draw list, then sends its layers in order: two tested
 * against the world's depth, then two that ignore it. The layers refill one vertex buffer in turn
 * and share an index buffer that only grows.
 */
#include "engine/render/gl/UiPass.h"

#include <stb/stb_image.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiSystem.h"

namespace sh {

namespace {

// The locations must match the order of the add calls in DescribeVertices.
constexpr std::string_view VERTEX_SHADER = R"(
uniform mat4 transform;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 shapeIn;
layout(location = 4) in vec3 styleIn;
out vec2 uv;
out vec4 color;
out vec4 shape;
out vec3 style;

void main() {
    uv = uvIn;
    color = colorIn;
    shape = shapeIn;
    style = styleIn;
    gl_Position = transform * vec4(position, 1.0);
}
)";

// style.x picks the kind of quad: below 0.5 a sprite, below 1.5 a glyph, otherwise a shape. A
// shape's uv is measured from its centre, with half its size in shape.xy, its corner radius in
// shape.z, a rim width in shape.w and a dash period in style.y; 0 in either of the last two turns
// it off. For a glyph, style.y is the field value at the outline. Dashes are stretched to fit: a
// square-cornered side of 20 with a period of 3 gets 7, each 2.86 from the next.
constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D sprites;
uniform sampler2D font;
uniform float fieldPerTexel;
in vec2 uv;
in vec4 color;
in vec4 shape;
in vec3 style;
out vec4 result;

float roundedBox(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

// How far along the rim the nearest dash is. Each corner gets a dash, and each side a whole number of them.
float dashes(vec2 point, vec2 halfSize, float radius, float period) {
    vec2 straight = halfSize - radius;
    vec2 beyond = abs(point) - straight;
    bool onSide = beyond.x > beyond.y;
    float across = max(beyond.x, beyond.y), along = min(beyond.x, beyond.y);
    float fromCorner = radius * (0.7854 - atan(max(along, 0.0), max(across, 1e-6))) - min(along, 0.0);
    float side = 2.0 * (radius * 0.7854 + (onSide ? straight.y : straight.x));
    float fitted = side / max(floor(side / period + 0.5), 1.0);
    return (abs(fract(fromCorner / fitted + 0.5) - 0.5) - 0.32) * fitted;
}

float shapeCoverage(vec2 alongX, vec2 alongY) {
    float outside = roundedBox(uv, shape.xy, shape.z);
    if (shape.w > 0.0)
        outside = max(outside, -outside - shape.w);
    if (style.y > 0.0)
        outside = max(outside, dashes(uv, shape.xy, shape.z, style.y));
    float soft = max(0.5 * length(vec4(alongX, alongY)), style.z);
    return 1.0 - smoothstep(-soft, soft, outside);
}

// Four samples keep small print legible where the floor foreshortens it.
float glyphCoverage(vec2 alongX, vec2 alongY) {
    float fieldPerPixel = 0.7 * length(vec4(alongX, alongY)) * float(textureSize(font, 0).x) * fieldPerTexel;
    vec2 a = 0.375 * alongX + 0.125 * alongY, b = 0.125 * alongX - 0.375 * alongY;
    vec4 field = vec4(textureLod(font, uv + a, 0.0).r, textureLod(font, uv - a, 0.0).r,
                      textureLod(font, uv + b, 0.0).r, textureLod(font, uv - b, 0.0).r);
    return dot(clamp((field - style.y) / min(0.4 * fieldPerPixel, 2.0 * style.y) + 0.5, 0.0, 1.0), vec4(0.25));
}

void main() {
    // Derivatives are not defined inside a branch.
    vec2 alongX = dFdx(uv), alongY = dFdy(uv);
    result = vec4(color.rgb * color.a, color.a);
    if (style.x < 0.5)
        result *= textureGrad(sprites, uv, alongX * 0.7, alongY * 0.7);
    else if (style.x < 1.5)
        result *= glyphCoverage(alongX, alongY);
    else
        result *= shapeCoverage(alongX, alongY);
}
)";

// This is the last level's index, so levels 0 to 3 are used, and a texel of the last averages 8 by
// 8 of the full picture's.
constexpr int SPRITE_MIP_LEVELS = 3;

/// Without this, filtering would bleed the colour of clear texels into a sprite's edge.
void Premultiply(stbi_uc* rgba, size_t texels) {
    // The division rounds down: a part of 200 at alpha 128 becomes 25600 / 255 = 100. Alpha itself
    // is left alone.
    for (stbi_uc* texel = rgba; texel < rgba + texels * 4; texel += 4)
        for (int part = 0; part < 3; ++part)
            texel[part] = static_cast<stbi_uc>(texel[part] * texel[3] / 255);
}

// The image is decoded to four channels when coloured and to one otherwise, whatever the file
// holds. The single channel is the distance field that the glyph shader reads.
void LoadAtlas(GLuint texture, Assets& assets, std::string_view name, bool colored) {
    const std::string path = std::string(name) + ".png";
    const std::string file = assets.ReadFile(path);
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> texels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, colored ? 4 : 1),
        stbi_image_free);
    if (!texels)
        throw DataError(path + ": expected a PNG image");
    if (colored)
        Premultiply(texels.get(), static_cast<size_t>(width) * height);

    gl::BindTexture(0, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, colored ? GL_RGBA8 : GL_R8, width, height, 0, colored ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, texels.get());
    // The limit is set before the mipmaps are made, because glGenerateMipmap stops at it. The font
    // needs only level 0, the one level that its shader reads.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, colored ? SPRITE_MIP_LEVELS : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, colored ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (colored)
        glGenerateMipmap(GL_TEXTURE_2D);
}

// Maps 0 to the canvas size onto -1 to 1 on both axes, with y running upwards. On a canvas 800
// wide, an x of 200 becomes 200 * 2 / 800 - 1 = -0.5. The z column stays zero, so every point gets
// depth 0.
Mat4 CanvasToClip(Vec2 canvasSize) {
    Mat4 matrix(0);
    matrix[0].x = 2 / canvasSize.x;
    matrix[1].y = 2 / canvasSize.y;
    matrix[3] = {-1, -1, 0, 1};
    return matrix;
}

} // namespace

UiPass::UiPass(Engine& engine) : _ui(engine.Get<UiSystem>()), _program(VERTEX_SHADER, FRAGMENT_SHADER) {
    LoadAtlas(_sprites, engine.Get<Assets>(), SpriteAtlas::NAME, true);
    LoadAtlas(_font, engine.Get<Assets>(), FontAtlas::NAME, false);
    _program.Use();
    // These are the texture units that Draw binds the atlases to, so the numbers must agree.
    _program.Set("sprites", 0);
    _program.Set("font", 1);
    // How much the field changes from one texel to the next. If the product below the line were 8,
    // it would be 0.0625. The shader uses it to find how far the field moves across a pixel.
    _program.Set("fieldPerTexel", 0.5f / (FontAtlas::SPREAD * FontAtlas::TEXELS_PER_EM));
    DescribeVertices();
}

void UiPass::DescribeVertices() const {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this binding, so binding the array in Draw brings the indices
    // along. It does not remember the GL_ARRAY_BUFFER binding, but each attribute pointer captures
    // that buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    // Each call takes the next location. Types other than float are normalised, so colour bytes of
    // 0 to 255 reach the shader as 0 to 1.
    const auto add = [&](int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(UiVertex),
                              reinterpret_cast<void*>(offset)); // NOLINT(performance-no-int-to-ptr): GL takes an offset
    };
    add(3, GL_FLOAT, offsetof(UiVertex, Position));
    add(2, GL_FLOAT, offsetof(UiVertex, Uv));
    add(4, GL_UNSIGNED_BYTE, offsetof(UiVertex, Rgba));
    add(4, GL_FLOAT, offsetof(UiVertex, Shape));
    add(3, GL_FLOAT, offsetof(UiVertex, Style));
    glBindVertexArray(0);
}

DrawStats UiPass::Draw(const Mat4& viewProjection) {
    _ui.Paint(_list);
    _program.Use();
    gl::BindTexture(0, _sprites);
    gl::BindTexture(1, _font);
    glBindVertexArray(_layout);
    glDisable(GL_CULL_FACE);
    // Quads are tested against the world's depth but write none, so a later quad blends over an
    // earlier one even at the same depth.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The colours already carry their alpha, from Premultiply and the shader, so the source is
    // added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glEnable(GL_DEPTH_TEST);
    DrawStats stats = DrawLayer(_list.Floor, viewProjection);
    stats += DrawLayer(_list.World, viewProjection);
    glDisable(GL_DEPTH_TEST);
    stats += DrawLayer(_list.WorldOverlay, viewProjection);
    stats += DrawLayer(_list.Screen, CanvasToClip(_list.CanvasSize));

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return stats;
}

// Takes four vertices to a quad, in order around its edge, as the two triangles share corners 0
// and 2. The layout must be bound already, since GrowIndices fills the element buffer of the bound
// vertex array.
DrawStats UiPass::DrawLayer(const std::vector<UiVertex>& vertices, const Mat4& transform) {
    const size_t quads = vertices.size() / 4;
    if (quads == 0)
        return {};
    GrowIndices(quads);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // Each layer gets fresh storage, so draws still queued from the layer before keep their own
    // data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    _program.Set("transform", transform);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    return {1, static_cast<int>(quads * 2)};
}

void UiPass::GrowIndices(size_t quads) {
    if (quads <= _indexedQuads)
        return;
    // Doubling keeps rebuilds rare: a first layer of 100 quads indexes 200, and only one of 201 or
    // more builds again. The pattern depends on nothing but the quad's number, so every layer can
    // use it.
    _indexedQuads = quads * 2;
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < _indexedQuads; ++quad)
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

} // namespace sh
