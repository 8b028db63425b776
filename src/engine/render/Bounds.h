/*
 * An axis-aligned box that grows to enclose points and other boxes, and can be padded or carried
 * through a matrix.
 */
#pragma once

#include <limits>

#include "engine/base/Math.h"

namespace sh {

/// A box along the axes. It starts empty.
struct Bounds {
    // With inverted limits, the first Add takes over the point's coordinates without a special
    // case.
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }

    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    Bounds Padded(Vec3 margin) const { return {Min - margin, Max + margin}; }

    // Encloses the turned box, so it can grow: a 2 x 2 square turned by 45 degrees becomes about
    // 2.83 wide.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 half = Size() * 0.5f;
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};

} // namespace sh
