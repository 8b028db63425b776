#pragma once

#include "engine/base/Math.h"

namespace sh {

/// For arguments where the zero vector stands for "the default".
template <class Vector>
bool IsNearZero(Vector vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

} // namespace sh
