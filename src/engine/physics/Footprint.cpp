/*
 * Measures distances, overlaps and ray hits for upright shapes: a turned rectangle grown by a
 * radius, between a bottom and a top. Points are first brought into the shape's own axes, where
 * symmetry lets one quarter stand for all four. A disc is the case without a half size.
 */
#include "engine/physics/Footprint.h"

#include <limits>

namespace sh {

namespace {

Vec2 ToLocal(const Footprint& shape, Vec2 offset) {
    return {glm::dot(offset, shape.AxisX), glm::dot(offset, shape.AxisZ())};
}

float ReachAlong(const Footprint& shape, Vec2 axis) {
    return glm::dot(glm::abs(ToLocal(shape, axis)), shape.HalfSize) + shape.Radius;
}

bool IsDisc(const Footprint& shape) {
    return shape.HalfSize == Vec2(0);
}

} // namespace

Rect Footprint::Bounds() const {
    const Vec2 reach{ReachAlong(*this, {1, 0}), ReachAlong(*this, {0, 1})};
    return {Center - reach, Center + reach};
}

// Negative inside. With half sizes of 1 and no radius, a point at (4, 5) gives 5 through the first
// term, and one at (0.5, 0) gives -0.5 through the second.
float Footprint::DistanceTo(Vec2 point) const {
    const Vec2 beyond = glm::abs(ToLocal(*this, point - Center)) - HalfSize;
    return glm::length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - Radius;
}

Vec2 Footprint::OutwardAt(Vec2 point) const {
    const Vec2 local = ToLocal(*this, point - Center);
    const Vec2 beyond = glm::abs(local) - HalfSize;
    Vec2 outward = Normalized(glm::max(beyond, Vec2(0)));
    // Inside the rectangle, the way out is through the nearest side.
    if (outward == Vec2(0))
        outward = beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1);
    return AxisX * std::copysign(outward.x, local.x) + AxisZ() * std::copysign(outward.y, local.y);
}

bool Footprint::Overlaps(const Footprint& other) const {
    if (Top < other.Bottom || other.Top < Bottom)
        return false;
    if (IsDisc(other))
        return DistanceTo(other.Center) <= other.Radius;
    if (IsDisc(*this))
        return other.DistanceTo(Center) <= Radius;
    // A gap along one side's direction is enough to prove two rectangles apart.
    for (const Vec2 axis : {AxisX, AxisZ(), other.AxisX, other.AxisZ()})
        if (std::abs(glm::dot(other.Center - Center, axis)) > ReachAlong(*this, axis) + ReachAlong(other, axis))
            return false;
    return true;
}

// Against the enclosing box: a finger is not precise enough to tell the difference.
float Footprint::Raycast(Vec3 origin, Vec3 direction) const {
    const Vec3 start = Unflat(ToLocal(*this, Flat(origin) - Center), origin.y - (Bottom + Top) / 2);
    const Vec3 along = Unflat(ToLocal(*this, Flat(direction)), direction.y);
    const Vec3 half = Unflat(HalfSize + Radius, (Top - Bottom) / 2);
    // Starting from 0 makes a ray from inside return 0, and a box behind the origin a miss.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float pace = along[axis] == 0 ? 1e-12f : along[axis];
        const float a = (-half[axis] - start[axis]) / pace, b = (half[axis] - start[axis]) / pace;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? enter : -1;
}

} // namespace sh
