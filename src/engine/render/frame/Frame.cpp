/*
 * Turns the stage's renderers and particle effects into one batch per pass. Each instance is
 * culled against the view, its meshes are borrowed from the pool with their matrices written to
 * slots, and the copies go to a batch at once or wait in a list that must be sorted first. The
 * joints of the current instance are shared through _joints, which has to be filled before Place
 * is called.
 */
#include "engine/render/frame/Frame.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Stage.h"
#include "engine/render/frame/View.h"

namespace sh {

namespace {

/// How far a pose may take a jointed model out of its bounds at rest.
constexpr float POSE_MARGIN = 0.25f;
// Shadows have no partial strength here: a model fading out drops its shadow at once when its
// alpha falls below one half.
constexpr float FAINTEST_CASTER = 0.5f;

// A tile one unit wide with its top at height 0 counts as ground; a strip 0.5 wide does not,
// because its narrower side decides.
bool IsGround(const Bounds& bounds) {
    return bounds.Max.y < 0.1f && std::min(bounds.Size().x, bounds.Size().z) > 0.6f;
}

bool Has(const Model& model, MeshKind kind) {
    return !model.GetMesh(kind).Indices.empty();
}

} // namespace

void Frame::Build(const Stage& stage, const View& view) {
    _pool.BeginFrame();
    for (Batch& batch : _batches)
        batch.Begin();
    for (const ModelRenderer* renderer : stage.Renderers.Members())
        AddRenderer(*renderer, view);
    for (const ParticleEffect* effect : stage.Effects.Members())
        AddParticles(*effect, view);
    // The deferred lists can be sorted only once renderers and particles are all in them, and the
    // batches must not end before that.
    AddInOrder(_ground, Pass::Ground);
    AddInOrder(_seeThrough, Pass::SeeThrough);
    for (Batch& batch : _batches)
        batch.End();
}

void Frame::AddRenderer(const ModelRenderer& renderer, const View& view) {
    const Model* model = renderer.GetModel().Get();
    if (!model || model->GetBounds().IsEmpty() || renderer.Alpha() <= 0 || renderer.GetNode().WorldScale() == Vec3(0))
        return;
    const Mat4 transform = renderer.GetNode().WorldMatrix();
    const Bounds bounds = model->GetBounds().Padded(Vec3(model->Joints().empty() ? 0 : POSE_MARGIN));
    const Instance instance{*model, transform, renderer.Tint(), renderer.ShowsThrough(), bounds.Transformed(transform)};

    // The two tests are independent: a model out of view may still throw a shadow into it, and
    // then only its shadow mesh is placed.
    const bool isSeen = view.Sees(instance.Bounds);
    const bool shades = renderer.CastsShadows() && renderer.Alpha() >= FAINTEST_CASTER &&
                        view.SeesShadowOf(instance.Bounds) && Has(*model, MeshKind::Shadow);
    if (isSeen || shades)
        renderer.GetPose(_joints);
    if (isSeen)
        AddVisible(instance, view);
    if (shades)
        EditBatch(Pass::Shadow).Add(Place(instance, MeshKind::Shadow));
}

void Frame::AddParticles(const ParticleEffect& effect, const View& view) {
    _particles.clear();
    effect.CollectParticles(_particles);
    const Node& node = effect.GetNode();
    for (const Particle& particle : _particles) {
        // A particle that faces the camera takes the view's rotation in place of the node's; its
        // own rotation is applied first either way.
        const Quat rotation = (particle.FacesCamera ? view.Rotation : node.Rotation()) * particle.Rotation;
        const Mat4 place = glm::translate(Mat4(1), node.TransformPoint(particle.Position)) * glm::mat4_cast(rotation);
        const Mat4 transform = glm::scale(place, Vec3(particle.Size * node.WorldScale().x));
        const Model& model = *particle.Model.Get();
        const Instance instance{model, transform, particle.Tint, false, model.GetBounds().Transformed(transform)};
        // Particles have no pose. Identity joints replace those left by the previous instance and
        // match the number of slots borrowed.
        _joints.assign(model.Joints().size(), Mat4(1));
        if (view.Sees(instance.Bounds))
            AddVisible(instance, view);
    }
}

void Frame::AddVisible(const Instance& instance, const View& view) {
    // Negated so that ascending order draws the farthest first, as blending needs: distance 9
    // gives -9 and comes before -2.
    const float nearness = -glm::distance(instance.Bounds.Center(), view.Eye);
    if (Has(instance.Model, MeshKind::Solid)) {
        const MeshCopy copy = Place(instance, MeshKind::Solid);
        if (instance.Tint.A < 1)
            _seeThrough.push_back({copy, nearness});
        else if (instance.ShowsThrough)
            EditBatch(Pass::ShowsThrough).Add(copy);
        else if (IsGround(instance.Bounds))
            _ground.push_back({copy, -instance.Bounds.Max.y});
        else
            EditBatch(Pass::Solid).Add(copy);
    }
    // A model can have both meshes. When a tint puts the solid one in this list too, their order
    // is equal and the solid one stays first.
    if (Has(instance.Model, MeshKind::SeeThrough))
        _seeThrough.push_back({Place(instance, MeshKind::SeeThrough), nearness});
}

MeshCopy Frame::Place(const Instance& instance, MeshKind kind) {
    const MeshCopy copy = _pool.Borrow(instance.Model, kind);
    uint32_t slot = copy.FirstSlot;
    _pool.SetSlot(slot, instance.Transform, instance.Tint);
    // The first slot holds the model's own transform and joint i goes to slot FirstSlot + 1 + i.
    for (const Mat4& joint : _joints)
        _pool.SetSlot(++slot, instance.Transform * joint, instance.Tint);
    return copy;
}

void Frame::AddInOrder(std::vector<Deferred>& deferred, Pass pass) {
    // Stable, so that equal entries keep their order from frame to frame and the batch can keep
    // its indices.
    std::stable_sort(deferred.begin(), deferred.end(), [](const auto& a, const auto& b) { return a.Order < b.Order; });
    for (const Deferred& entry : deferred)
        EditBatch(pass).Add(entry.Copy);
    deferred.clear();
}

} // namespace sh
