/*
 * Gathers the points and triangles of a surface. AddSweep joins the spokes of an outline into
 * walls, ring by ring, and AddCap turns one ring into a polygon, which AddPolygon cuts into
 * triangles. Calls append after the points already there, so indices start from the count at
 * entry. Triangles pass through AddTriangle, which leaves out empty ones.
 */
#include "engine/render/model/Surface.h"

#include <numeric>

#include "engine/base/Lists.h"

namespace sh {

namespace {

constexpr float SAME_PLACE = 1e-6f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A corner that can be cut off: it is convex, and its triangle holds no other corner.
bool IsEar(const std::vector<Vec2>& corners, const std::array<int, 3>& triangle, float winding) {
    // Multiplying by the winding lets the same tests serve both directions. Corners in the same
    // place as one of the triangle's own are passed over; others on its edge count as inside.
    const Vec2 a = corners[triangle[0]], b = corners[triangle[1]], c = corners[triangle[2]];
    const auto isInside = [&](Vec2 p) {
        return p != a && p != b && p != c && Cross(b - a, p - a) * winding >= 0 && Cross(c - b, p - b) * winding >= 0 &&
               Cross(a - c, p - c) * winding >= 0;
    };
    return Cross(b - a, c - b) * winding > 0 && !AnyOf(corners, isInside);
}

} // namespace

// Positive for counter-clockwise corners: (0, 0), (1, 0), (1, 1), (0, 1) gives 1.
float SignedArea(const std::vector<Vec2>& corners) {
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        area += Cross(corners[i], corners[(i + 1) % corners.size()]) / 2;
    return area;
}

void Surface::AddTriangle(int a, int b, int c) {
    const Vec3 origin = Points[a].Position;
    // Sweeps rely on this: at poles and doubled spokes, points coincide and leave triangles
    // without area.
    if (glm::length(glm::cross(Points[b].Position - origin, Points[c].Position - origin)) > 1e-8f)
        Triangles.push_back({a, b, c});
}

void Surface::AddSweep(const std::vector<Spoke>& outline, const std::vector<Ring>& profile, bool closed) {
    const int first = Count(Points), spokes = Count(outline);
    for (const Ring& ring : profile)
        for (const Spoke& spoke : outline)
            Points.push_back({Unflat(spoke.Core + spoke.Direction * ring.Reach, ring.Y),
                              Unflat(spoke.Normal * ring.Normal.x, ring.Normal.y)});

    for (int ring = 0; ring + 1 < Count(profile); ++ring) {
        for (int spoke = 0; spoke < (closed ? spokes : spokes - 1); ++spoke) {
            // Points lie ring after ring, so the same spoke one ring on is `spokes` further. The
            // remainder joins the last spoke to the first in a closed sweep.
            const int here = first + ring * spokes + spoke, next = first + ring * spokes + (spoke + 1) % spokes;
            AddTriangle(here, next, next + spokes);
            AddTriangle(here, next + spokes, here + spokes);
        }
    }
}

void Surface::AddCap(const std::vector<Spoke>& outline, const Ring& ring, float facing) {
    std::vector<Vec2> corners;
    for (const Spoke& spoke : outline) {
        const Vec2 corner = spoke.Core + spoke.Direction * ring.Reach;
        // A sharp corner has two spokes in one place, and at a tip they all meet. Merged, a tip
        // leaves fewer than three corners and gets no cap.
        if (!AnyOf(corners, [&](Vec2 other) { return glm::distance(corner, other) < SAME_PLACE; }))
            corners.push_back(corner);
    }
    if (corners.size() >= 3)
        AddPolygon(corners, ring.Y, facing);
}

void Surface::AddPolygon(const std::vector<Vec2>& corners, float y, float facing, Paint paint) {
    const int first = Count(Points);
    for (const Vec2 corner : corners)
        Points.push_back({Unflat(corner, y), UP * facing, paint});

    const float winding = SignedArea(corners);
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    // An outline that crosses itself runs out of ears; after a fruitless round any corner will do.
    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const std::array triangle{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        if (!IsEar(corners, triangle, winding) && ++misses <= left.size())
            continue;
        AddTriangle(first + triangle[0], first + triangle[1], first + triangle[2]);
        // The loop then steps past the following corner, so cuts are spread round the outline.
        // Each cut removes one corner: five corners take three cuts.
        left.erase(left.begin() + at);
        misses = 0;
    }
}

} // namespace sh
