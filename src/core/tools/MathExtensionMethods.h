/*
 * Small number helpers, in which range limits go through Clamp and rounding to int through
 * ClampToInt.
 */
#pragma once

#include <cmath>
#include <cstdlib>

#include "engine/base/Math.h"

namespace sh {

// The comparison is strict, so a precision of 0 makes even equal values differ.
inline bool EqualTo(float a, float b, float precision) {
    return std::abs(a - b) < precision;
}

inline float Abs(float value) {
    return std::abs(value);
}

inline int Abs(int value) {
    return std::abs(value);
}

/// Unlike std::clamp, defined when the bounds cross: `max` is tested first.
template <class T>
T Clamp(T value, T min, T max) {
    return value > max ? max : value < min ? min : value;
}

inline float ClampRange(float value, float range) {
    return Clamp(value, -range, range);
}

inline float IncInRange(float value, float delta, float range) {
    return ClampRange(value + delta, range);
}

// Zero counts as positive, as it does in SamePositiveness: 0 and 5 match, 0 and -5 do not.
inline int Positiveness(float value) {
    return value < 0 ? -1 : 1;
}

template <class T>
bool SamePositiveness(T a, T b) {
    return (a < 0) == (b < 0);
}

// Rounds down below zero too: -1.5 gives -2, where a cast would give -1.
inline int FloorToInt(float value) {
    return ClampToInt(std::floor(value));
}

inline int CeilToInt(float value) {
    return ClampToInt(std::ceil(value));
}

} // namespace sh
