#pragma once

#include "engine/base/Math.h"

namespace sh {

/// Where content sits in a box that is larger than it.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 ShareOf(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

} // namespace sh
