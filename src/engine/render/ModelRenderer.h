#pragma once

#include "engine/render/ModelRef.h"
#include "engine/scene/Component.h"

namespace sh {

class Animator;
class ModelLibrary;
class Stage;

/// Shows a model at its node; `SetEnabled(false)` hides it. The notation is in docs/models.md.
/// A model with joints takes the pose of the nearest Animator on or above its node.
class ModelRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    ModelRef GetModel() const { return _model; }
    /// An empty reference shows nothing.
    void SetModel(ModelRef model);
    void SetModel(std::string_view name);
    /// Repaints one colour slot of the present model. Each colouring is a model of its own: don't tween this.
    void SetColor(std::string_view slot, Color color);

    /// Multiplies every colour, for dimming and fading.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float Alpha() const { return _tint.A; }
    void SetAlpha(float alpha) { _tint.A = alpha; }

    bool CastsShadows() const { return _shadows; }
    void SetCastsShadows(bool shadows) { _shadows = shadows; }

    /// Whatever stands in front of it, it shows through as a silhouette: for the one whom the player steers.
    bool ShowsThrough() const { return _showsThrough; }

    /// Where each joint of the model is now, in the node's space.
    void GetPose(std::vector<Mat4>& joints) const;

protected:
    void Construct() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindJoints();

    ModelRef _model;
    Color _tint;
    bool _shadows = true;
    bool _showsThrough = false;
    Ref<Animator> _animator;
    std::vector<int> _rigJoints;
    Inject<ModelLibrary> _library{this};
    Inject<Stage> _stage{this};
};

} // namespace sh
