/*
 * Turns a part into triangles and appends them to a mesh, in an order that matters. Tapering goes
 * by the shape's own bounds, so it comes before the transform. Winding is settled after the
 * transform, as a mirroring one turns triangles over, and faceting then takes its normals from the
 * winding.
 */
#include "engine/render/model/Mesh.h"

#include "engine/base/Lists.h"
#include "engine/render/model/Part.h"

namespace sh {

namespace {

// Scales x and z evenly with height, from 1 at the bottom to taper at the top. For a height of 2
// and a taper of 0.5 the slope is -0.25, so halfway up the scale is 0.75. A shape without height
// is left alone, as the slope would divide by 0.
void Taper(Surface& surface, Vec2 taper, const Bounds& bounds) {
    if (taper == Vec2(1) || bounds.Size().y == 0)
        return;
    const Vec2 slope = (taper - 1.0f) / bounds.Size().y;
    for (Surface::Point& point : surface.Points) {
        // The lower limit lets a shape taper to a point without dividing its normals by 0.
        const Vec2 scale = glm::max(Vec2(1e-3f), 1.0f + slope * (point.Position.y - bounds.Min.y));
        const Vec2 normal = Flat(point.Normal) / scale;
        // Sides that lean inwards tip their normals up. This needs the position as it was before
        // scaling, so it comes first.
        point.Normal = Unflat(normal, point.Normal.y - glm::dot(normal, slope * Flat(point.Position)));
        point.Position *= Unflat(scale, 1);
    }
}

void Transform(Surface& surface, const Mat4& matrix) {
    // The inverse transpose keeps normals square to the surface under uneven scales. It needs a
    // matrix that flattens no axis.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Surface::Point& point : surface.Points) {
        point.Position = matrix * Vec4(point.Position, 1);
        point.Normal = Normalized(forNormals * point.Normal);
    }
}

// Its length is twice the triangle's area, and so 0 for a triangle without any.
Vec3 FaceNormal(const Surface& surface, const std::array<int, 3>& triangle) {
    const Vec3 origin = surface.Points[triangle[0]].Position;
    return glm::cross(surface.Points[triangle[1]].Position - origin, surface.Points[triangle[2]].Position - origin);
}

void WindOutwards(Surface& surface) {
    for (auto& triangle : surface.Triangles) {
        Vec3 outwards{0};
        for (const int corner : triangle)
            outwards += surface.Points[corner].Normal;
        if (glm::dot(FaceNormal(surface, triangle), outwards) < 0)
            std::swap(triangle[1], triangle[2]);
    }
}

// A point holds one normal, so each triangle gets three points of its own: 12 triangles make 36.
Surface Faceted(const Surface& smooth) {
    Surface faceted;
    for (const auto& triangle : smooth.Triangles) {
        const int first = Count(faceted.Points);
        const Vec3 normal = FaceNormal(smooth, triangle);
        for (const int corner : triangle)
            faceted.Points.push_back(
                {smooth.Points[corner].Position, normal / (glm::length(normal) + 1e-20f), smooth.Points[corner].Paint});
        faceted.Triangles.push_back({first, first + 1, first + 2});
    }
    return faceted;
}

Vertex Pack(const Surface::Point& point, const Part& part, uint32_t slot) {
    // Values must lie within -1 to 1, as nothing clamps them; 1 becomes 127, the most that an
    // int8_t holds.
    const auto signedByte = [](float value) { return static_cast<int8_t>(RoundToInt(value * 127)); };
    const auto byte = [](float value) { return static_cast<uint8_t>(RoundToInt(Clamp01(value) * 255)); };
    // Paint is used as an index, so its values must keep to this order.
    const Color color = std::array{part.Style.Color, part.Checker, part.Grout}[static_cast<int>(point.Paint)];
    const Vec3 normal = point.Normal;
    return {point.Position,
            {signedByte(normal.x), signedByte(normal.y), signedByte(normal.z), signedByte(part.Style.Glow)},
            {byte(color.R), byte(color.G), byte(color.B), byte(color.A)},
            slot};
}

} // namespace

void Mesh::Add(const Part& part, float detail, uint32_t slot) {
    Surface surface = part.Shape.Tessellate(detail);
    Taper(surface, part.Taper, part.Shape.GetBounds());
    Transform(surface, part.Transform);
    WindOutwards(surface);
    if (part.Style.Flat)
        surface = Faceted(surface);

    // A surface counts its points from 0, so its indices are shifted past those of the parts added
    // before.
    const uint32_t first = Vertices.size();
    for (const Surface::Point& point : surface.Points)
        Vertices.push_back(Pack(point, part, slot));
    for (const auto& triangle : surface.Triangles)
        for (const int corner : triangle)
            Indices.push_back(first + corner);
}

} // namespace sh
