#pragma once

#include <vector>

#include "engine/render/model/Model.h"

namespace sh {

/// A mesh's vertices in the pool, with transform slots of their own.
struct MeshCopy {
    const Mesh* Source = nullptr;
    uint32_t FirstVertex = 0;
    uint32_t FirstSlot = 0;

    bool operator==(const MeshCopy&) const = default;
};

/// What the vertex shader reads for one slot: three rows of a matrix, and a tint.
struct Slot {
    std::array<Vec4, 3> Rows;
    Color Tint;
};

/// One vertex list for the whole world. It holds as many copies of each mesh as were ever in view at once, and lends
/// them out anew each frame, so things that move, pop up or vanish cost no upload and everything is one draw call.
class GeometryPool {
public:
    /// Takes back every copy.
    void BeginFrame() { ++_frame; }
    MeshCopy Borrow(const Model& model, MeshKind kind);
    void SetSlot(uint32_t slot, const Mat4& transform, Color tint);

    /// Only ever grows.
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Slot>& Slots() const { return _slots; }

private:
    struct Shelf {
        std::vector<MeshCopy> Copies;
        size_t Lent = 0;
        uint64_t Frame = 0;
    };

    MeshCopy AddCopy(const Mesh& mesh, size_t slotCount);

    std::vector<Vertex> _vertices;
    std::vector<Slot> _slots;
    std::vector<Shelf> _shelves;
    uint64_t _frame = 0;
};

/// The indices of one draw call. They are rewritten only from the first copy that differs from the frame before.
class Batch {
public:
    void Begin();
    void Add(const MeshCopy& copy);
    void End();

    const std::vector<uint32_t>& Indices() const { return _indices; }
    /// How many of the indices are as they were in the frame before.
    size_t Unchanged() const { return _unchanged; }

private:
    std::vector<MeshCopy> _copies;
    std::vector<uint32_t> _indices;
    size_t _added = 0;
    size_t _unchanged = 0;
};

} // namespace sh
