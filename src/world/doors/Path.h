#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace sh {

class Fields;

/// A route whose waypoints are the objects under `Root`.
struct Path {
    Ref<Node> Root;

    void Describe(Fields& fields);
    /// The world positions of the active waypoints, depth first.
    std::vector<Vec3> GetPath() const;
};

} // namespace sh
