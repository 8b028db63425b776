/*
 * Reads the shape named in a part's JSON, together with its options. ReadShape searches a table
 * for a shape name that the part contains and hands the value to that entry's reader. The readers
 * check sizes, put them into the order that Shape expects and pass the shape through the With
 * helpers for shared options. Some notations are made from other types: a cylinder is a cone with
 * equal radii, a star is a slab stood upright, and a rod becomes one part for each span.
 */
#include "engine/render/model/ShapeReader.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"

namespace sh {

namespace {

using Kind = Shape::Kind;
using Parts = std::vector<Part>;

constexpr float DEFAULT_DEPTH = 0.02f;
constexpr float DEFAULT_ROD_RADIUS = 0.01f;
constexpr int MOST_TILES = 20000;
/// Stands a lying outline up: its Z becomes Y.
const Mat4 UPRIGHT{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};

template <class Vector>
Vector ReadSize(const Json& json) {
    const auto size = FromJson<Vector>(json);
    if (!glm::all(glm::greaterThan(size, Vector(0))))
        json.Expected("sizes above 0");
    return size;
}

// `least` is 2 or 3, the only numbers the message has words for.
template <class Point>
std::vector<Point> ReadPoints(const Json& json, size_t least) {
    auto points = FromJson<std::vector<Point>>(json);
    if (points.size() < least)
        json.Expected(least == 2 ? "two or more points" : "three or more points");
    return points;
}

// Sides stay 0 unless given, which lets the Tessellator choose them by size.
Shape WithSides(Shape shape, Fields& fields) {
    fields("sides", shape.Sides);
    fields.Check(shape.Sides == 0 || (shape.Sides >= 3 && shape.Sides <= 64), "from 3 to 64 sides");
    return shape;
}

// An absent "round" leaves the optional empty, which stands for the usual bevel, while 0 asks for
// sharp edges.
Shape WithRound(Shape shape, Fields& fields) {
    fields("round", shape.Round);
    return shape;
}

Shape WithArc(Shape shape, Fields& fields) {
    fields("arc", shape.Arc);
    return WithSides(shape, fields);
}

// The depth runs along Y, half of it above the origin and half below.
Shape Extruded(std::vector<Vec2> outline, Fields& fields) {
    Shape shape{Kind::Slab, {0, DEFAULT_DEPTH, 0}, std::move(outline)};
    fields("depth", shape.Size.y);
    fields.Check(shape.Size.y > 0, "a depth above 0");
    return WithRound(shape, fields);
}

Parts Box(const Json& size, Fields& fields) {
    Shape shape{Kind::Box, ReadSize<Vec3>(size)};
    fields("corner", shape.Corner);
    return {{WithRound(shape, fields)}};
}

Parts Cylinder(const Json& json, Fields& fields) {
    const auto size = ReadSize<Vec2>(json);
    return {{WithSides(WithRound({Kind::Cone, {size.x, size.y, size.x}}, fields), fields)}};
}

Parts Cone(const Json& json, Fields& fields) {
    // Written as bottom radius, top radius and height, but stored with the height in the middle.
    // ReadSize would refuse the radius of 0 that a pointed cone needs.
    const auto size = FromJson<Vec3>(json);
    fields.Check(size.x >= 0 && size.y >= 0 && size.z > 0, "two radii and a height above 0");
    return {{WithSides(WithRound({Kind::Cone, {size.x, size.z, size.y}}, fields), fields)}};
}

// A template on the type, so that sphere and dome each have a plain function for the table.
template <Kind Type>
Parts Ball(const Json& radii, Fields& fields) {
    return {{WithSides({Type, ReadSize<Vec3>(radii)}, fields)}};
}

Parts Capsule(const Json& json, Fields& fields) {
    const auto size = ReadSize<Vec2>(json);
    // The height includes the round ends and so is at least two radii: (0.1, 0.15) becomes a ball
    // 0.2 high.
    return {{WithSides({Kind::Capsule, {size.x, std::max(size.y, 2 * size.x), 0}}, fields)}};
}

Parts Rod(const Json& json, Fields& fields) {
    const auto points = ReadPoints<Vec3>(json, 2);
    float radius = DEFAULT_ROD_RADIUS;
    fields("radius", radius);
    // Rounded ends fill the bends; a straight rod has none.
    const bool bends = points.size() > 2;
    Shape shape = WithSides({.Type = bends ? Kind::Capsule : Kind::Cone, .Round = 0.0f}, fields);
    Parts parts;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 span = points[i] - points[i - 1];
        // The centres of the round ends sit on the points: a span of 0.3 with a radius of 0.01
        // makes a capsule 0.32 long.
        shape.Size = {radius, glm::length(span) + (bends ? 2 * radius : 0), radius};
        // Read from the right, with UPRIGHT first: the shape's Y is laid along Z, Z is turned to
        // the span, and the whole is moved to the span's middle.
        const Mat4 place = glm::translate(Mat4(1), points[i] - span / 2.0f) * glm::mat4_cast(LookRotation(span));
        parts.push_back({.Shape = shape, .Transform = place * UPRIGHT});
    }
    return parts;
}

Parts Torus(const Json& json, Fields& fields) {
    return {{WithArc({Kind::Torus, Unflat(ReadSize<Vec2>(json))}, fields)}};
}

Parts Lathe(const Json& json, Fields& fields) {
    return {{WithSides({Kind::Lathe, Vec3(0), ReadPoints<Vec2>(json, 2)}, fields)}};
}

Parts Slab(const Json& json, Fields& fields) {
    return {{Extruded(ReadPoints<Vec2>(json, 3), fields)}};
}

Parts Prism(const Json& json, Fields& fields) {
    // The outline stands in X and Y, with the depth along Z.
    return {{.Shape = Extruded(ReadPoints<Vec2>(json, 3), fields), .Transform = UPRIGHT}};
}

Parts Star(const Json& json, Fields& fields) {
    const auto radii = ReadSize<Vec2>(json);
    // Borrows "sides" as the number of points, 5 by default; the shape made for it is dropped.
    const int points = WithSides({.Sides = 5}, fields).Sides;
    std::vector<Vec2> outline;
    outline.reserve(2 * static_cast<size_t>(points));
    // Corners alternate between the two radii, beginning straight up. Five points make ten
    // corners, 36 degrees apart. They run clockwise, which AddSlab turns round.
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(Vec2(std::sin(i * PI / points), std::cos(i * PI / points)) * radii[i % 2]);
    return {{.Shape = Extruded(outline, fields), .Transform = UPRIGHT}};
}

Parts Floor(const Json& json, Fields& fields) {
    Shape shape{Kind::Floor, Unflat(ReadSize<Vec2>(json))};
    Tiling& tiles = shape.Tiles;
    fields("corner", shape.Corner);
    fields("tile", tiles.Size);
    fields("gap", tiles.Gap);
    fields("stagger", tiles.Staggered);
    // A floor of 10 by 10 takes tiles of 0.1, since 100 is below 0.01 * 20000 = 200, but not of
    // 0.05, where the limit is 50. A tile with a single side of 0 fails too, before the floor is
    // divided by it.
    fields.Check(tiles.Size == Vec2(0) || shape.Size.x * shape.Size.z < tiles.Size.x * tiles.Size.y * MOST_TILES,
                 "larger tiles for a floor of this size");
    return {{shape}};
}

Parts Disc(const Json& json, Fields& fields) {
    // A lone number makes a full disc; a pair gives the outer and the inner radius.
    const Vec2 radii = json.IsNumber() ? Vec2(json.AsFloat(), 0) : FromJson<Vec2>(json);
    return {{WithArc({Kind::Disc, Unflat(radii)}, fields)}};
}

struct Notation {
    std::string_view Name;
    Parts (*Read)(const Json& size, Fields& fields);
};

// Searched from the top, so the earlier entry wins when a part names two shapes.
constexpr Notation SHAPES[] = {
    {"box", Box},
    {"cylinder", Cylinder},
    {"cone", Cone},
    {"sphere", Ball<Kind::Sphere>},
    {"dome", Ball<Kind::Dome>},
    {"capsule", Capsule},
    {"rod", Rod},
    {"torus", Torus},
    {"lathe", Lathe},
    {"slab", Slab},
    {"prism", Prism},
    {"star", Star},
    {"floor", Floor},
    {"disc", Disc},
};

} // namespace

std::vector<Part> ReadShape(const Json& part, Fields& fields) {
    const Notation* notation = FindIf(SHAPES, [&](const Notation& shape) { return part.Find(shape.Name); });
    if (!notation)
        return {};
    Json size;
    fields(notation->Name, size);
    return notation->Read(size, fields);
}

} // namespace sh
