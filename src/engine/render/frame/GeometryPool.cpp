/*
 * Lends out mesh copies whose vertices stay put, and keeps index lists that name the copies to
 * draw. A new copy is appended only when a shelf has lent all it has; after that, only slots
 * change.
 */
#include "engine/render/frame/GeometryPool.h"

#include <utility>

namespace sh {

MeshCopy GeometryPool::Borrow(const Model& model, MeshKind kind) {
    const size_t index = model.Id() * MESH_KINDS + static_cast<int>(kind);
    if (index >= _shelves.size())
        _shelves.resize(index + 1);
    Shelf& shelf = _shelves[index];
    // The first loan in a frame resets its shelf, so BeginFrame need not visit them all.
    if (std::exchange(shelf.Frame, _frame) != _frame)
        shelf.Lent = 0;
    if (shelf.Lent == shelf.Copies.size())
        shelf.Copies.push_back(AddCopy(model.GetMesh(kind), 1 + model.Joints().size()));
    return shelf.Copies[shelf.Lent++];
}

MeshCopy GeometryPool::AddCopy(const Mesh& mesh, size_t slotCount) {
    const MeshCopy copy{&mesh, static_cast<uint32_t>(_vertices.size()), static_cast<uint32_t>(_slots.size())};
    for (Vertex vertex : mesh.Vertices) {
        // A mesh counts its slots from 0; with FirstSlot 40, slot 2 becomes 42.
        vertex.Slot += copy.FirstSlot;
        _vertices.push_back(vertex);
    }
    _slots.resize(_slots.size() + slotCount);
    return copy;
}

void GeometryPool::SetSlot(uint32_t slot, const Mat4& transform, Color tint) {
    // The fourth row of an affine matrix is constant, so it is left out.
    const Mat4 rows = glm::transpose(transform);
    _slots[slot] = {{rows[0], rows[1], rows[2]}, tint};
}

void Batch::Begin() {
    _added = 0;
    _unchanged = 0;
}

void Batch::Add(const MeshCopy& copy) {
    if (_added < _copies.size() && _copies[_added] == copy) {
        _unchanged += copy.Source->Indices.size();
        ++_added;
        return;
    }
    // Cuts off the old tail at the first difference. After A B C, adding A C keeps A's indices and
    // appends C's.
    End();
    const size_t first = _indices.size();
    _indices.insert(_indices.end(), copy.Source->Indices.begin(), copy.Source->Indices.end());
    for (size_t i = first; i < _indices.size(); ++i)
        _indices[i] += copy.FirstVertex;
    _copies.push_back(copy);
    ++_added;
}

void Batch::End() {
    if (_added == _copies.size())
        return;
    _copies.resize(_added);
    _indices.resize(_unchanged);
}

} // namespace sh
