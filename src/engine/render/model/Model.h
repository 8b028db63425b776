#pragma once

#include "engine/assets/Json.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/Part.h"

namespace sh {

/// A model has a mesh for each way of drawing it. The shadow's is coarser and leaves small parts out.
enum class MeshKind { Solid, SeeThrough, Shadow };
inline constexpr int MESH_KINDS = 3;

/// Parts in their final colours. Its meshes are made when it is first seen, so a run without drawing makes none.
class Model {
public:
    Model(int id, Json description, std::vector<Part> parts);

    /// Counts up from 0 in one game.
    int Id() const { return _id; }
    const Json& Description() const { return _description; }
    const std::vector<std::string>& Joints() const { return _joints; }
    float RigScale() const { return _rigScale; }
    /// At rest.
    const Bounds& GetBounds() const { return _bounds; }
    const Mesh& GetMesh(MeshKind kind) const;

private:
    void BuildMeshes() const;
    uint32_t SlotOf(const Part& part) const;

    int _id;
    Json _description;
    std::vector<std::string> _joints;
    float _rigScale = 1;
    Bounds _bounds;
    mutable std::vector<Part> _unbuilt;
    mutable std::array<Mesh, MESH_KINDS> _meshes;
};

} // namespace sh
