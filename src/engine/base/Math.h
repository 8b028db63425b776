#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: X right, Y up, Z forward. Angles are degrees.

namespace sh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

/// sRGB with straight alpha, each part from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle with Y pointing up.
struct Rect {
    Vec2 Min{0}, Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    /// Not short-circuited: the physics asks this in its innermost loops, where the branches would be unpredictable.
    bool Overlaps(const Rect& other) const {
        return static_cast<int>(Min.x <= other.Max.x) & static_cast<int>(other.Min.x <= Max.x) &
               static_cast<int>(Min.y <= other.Max.y) & static_cast<int>(other.Min.y <= Max.y);
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that an ease may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

/// Truncated toward zero, as a cast is, but a value beyond the range of int gives the nearer end of it, and NaN gives
/// 0. A cast of such a value is undefined, and on our targets gives the lowest int: a large amount would turn negative.
inline int ClampToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    return value >= Limits::max() ? Limits::max() : value <= Limits::min() ? Limits::min() : static_cast<int>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ClampToInt(std::nearbyint(value));
}

/// A position as seen from above: (x, z).
inline Vec2 Flat(Vec3 position) {
    return {position.x, position.z};
}

inline Vec3 Unflat(Vec2 position, float y = 0) {
    return {position.x, y, position.y};
}

/// The zero vector stays zero.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Turns about Z, then X, then Y. A positive X angle looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// Each angle from -180 to 180.
Vec3 ToEuler(Quat rotation);

/// The rotation that points FORWARD along a direction; none for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = UP);

/// The short way round, with t clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// The shortest signed turn between two angles.
float DeltaAngle(float from, float to);

} // namespace sh
