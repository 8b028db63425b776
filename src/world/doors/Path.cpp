/*
 * Flattens the active nodes under a root into a list of waypoint positions by recursion.
 */
#include "world/doors/Path.h"

#include "engine/assets/Fields.h"

namespace sh {

namespace {

void CollectWaypoints(const Node& parent, std::vector<Vec3>& positions) {
    for (const Ref<Node>& child : parent.Children()) {
        // Skipping here drops the node's whole subtree. Active A with child B, followed by C,
        // gives A, B, C.
        if (!child->ActiveSelf())
            continue;
        positions.push_back(child->Position());
        CollectWaypoints(*child, positions);
    }
}

} // namespace

void Path::Describe(Fields& fields) {
    SH_FIELDS(fields, Root);
    fields.Require({"Root"});
}

std::vector<Vec3> Path::GetPath() const {
    std::vector<Vec3> positions;
    CollectWaypoints(*Root, positions);
    return positions;
}

} // namespace sh
