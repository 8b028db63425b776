#pragma once

#include "engine/base/Math.h"

namespace sh {

/// A collider in the world: an upright prism over a turned rectangle (no radius) or a disc (no size).
/// Everything here walks on one floor, so that is shape enough for boxes, capsules and spheres.
struct Footprint {
    Vec2 Center{0};
    Vec2 AxisX{1, 0};
    Vec2 HalfSize{0};
    float Radius = 0;
    float Bottom = 0;
    float Top = 0;

    Vec2 AxisZ() const { return {-AxisX.y, AxisX.x}; }
    Rect Bounds() const;
    /// How far a point lies outside, seen from above; negative inside.
    float DistanceTo(Vec2 point) const;
    /// The direction in which that distance grows fastest.
    Vec2 OutwardAt(Vec2 point) const;
    bool Overlaps(const Footprint& other) const;
    /// How far along the ray it first enters; negative when it misses.
    float Raycast(Vec3 origin, Vec3 direction) const;

    bool operator==(const Footprint&) const = default;
};

} // namespace sh
