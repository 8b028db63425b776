/*
 * Draws a 3D model into a square picture with a small software rasterizer. The model's triangles
 * are turned towards the viewer and lit at their corners, then the part to be shown is framed and
 * scaled to pixels. Fill draws them one by one against a shared depth grid, in which a smaller z
 * is nearer.
 */
#include "bake/SpriteRecipe.h"

#include <limits>

#include "engine/render/model/Model.h"

namespace sh {

namespace {

constexpr float INFINITE = std::numeric_limits<float>::infinity();
// The light comes over the viewer's left shoulder.
const Vec3 TOWARDS_LIGHT = glm::normalize(Vec3(-0.45f, 0.65f, -0.6f));
const Vec3 SHADE{0.66f, 0.68f, 0.8f};
const Vec3 SUNLIT{1.12f, 1.1f, 1.05f};

struct Corner {
    Vec3 Position;
    Vec4 Color;
};

Vec4 Lit(const Vertex& vertex, Quat view) {
    const Vec3 normal = view * Normalized(Vec3(vertex.Shading[0], vertex.Shading[1], vertex.Shading[2]));
    // Reaches full light a little before facing it squarely (0.8 + 0.25 is above 1) and keeps 0.25
    // when edge-on. A positive fourth shading value skips this and counts as fully lit.
    const float light = vertex.Shading[3] > 0 ? 1 : Clamp01(glm::dot(normal, TOWARDS_LIGHT) * 0.8f + 0.25f);
    const Vec4 color = Vec4(vertex.Color[0], vertex.Color[1], vertex.Color[2], vertex.Color[3]) / 255.0f;
    return Vec4(glm::min(Vec3(color) * Lerp(SHADE, SUNLIT, light), 1.0f), 1) * color.a;
}

/// Three corners to a triangle, as the viewer sees them; the see-through ones last.
std::vector<Corner> TrianglesOf(const Model& model, Quat view) {
    std::vector<Corner> corners;
    // Solids come first because Fill blends over what is already there and records its depth.
    for (const MeshKind kind : {MeshKind::Solid, MeshKind::SeeThrough}) {
        const Mesh& mesh = model.GetMesh(kind);
        for (const uint32_t index : mesh.Indices)
            corners.push_back({view * mesh.Vertices[index].Position, Lit(mesh.Vertices[index], view)});
    }
    return corners;
}

/// Round what is above a height.
Rect FrameOf(const std::vector<Corner>& corners, float above) {
    // Starts inside out, so the first corner that counts sets both ends.
    Rect frame{Vec2(INFINITE), Vec2(-INFINITE)};
    for (const Corner& corner : corners)
        if (corner.Position.y >= above)
            frame = {glm::min(frame.Min, Vec2(corner.Position)), glm::max(frame.Max, Vec2(corner.Position))};
    return frame;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void Fill(const Corner* triangle, int lastRow, Picture& picture, Grid<float>& depths) {
    const Vec2 a(triangle[0].Position), b(triangle[1].Position), c(triangle[2].Position);
    const float area = Cross(b - a, c - a);
    // Drops triangles that face away and those with no area, which would also divide by zero
    // below.
    if (area <= 0)
        return;
    const Cell first = glm::max(Cell(glm::min(a, glm::min(b, c))), 0);
    const Cell last = glm::min(Cell(glm::max(a, glm::max(b, c))), Cell(picture.Size.x - 1, lastRow));
    for (Cell cell = first; cell.y <= last.y; ++cell.y) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
            const Vec2 point = Vec2(cell) + 0.5f;
            // Each corner's share is the area opposite it: for (0,0), (4,0), (0,4) the point (1,1)
            // gets 0.5, 0.25 and 0.25.
            const Vec3 share = Vec3(Cross(c - b, point - b), Cross(a - c, point - c), Cross(b - a, point - a)) / area;
            const float depth =
                glm::dot(share, Vec3(triangle[0].Position.z, triangle[1].Position.z, triangle[2].Position.z));
            // The small tolerance keeps rounding from opening gaps along shared edges. At equal
            // depth the earlier triangle stays.
            if (std::min({share.x, share.y, share.z}) < -1e-4f || depth >= depths[cell])
                continue;
            depths[cell] = depth;
            picture[cell] = Over(
                triangle[0].Color * share.x + triangle[1].Color * share.y + triangle[2].Color * share.z, picture[cell]);
        }
    }
}

} // namespace

Picture PaintModel(const SpriteLayer& layer, int resolution) {
    std::vector<Corner> corners =
        TrianglesOf(*layer.Model.Get(), Euler(-layer.Tilt, 0, 0) * Euler(0, 180 + layer.Turn, 0));
    const Rect whole = FrameOf(corners, -INFINITE);
    // With heights from 0 to 2, a Bust of 0.25 cuts at 1.5 and 1 keeps the whole model.
    const float cut = Lerp(whole.Max.y, whole.Min.y, layer.Bust);
    Rect frame = FrameOf(corners, cut);
    // Corners rarely lie exactly on the cut, so the frame is stretched down to it.
    frame.Min.y = cut;

    const float scale = CONTENT_UNITS / std::max(frame.Size().x, frame.Size().y);
    const auto toPixels = [&](Vec2 point) { return PixelsOf((point - frame.Center()) * scale, resolution); };
    for (Corner& corner : corners)
        corner.Position = Vec3(toPixels(corner.Position), corner.Position.z);

    Picture picture{Cell(resolution)};
    Grid<float> depths(picture.Size, INFINITE);
    // Rows below the cut are left empty even where a triangle crosses it.
    for (size_t i = 0; i < corners.size(); i += 3)
        Fill(&corners[i], static_cast<int>(toPixels(frame.Min).y), picture, depths);
    return picture;
}

} // namespace sh
