#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace sh {

/// Which of a part's colours a point has.
enum class Paint { Main, Checker, Grout };

/// The triangles of one shape. Their winding is arbitrary: the normals say which way they face.
struct Surface {
    struct Point {
        Vec3 Position;
        Vec3 Normal;
        sh::Paint Paint = sh::Paint::Main;
    };

    /// One place on an outline seen from above. A sharp corner has two, with different normals.
    struct Spoke {
        Vec2 Core;
        Vec2 Direction;
        Vec2 Normal;
    };

    /// One place on a profile: how far out along each spoke, how high, and its normal as (outwards, up).
    struct Ring {
        float Reach;
        float Y;
        Vec2 Normal;
    };

    std::vector<Point> Points;
    std::vector<std::array<int, 3>> Triangles;

    /// Carries a profile along an outline. Nearly every shape is one of these.
    void AddSweep(const std::vector<Spoke>& outline, const std::vector<Ring>& profile, bool closed = true);
    /// Closes a sweep at one of its rings; `facing` is 1 for up and -1 for down.
    void AddCap(const std::vector<Spoke>& outline, const Ring& ring, float facing);
    /// A level polygon, which may be concave.
    void AddPolygon(const std::vector<Vec2>& corners, float y, float facing, Paint paint = Paint::Main);

private:
    void AddTriangle(int a, int b, int c);
};

/// Positive for an outline that runs anticlockwise.
float SignedArea(const std::vector<Vec2>& corners);

} // namespace sh
