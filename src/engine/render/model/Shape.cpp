/*
 * Builds the triangles of a primitive and works out its bounds. Tessellator picks a builder by the
 * shape's type. Most builders pair an outline, the spokes seen from above, with a profile of
 * rings, and let Surface sweep one along the other; AddSolid closes the two ends as well, and
 * floors are laid out as flat polygons. The number of sides and steps follows from the radius and
 * the detail asked for, so a lower detail can give a coarser surface of the same shape.
 */
#include "engine/render/model/Shape.h"

#include "engine/base/Lists.h"

namespace sh {

namespace {

using Outline = std::vector<Surface::Spoke>;
using Profile = std::vector<Surface::Ring>;

constexpr float QUARTER_TURN = PI / 2;
constexpr float DEFAULT_BEVEL = 0.011f;
/// Thinner things are not worth a bevel.
constexpr float THINNEST_BEVELLED = 0.024f;
/// The cosine of the sharpest bend that is still shaded smoothly.
constexpr float SMOOTH_BEND = 0.7f;
/// Flat circles are cheap and have no shading to hide their corners, so they get the sides of a larger one.
constexpr float FLAT_FINENESS = 3;
constexpr int ROUND_SIDES = 8;
constexpr float GROUT_DEPTH = 0.0008f;

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Turns the edge a quarter to the right. This points out of an outline that runs
// counter-clockwise, and away from the axis for a profile that rises: (1, 0) to (1, 2) gives (1,
// 0).
Vec2 Outwards(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

// Builds one surface and gives it away, which is why Run needs an rvalue. The shape is held by
// reference and has to outlive it.
class Tessellator {
public:
    Tessellator(const Shape& shape, float detail) : _shape(shape), _size(shape.Size), _detail(detail) {}

    Surface Run() && {
        switch (_shape.Type) {
        case Shape::Kind::Box:
            AddBox();
            break;
        case Shape::Kind::Cone:
            AddCone();
            break;
        case Shape::Kind::Sphere:
            AddEllipsoid(-QUARTER_TURN);
            break;
        case Shape::Kind::Dome:
            AddEllipsoid(0);
            break;
        case Shape::Kind::Capsule:
            AddCapsule();
            break;
        case Shape::Kind::Torus:
            AddTorus();
            break;
        case Shape::Kind::Lathe:
            AddLathe();
            break;
        case Shape::Kind::Slab:
            AddSlab();
            break;
        case Shape::Kind::Floor:
            AddFloor();
            break;
        case Shape::Kind::Disc:
            AddDisc();
            break;
        }
        return std::move(_surface);
    }

private:
    // The square root keeps the gap between a circle and its polygon the same at every size.
    int SidesBySize(float radius) const {
        // A radius of 0.25 at full detail gives 2 * 11 = 22 sides. Doubling after rounding keeps
        // the number even, as the limits are.
        return std::clamp(2 * RoundToInt(std::sqrt(radius) * 22 * _detail), _detail < 1 ? 4 : 6, 48);
    }

    // A few sides are a matter of design, as in a pyramid or a nut; more of them only stand for a circle.
    int Sides(float radius) const {
        if (_shape.Sides == 0)
            return SidesBySize(radius);
        // At a detail of 0.5 the 4 sides of a pyramid stay 4, while 16 become 8.
        return _shape.Sides < ROUND_SIDES ? _shape.Sides : std::max(6, RoundToInt(_shape.Sides * _detail));
    }

    int CornerSteps(float radius) const { return std::clamp(RoundToInt(std::sqrt(radius) * 10 * _detail), 1, 8); }

    // A given rounding replaces the usual bevel, and neither may pass half the thickness, where
    // two bevels meet. By default a thickness of 0.03 gets 0.0075, and 0.1 gets the full 0.011.
    // Below full detail small bevels are dropped, given ones too.
    float Bevel(float thickness) const {
        const float usual = thickness < THINNEST_BEVELLED ? 0 : std::min(DEFAULT_BEVEL, thickness / 4);
        const float bevel = std::min(_shape.Round.value_or(usual), thickness / 2);
        return _detail < 1 && bevel < 0.028f ? 0 : bevel;
    }

    // The radius only decides the number of sides here; the reach of the profile sets the real
    // size.
    Outline Circle(float radius) const {
        const bool whole = _shape.Arc >= 360;
        // An open arc takes its share of the circle's sides plus two: 90 degrees of 44 sides make
        // 13 steps. A given number of sides is spent on the arc alone.
        const int steps = whole || _shape.Sides > 0 ? Sides(radius) : 2 + RoundToInt(Sides(radius) * _shape.Arc / 360);
        const float arc = glm::radians(_shape.Arc);
        Outline outline;
        for (int i = 0; i < (whole ? steps : steps + 1); ++i) {
            // The arc is centred on the second axis, Z. A whole circle starts half a step in, so
            // that four sides lie parallel to X and Z. An open arc has a spoke at both ends, hence
            // one more spoke than steps.
            const Vec2 direction = OnCircle(QUARTER_TURN - arc / 2 + arc * (whole ? i + 0.5f : i) / steps);
            outline.push_back({Vec2(0), direction, direction});
        }
        return outline;
    }

    // The spokes fan out from the centres of four corner circles, `radius` inside the edges, so a
    // ring with that reach touches the full size. Even a radius of 0 leaves two spokes to a
    // corner, one with the normal of each adjoining side, which keeps the edge sharp.
    Outline RoundedRectangle(float radius) const {
        const int steps = CornerSteps(radius);
        Outline outline;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 core = glm::sign(OnCircle((corner + 0.5f) * QUARTER_TURN)) * (Flat(_size) / 2.0f - radius);
            for (int i = 0; i <= steps; ++i) {
                const Vec2 direction = OnCircle((corner + float(i) / steps) * QUARTER_TURN);
                outline.push_back({core, direction, direction});
            }
        }
        return outline;
    }

    static void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
        for (int i = 0; i <= steps; ++i) {
            const Vec2 normal = OnCircle(Lerp(from, to, float(i) / steps));
            profile.push_back({center.x + normal.x * radius, center.y + normal.y * radius, normal});
        }
    }

