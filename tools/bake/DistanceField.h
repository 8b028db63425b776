#pragma once

#include "bake/Grid.h"

namespace sh {

/// For each cell, how many cells outside the half-opaque contour it is; negative inside.
Grid<float> SignedDistances(const Picture& picture);

} // namespace sh
