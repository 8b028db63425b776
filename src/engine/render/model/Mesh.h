#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace sh {

struct Part;

struct Vertex {
    Vec3 Position;
    /// The normal, and how much the point glows.
    std::array<int8_t, 4> Shading;
    std::array<uint8_t, 4> Color;
    /// Which transform moves it: in a model's mesh, 0 for the model itself and then one for each of its joints.
    uint32_t Slot;
};

/// Triangles that run clockwise as seen from outside.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    void Add(const Part& part, float detail, uint32_t slot);
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
};

} // namespace sh