    /// A straight or leaning side whose two edges are rounded off.
    Profile Side(float bottomReach, float topReach, float bevel) const {
        // The normal tilts up when the top is narrower: reaches of 0.3 and 0.1 over a height of
        // 0.2 lean by 45 degrees.
        const float top = _size.y / 2, lean = std::atan2(bottomReach - topReach, _size.y);
        if (bevel == 0)
            return {{bottomReach, -top, OnCircle(lean)}, {topReach, top, OnCircle(lean)}};
        // The centre lies `bevel` from the side when measured squarely, which is bevel / cos(lean)
        // along the reach. Both arcs meet the side with the same normal, so it is shaded flat
        // between them.
        const auto center = [&](float y) {
            return Vec2(Lerp(bottomReach, topReach, y / _size.y + 0.5f) - bevel / std::cos(lean), y);
        };
        Profile profile;
        AddArc(profile, center(bevel - top), bevel, -QUARTER_TURN, lean, CornerSteps(bevel));
        AddArc(profile, center(top - bevel), bevel, lean, QUARTER_TURN, CornerSteps(bevel));
        return profile;
    }

    // The profile has to run from bottom to top, as its first ring is closed facing down and its
    // last facing up. An end that narrows to a point gets no cap.
    void AddSolid(const Outline& outline, const Profile& profile) {
        _surface.AddSweep(outline, profile);
        _surface.AddCap(outline, profile.front(), -1);
        _surface.AddCap(outline, profile.back(), 1);
    }

    void AddBox() {
        const float bevel = Bevel(std::min({_size.x, _size.y, _size.z}));
        // The corner is at least as large as the bevel, or the reach at the caps, corner - bevel,
        // would be negative.
        const float corner = std::max(bevel, std::min({_shape.Corner, _size.x / 2, _size.z / 2}));
        AddSolid(RoundedRectangle(corner), Side(corner, corner, bevel));
    }

    void AddCone() {
        // With a radius of 0 at one end the thickness is 0, so a pointed cone has no bevel and
        // keeps its tip.
        const float bevel = Bevel(std::min({_size.x, _size.y, _size.z}));
        AddSolid(Circle(std::max(_size.x, _size.z)), Side(_size.x, _size.z, bevel));
    }

