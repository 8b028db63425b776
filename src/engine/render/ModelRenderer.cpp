/*
 * Ties a model to a node and supplies its joint matrices. Models come from the library; when one
 * is set, BindJoints looks up its joints in the animator's rig, and GetPose later reads the pose
 * through those indices. Renderers are listed on the Stage only while enabled.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/Stage.h"
#include "engine/render/model/Model.h"

namespace sh {

SH_COMPONENT(ModelRenderer);

namespace {

Json AsPart(const Json& description) {
    return description.IsString() ? Json::Object({{"model", description}}) : description;
}

// Wrapping the description as a single part puts the new colours around it without altering any
// colours it has itself.
Json Recolored(const Json& description, const Json& colors) {
    return Json::Object({{"parts", Json::Array({AsPart(description)})}, {"colors", colors}});
}

} // namespace

void ModelRenderer::Describe(Fields& fields) {
    Json model, parts, colors;
    SH_FIELDS(fields, model, parts, colors, _tint, _shadows, _showsThrough);
    fields.Check(model.IsNull() || parts.IsNull(), "either \"model\" or \"parts\"");
    // The library takes one description, so bare parts are put into an object first.
    if (!parts.IsNull())
        model = Json::Object({{"parts", parts}});
    if (!model.IsNull())
        _model = _library->Get(colors.IsNull() ? model : Recolored(model, colors));
}

void ModelRenderer::Construct() {
    BindJoints();
}

void ModelRenderer::OnEnable() {
    _stage->Renderers.Add(*this);
}

void ModelRenderer::OnDisable() {
    _stage->Renderers.Remove(*this);
}

void ModelRenderer::SetModel(ModelRef model) {
    // The indices in _rigJoints belong to one model's joint list, so a different model needs a new
    // binding.
    if (std::exchange(_model, model) != model)
        BindJoints();
}

void ModelRenderer::SetModel(std::string_view name) {
    SetModel(_library->Get(name));
}

void ModelRenderer::SetColor(std::string_view slot, Color color) {
    if (!_model)
        return;
    // Works on a copy, since the model may be shared. A plain name becomes an object that can hold
    // colours, and colours already set for other slots are kept.
    Json description = AsPart(_model->Description());
    Json colors = description.Find("colors") ? description["colors"] : Json::Object();
    description.Set("colors", colors.Set(slot, ToJson(color)));
    SetModel(_library->Get(description));
}

void ModelRenderer::BindJoints() {
    _rigJoints.clear();
    _animator = _model && !_model->Joints().empty() ? GetNode().GetComponentInParent<Animator>() : nullptr;
    if (!_animator)
        return;
    for (const std::string& joint : _model->Joints()) {
        // A joint that is not found keeps its negative index, so that _rigJoints stays parallel to
        // the model's joints.
        _rigJoints.push_back(_animator->FindJoint(joint));
        if (_rigJoints.back() < 0)
            Log::Error("{}: the animator's rig has no joint \"{}\"", GetNode().Path(), joint);
    }
}

void ModelRenderer::GetPose(std::vector<Mat4>& joints) const {
    // Joints without a counterpart in the rig stay at identity.
    joints.assign(_model ? _model->Joints().size() : 0, Mat4(1));
    for (size_t i = 0; _animator && i < _rigJoints.size(); ++i) {
        if (_rigJoints[i] >= 0)
            joints[i] = _animator->Pose()[_rigJoints[i]];
        // Scales only the translation: at a rig scale of 0.5, a joint at height 2 moves to 1 and
        // keeps its rotation.
        joints[i][3] *= Vec4(Vec3(_model->RigScale()), 1);
    }
}

} // namespace sh
