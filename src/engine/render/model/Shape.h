#pragma once

#include <optional>

#include "engine/render/Bounds.h"
#include "engine/render/model/Surface.h"

namespace sh {

/// How a floor is divided.
struct Tiling {
    Vec2 Size{0};
    float Gap = 0;
    bool Staggered = false;
};

/// A primitive in its own space. What a model's notation offers beyond these is made from them as it is read.
struct Shape {
    enum class Kind { Box, Cone, Sphere, Dome, Capsule, Torus, Lathe, Slab, Floor, Disc };

    Kind Type = Kind::Box;
    /// Extents for a box or a floor, radii for a sphere or a dome. The others: (radius, height, second radius).
    Vec3 Size{0};
    /// A lathe's profile or a slab's outline.
    std::vector<Vec2> Points;
    std::optional<float> Round;
    float Corner = 0;
    /// Chosen by size when 0.
    int Sides = 0;
    float Arc = 360;
    Tiling Tiles;

    Bounds GetBounds() const;
    /// `detail` is 1 for the eye, and less for shadows.
    Surface Tessellate(float detail) const;
};

} // namespace sh