    void AddEllipsoid(float lowestLatitude) {
        const float radius = std::max({_size.x, _size.y, _size.z});
        // A ball takes half as many steps as its circle has sides, a dome a quarter.
        const int steps = std::max(2, RoundToInt(Sides(radius) * (QUARTER_TURN - lowestLatitude) / (2 * PI)));
        Profile profile;
        AddArc(profile, Vec2(0), 1, lowestLatitude, QUARTER_TURN, steps);
        // The cosine of a rounded quarter turn is not exactly 0; this puts the pole on the axis.
        profile.back().Reach = 0;
        AddSolid(Circle(radius), profile);
        // The ball was built with a radius of 1 and is stretched now, caps included. Normals are
        // divided where positions are multiplied, which keeps them square to the surface.
        for (Surface::Point& point : _surface.Points) {
            point.Position *= _size;
            point.Normal = glm::normalize(point.Normal / _size);
        }
    }

    void AddCapsule() {
        // Half the distance between the centres of the round ends: a radius of 0.1 and a height of
        // 0.5 give 0.15. At 0 the two middle rings coincide, and AddTriangle drops what lies
        // between them.
        const float radius = _size.x, straight = std::max(0.0f, _size.y / 2 - radius);
        const int steps = std::max(1, (Sides(radius) + 1) / 4);
        Profile profile;
        AddArc(profile, {0, -straight}, radius, -QUARTER_TURN, 0, steps);
        AddArc(profile, {0, straight}, radius, 0, QUARTER_TURN, steps);
        _surface.AddSweep(Circle(radius), profile);
    }

    void AddTorus() {
        Profile profile;
        // The tube's circle serves as the profile. Its last ring falls on its first, so the tube
        // closes without caps.
        AddArc(profile, {_size.x, 0}, _size.z, 0, 2 * PI, _size.z < 0.008f ? 4 : SidesBySize(_size.z));
        _surface.AddSweep(Circle(_size.x), profile, _shape.Arc >= 360);
    }

    /// The normal or normals of a corner between two edges.
    static std::vector<Vec2> CornerNormals(Vec2 before, Vec2 after) {
        // A zero normal stands for an edge that is not there, as before the first point of a
        // lathe. A bend of 45 degrees, cosine 0.707, still gets one shared normal; a right angle
        // gets two, and the two points in one place make a sharp edge.
        if (before == Vec2(0) || after == Vec2(0) || glm::dot(before, after) > SMOOTH_BEND)
            return {Normalized(before + after)};
        return {before, after};
    }

    void AddLathe() {
        const std::vector<Vec2>& points = _shape.Points;
        Profile profile;
        // Clamping the neighbours pairs an end point with itself, which gives the zero normal that
        // CornerNormals looks for.
        for (int i = 0, last = Count(points) - 1; i <= last; ++i)
            for (const Vec2 normal : CornerNormals(Outwards(points[std::max(i - 1, 0)], points[i]),
                                                   Outwards(points[i], points[std::min(i + 1, last)])))
                profile.push_back({points[i].x, points[i].y, normal});
        AddSolid(Circle(_shape.GetBounds().Max.x), profile);
    }

    void AddSlab() {
        std::vector<Vec2> points = _shape.Points;
        // Outwards needs a counter-clockwise outline, so one drawn the other way is reversed.
        if (SignedArea(points) < 0)
            std::reverse(points.begin(), points.end());
        Outline outline;
        for (size_t i = 0, count = points.size(); i < count; ++i) {
            const Vec2 before = Outwards(points[(i + count - 1) % count], points[i]);
            const Vec2 after = Outwards(points[i], points[(i + 1) % count]);
            // Going a distance d along the mitre shifts both edges by d; at a right angle between
            // the axes it is (1, 1). The limit of 0.25 keeps its length below 3 at needle-sharp
            // corners.
            const Vec2 mitre = (before + after) / std::max(0.25f, 1 + glm::dot(before, after));
            for (const Vec2 normal : CornerNormals(before, after))
                outline.push_back({points[i], mitre, normal});
        }
        const Vec3 extent = _shape.GetBounds().Size();
        // Here the reach is counted from the outline: 0 along the side and -bevel at the caps,
        // which draws them inwards.
        AddSolid(outline, Side(0, 0, Bevel(std::min({extent.x / 3, extent.y, extent.z / 3}))));
    }

