/*
 * Derives from a camera all that a frame needs to cull and shade: six frustum planes, the region
 * that receives shadows, and the projections of the two shadow maps. The constructor does the work
 * once; Sees and SeesShadowOf then only test boxes against the results. Both maps are fitted to
 * the same corners, so they cover the same part of the floor.
 */
#include "engine/render/frame/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Lists.h"
#include "engine/render/Camera.h"

namespace sh {

namespace {

/// Shadows reach this far across the floor, or further for a camera that is high up.
constexpr float SHADOW_REACH = 8;
constexpr float SHADOW_REACH_PER_HEIGHT = 3;
constexpr float TALLEST_RECEIVER = 1;
// Makes room in depth for casters that stand outside the shaded region but between it and the sun.
constexpr float SUN_DEPTH_MARGIN = 8;
constexpr float SOFT_EDGE = 0.12f;
constexpr float HAZE_DISTANCE = 14;

/// The corners of the part of the view that gets shadows: where its edges cross the floor, and head height.
std::vector<Vec3> ShadedCorners(const Mat4& viewProjection, Vec3 eye) {
    const Mat4 toWorld = glm::inverse(viewProjection);
    const float reach = std::max(SHADOW_REACH, eye.y * SHADOW_REACH_PER_HEIGHT);
    std::vector<Vec3> corners;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        // The depth of 0.9 is arbitrary: the point only gives the direction of the ray through
        // this corner.
        const Vec4 point = toWorld * Vec4(corner, 0.9f, 1);
        const Vec3 direction = glm::normalize(Vec3(point) / point.w - eye);
        // Reach is measured along the floor, so a steep ray may run longer. The lower limit avoids
        // a division by zero when looking straight down.
        const float furthest = reach / std::max(0.01f, glm::length(Flat(direction)));
        for (const float height : {0.0f, TALLEST_RECEIVER}) {
            // From an eye at height 4 with direction.y at -0.5, the ray meets the floor at
            // distance 8 and height 1 at distance 6. A level or rising ray never comes down and
            // takes the full reach.
            const float distance =
                direction.y < 0 ? std::clamp((height - eye.y) / direction.y, 0.0f, furthest) : furthest;
            corners.push_back(Unflat(Flat(eye + direction * distance), height));
        }
    }
    return corners;
}

/// Frames the points on whole texels and in steps of size, so that shadows hold still while the camera moves.
Mat4 SteadyProjection(const Bounds& bounds, int texels) {
    constexpr float SIZE_STEP = 0.5f;
    // An extent of 3.2 becomes 4: at least half a unit is spare, which leaves room for moving the
    // frame to a whole texel.
    const Vec2 size = glm::ceil(Vec2(bounds.Size()) / SIZE_STEP + 1.0f) * SIZE_STEP, texel = size / float(texels);
    const Vec2 min = glm::round((Vec2(bounds.Center()) - size / 2.0f) / texel) * texel, max = min + size;
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, bounds.Min.z - SUN_DEPTH_MARGIN,
                           bounds.Max.z + SUN_DEPTH_MARGIN);
}

Mat4 Framing(const std::vector<Vec3>& corners, Quat rotation, int texels) {
    Bounds bounds;
    for (const Vec3 corner : corners)
        bounds.Add(glm::conjugate(rotation) * corner);
    return SteadyProjection(bounds, texels) * glm::mat4_cast(glm::conjugate(rotation));
}

} // namespace

// Haze reads Eye, so Eye must stay declared before it. At height 5 the haze runs from 20 to 50;
// low cameras get 14 to 35.
View::View(const Camera& camera)
    : Eye(camera.Position()), Rotation(camera.GetNode().Rotation()), Background(camera.Background()),
      Haze(Vec2(1, 2.5f) * std::max(HAZE_DISTANCE, Eye.y * 4)), ViewProjection(camera.ViewProjection()) {
    const Mat4 rows = glm::transpose(ViewProjection);
    for (size_t axis = 0; axis < 3; ++axis) {
        // A point is inside when its clip coordinate lies between -w and w, which gives two planes
        // an axis. They are not normalized, as only the sign of a distance is used.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    const std::vector<Vec3> corners = ShadedCorners(ViewProjection, Eye);
    for (const Vec3 corner : corners)
        _shaded.Add(corner);
    SunProjection = Framing(corners, LookRotation(-TO_SUN, FORWARD), SHADOW_MAP_SIZE);
    ContactProjection = Framing(corners, LookRotation(UP, FORWARD), CONTACT_MAP_SIZE);
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() / 2.0f;
    // Tests the box corner that lies furthest along the plane's normal. A box near a frustum edge
    // may pass though it is out of view, but one in view is never dropped.
    return AllOf(_planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

bool View::SeesShadowOf(const Bounds& bounds) const {
    // How far the shadow of the box's top lands from it on the floor: a top at height 2 moves it
    // by (1.04, 0.72).
    const Vec2 fall = Flat(TO_SUN) * (-std::max(0.0f, bounds.Max.y) / TO_SUN.y);
    Bounds swept = bounds.Padded(Vec3(SOFT_EDGE));
    swept.Add({Unflat(Flat(bounds.Min) + fall), Unflat(Flat(bounds.Max) + fall)});
    return glm::all(glm::lessThan(Flat(swept.Min), Flat(_shaded.Max))) &&
           glm::all(glm::greaterThan(Flat(swept.Max), Flat(_shaded.Min))) && Sees(swept);
}

} // namespace sh
