#include "engine/base/Math.h"

namespace sh {

Quat Euler(Vec3 degrees) {
    const Vec3 angles = degrees * (PI / 180);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2].y, -1.0f, 1.0f);
    const bool lookingStraightUpOrDown = std::abs(sinX) > 0.99999f;
    const float y = lookingStraightUpOrDown ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float z = lookingStraightUpOrDown ? 0 : std::atan2(m[0].y, m[1].y);
    return Vec3(std::asin(sinX), y, z) * (180 / PI);
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    // Walkers turn only about the vertical, every step: that turn from FORWARD is (1 + cos, 0, sin, 0), normalised,
    // which needs no matrix. Near a half turn it is unsteady, and the matrix below takes over.
    if (direction.y == 0 && up == UP) {
        const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        if (length > 0 && direction.z / length > -0.99f)
            return glm::normalize(Quat(1 + direction.z / length, 0, direction.x / length, 0));
    }
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0))
        return NO_ROTATION;
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0))
        right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? FORWARD : UP, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    // Closer than this, a straight blend is as true as the sines would be, and far cheaper.
    constexpr float NEARLY_ALIGNED = 1 - 1e-5f;
    t = Clamp01(t);
    float cosine = glm::dot(from, to);
    if (cosine < 0) {
        to = -to;
        cosine = -cosine;
    }
    if (t == 0)
        return glm::normalize(from);
    if (t == 1)
        return glm::normalize(to);
    if (cosine > NEARLY_ALIGNED)
        return glm::normalize(Quat(glm::mix(from.w, to.w, t), glm::mix(from.x, to.x, t), glm::mix(from.y, to.y, t),
                                   glm::mix(from.z, to.z, t)));
    const float angle = std::acos(cosine);
    return glm::normalize((std::sin((1 - t) * angle) * from + std::sin(t * angle) * to) / std::sin(angle));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = 2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))) * (180 / PI);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

} // namespace sh
