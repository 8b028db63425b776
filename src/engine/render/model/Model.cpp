/*
 * Takes a model's bounds, joints and rig scale from its parts at once, but leaves the meshes until
 * GetMesh is first called. BuildMeshes then sorts the parts by opacity, tags their vertices with
 * slots and adds coarser copies for the shadow. GetMesh is const yet fills mutable members without
 * a lock, so the first call must not run on two threads at once.
 */
#include "engine/render/model/Model.h"

#include <utility>

#include "engine/base/Lists.h"

namespace sh {

namespace {

constexpr float SHADOW_DETAIL = 0.5f;
/// A part casts a shadow only if it is at least this long.
constexpr float SMALLEST_CASTER = 0.06f;
/// Pavements, kerbs and rugs lie below this height. They take the shade of what stands on them, and cast none.
constexpr float GROUND_LEVEL = 0.045f;
constexpr float GROUND_LENGTH = 0.4f;

bool CastsShadow(const Part& part) {
    const Bounds bounds = part.GetBounds();
    const Vec3 size = bounds.Size();
    const bool isFlat = part.Shape.Type == Shape::Kind::Floor || part.Shape.Type == Shape::Kind::Disc;
    // Both tests must hold, so a low thing only 0.2 long can still cast.
    const bool isGround = bounds.Max.y <= GROUND_LEVEL && std::max(size.x, size.z) >= GROUND_LENGTH;
    return part.Style.Shadow && !isFlat && !isGround && std::max({size.x, size.y, size.z}) >= SMALLEST_CASTER;
}

} // namespace

Model::Model(int id, Json description, std::vector<Part> parts)
    : _id(id), _description(std::move(description)), _unbuilt(std::move(parts)) {
    for (const Part& part : _unbuilt) {
        _bounds.Add(part.GetBounds());
        if (part.Style.Joint.empty() || Contains(_joints, part.Style.Joint))
            continue;
        // The first part with a joint sets the scale for the whole model.
        if (_joints.empty())
            _rigScale = part.RigScale;
        _joints.push_back(part.Style.Joint);
    }
}

const Mesh& Model::GetMesh(MeshKind kind) const {
    if (!_unbuilt.empty())
        BuildMeshes();
    return _meshes[static_cast<int>(kind)];
}

void Model::BuildMeshes() const {
    // The exchange empties _unbuilt, which marks the meshes as built, while the loop keeps the old
    // list alive.
    for (const Part& part : std::exchange(_unbuilt, {})) {
        const auto add = [&](MeshKind kind, float detail) {
            _meshes[static_cast<int>(kind)].Add(part, detail, SlotOf(part));
        };
        const bool isSolid = part.Style.Color.A == 1;
        add(isSolid ? MeshKind::Solid : MeshKind::SeeThrough, part.Style.Detail);
        // A detail of 1 gives 0.5 here, and one of 2 is capped to give 0.75.
        if (isSolid && CastsShadow(part))
            add(MeshKind::Shadow, SHADOW_DETAIL * std::min(part.Style.Detail, 1.5f));
    }
}

uint32_t Model::SlotOf(const Part& part) const {
    const auto found = std::find(_joints.begin(), _joints.end(), part.Style.Joint);
    // The second joint gets slot 2. Empty names are never stored, so a part without a joint gets
    // 0.
    return found == _joints.end() ? 0 : 1 + (found - _joints.begin());
}

} // namespace sh
