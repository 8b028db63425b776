/*
 * Paints a box, line or polygon as a white mask, taking each pixel's cover from its signed
 * distance to the outline.
 */
#include "bake/SpriteRecipe.h"

namespace sh {

namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The lower bound keeps a segment of no length from dividing by zero; it then acts as a point.
    return glm::distance(
        point, from + along * Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f)));
}

float DistanceToLine(Vec2 point, const std::vector<Vec2>& points) {
    float distance = glm::distance(point, points.front());
    for (size_t i = 1; i < points.size(); ++i)
        distance = std::min(distance, DistanceToSegment(point, points[i - 1], points[i]));
    return distance;
}

float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        // Flips at each edge crossed on the way right. The two ends lie on different sides of the
        // row, so the divisor is not zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            inside = !inside;
        from = to;
    }
    // DistanceToLine leaves out the closing edge, hence the extra segment.
    const float distance =
        std::min(DistanceToLine(point, corners), DistanceToSegment(point, corners.back(), corners.front()));
    return inside ? -distance : distance;
}

float DistanceToShape(Vec2 point, const SpriteLayer& layer) {
    if (!layer.Box)
        return (layer.Line.empty() ? DistanceToPolygon(point, layer.Polygon) : DistanceToLine(point, layer.Line)) -
               layer.Radius;
    const Vec2 half = *layer.Box * 0.5f;
    // A 4 by 2 box with radius 3 is held to 1, which makes its short ends round.
    const float radius = std::min({layer.Radius, half.x, half.y});
    const Vec2 beyond = glm::abs(point) - half + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

} // namespace

Picture PaintShape(const SpriteLayer& layer, int resolution) {
    Picture picture{Cell(resolution)};
    const float pixelsPerUnit = static_cast<float>(resolution) / SPRITE_UNITS;
    picture.ForEach([&](Cell cell) {
        // The cover falls from 1 to 0 across one pixel, with 0.5 on the outline.
        picture[cell] = Vec4(Clamp01(0.5f - DistanceToShape(UnitsOf(cell, resolution), layer) * pixelsPerUnit));
    });
    return picture;
}

} // namespace sh
