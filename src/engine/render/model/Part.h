#pragma once

#include <string>

#include "engine/render/model/Shape.h"

namespace sh {

/// What a group hands down to its parts.
struct PartStyle {
    sh::Color Color;
    bool Flat = false;
    bool Glow = false;
    bool Shadow = true;
    float Detail = 1;
    std::string Joint;
};

/// A shape in its place in a model, with groups, mirrors and repeats worked out.
struct Part {
    sh::Shape Shape;
    PartStyle Style;
    Color Checker;
    Color Grout;
    /// The size of its top against its bottom, in X and Z.
    Vec2 Taper{1};
    Mat4 Transform{1};
    /// A group that is scaled takes the pivots of the joints inside it along.
    float RigScale = 1;

    Bounds GetBounds() const {
        const Bounds bounds = Shape.GetBounds();
        const Vec3 widest = Unflat(glm::max(Taper, Vec2(1)), 1);
        return Bounds{bounds.Min * widest, bounds.Max * widest}.Transformed(Transform);
    }
};

} // namespace sh