    void AddFloor() {
        const float corner = std::min({_shape.Corner, _size.x / 2, _size.z / 2});
        if (_shape.Tiles.Size == Vec2(0))
            return _surface.AddCap(RoundedRectangle(corner), {corner, 0, {}}, 1);
        const Rect floor{Flat(_size) / -2.0f, Flat(_size) / 2.0f};
        AddTiles(floor);
        // Lies a little below the tiles, as surfaces at the same height would flicker through each
        // other.
        if (_shape.Tiles.Gap > 0)
            AddRectangle(floor, -GROUT_DEPTH, Paint::Grout);
    }

    // Tiles are stretched a little so that a whole number of them fits.
    void AddTiles(const Rect& floor) {
        const Tiling& tiles = _shape.Tiles;
        // A floor 1 long with tiles of 0.3 gets round(3.33) = 3 tiles of 0.333.
        const Vec2 counts = glm::max(Vec2(1), glm::round(floor.Size() / tiles.Size)), step = floor.Size() / counts;
        for (int row = 0; row < counts.y; ++row) {
            // A shifted row starts half a tile before the floor and needs one tile more: three
            // columns become four tiles, the first and last cut short by the floor's limits below.
            const float shift = tiles.Staggered && row % 2 == 1 ? -0.5f : 0;
            for (int column = 0; column + shift < counts.x; ++column) {
                const Vec2 corner = floor.Min + step * Vec2(column + shift, row);
                const bool checkered = tiles.Staggered ? (column * 2 + row * row) % 3 == 0 : (column + row) % 2 == 1;
                AddRectangle(
                    {glm::max(corner + tiles.Gap / 2, floor.Min),
                     glm::min(floor.Min + step * Vec2(column + shift + 1, row + 1) - tiles.Gap / 2, floor.Max)},
                    0, checkered ? Paint::Checker : Paint::Main);
            }
        }
    }

    void AddRectangle(const Rect& rect, float y, Paint paint) {
        _surface.AddPolygon({rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}}, y, 1, paint);
    }

    void AddDisc() {
        // Runs from the outer radius to the inner, with normals straight up. An inner radius of 0
        // folds the inner ring into the centre, so no cap is needed.
        _surface.AddSweep(Circle(_size.x * FLAT_FINENESS), {{_size.x, 0, {0, 1}}, {_size.z, 0, {0, 1}}},
                          _shape.Arc >= 360);
    }

    const Shape& _shape;
    const Vec3 _size;
    const float _detail;
    Surface _surface;
};

Bounds Centered(Vec3 half) {
    return {-half, half};
}

} // namespace

// Has to agree with how the Tessellator uses Size for each type. The arc is not considered: an
// open one has the bounds of the whole circle.
Bounds Shape::GetBounds() const {
    const float radius = std::max(Size.x, Size.z);
    Bounds bounds;
    switch (Type) {
    case Kind::Box:
    case Kind::Floor:
        return Centered(Size / 2.0f);
    case Kind::Cone:
    case Kind::Capsule:
    case Kind::Disc:
        return Centered({radius, Size.y / 2, radius});
    case Kind::Sphere:
        return Centered(Size);
    case Kind::Dome:
        return {{-Size.x, 0, -Size.z}, Size};
    case Kind::Torus:
        return Centered({Size.x + Size.z, Size.z, Size.x + Size.z});
    case Kind::Lathe:
        for (const Vec2 point : Points)
            bounds.Add({{-point.x, point.y, -point.x}, {point.x, point.y, point.x}});
        break;
    case Kind::Slab:
        for (const Vec2 point : Points)
            bounds.Add({Unflat(point, -Size.y / 2), Unflat(point, Size.y / 2)});
        break;
    }
    return bounds;
}

Surface Shape::Tessellate(float detail) const {
    return Tessellator(*this, detail).Run();
}

} // namespace sh
