#pragma once

#include "engine/render/Emitter.h"
#include "engine/render/frame/GeometryPool.h"

namespace sh {

class ModelRenderer;
class ParticleEffect;
class Stage;
class View;

/// The draw calls of the world, in the order they are made. The ground comes after what stands on it and from the top
/// down, so that little of it is shaded in vain. What shows through comes last of the solid things, and is drawn twice:
/// first its silhouette where the rest hides it, then itself.
enum class Pass { Shadow, Solid, Ground, ShowsThrough, SeeThrough };
inline constexpr int PASSES = 5;

/// Turns the stage into a few batches over one pool of geometry. It makes no GL call.
class Frame {
public:
    void Build(const Stage& stage, const View& view);

    const GeometryPool& Pool() const { return _pool; }
    const Batch& GetBatch(Pass pass) const { return _batches[static_cast<int>(pass)]; }

private:
    struct Instance {
        const sh::Model& Model;
        Mat4 Transform;
        Color Tint;
        bool ShowsThrough;
        /// In the world.
        sh::Bounds Bounds;
    };

    struct Deferred {
        MeshCopy Copy;
        float Order;
    };

    void AddRenderer(const ModelRenderer& renderer, const View& view);
    void AddParticles(const ParticleEffect& effect, const View& view);
    void AddVisible(const Instance& instance, const View& view);
    MeshCopy Place(const Instance& instance, MeshKind kind);
    void AddInOrder(std::vector<Deferred>& deferred, Pass pass);
    Batch& EditBatch(Pass pass) { return _batches[static_cast<int>(pass)]; }

    GeometryPool _pool;
    std::array<Batch, PASSES> _batches;
    std::vector<Deferred> _ground;
    std::vector<Deferred> _seeThrough;
    /// Of the instance that is being added.
    std::vector<Mat4> _joints;
    std::vector<Particle> _particles;
};

} // namespace sh
