#include "engine/render/CameraRig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"

namespace sh {

SH_COMPONENT(CameraRig);

void CameraRig::Describe(Fields& fields) {
    SH_FIELDS(fields, _follow, _lookAt, _followOffset, _lookOffset, _damping);
}

void CameraRig::Construct() {
    _camera = GetNode().GetComponentInChildren<Camera>(Inactive::Include);
}

void CameraRig::OnEnable() {
    _stage->Rigs.Add(*this);
}

void CameraRig::OnDisable() {
    _stage->Rigs.Remove(*this);
}

float CameraRig::FieldOfView() const {
    return _camera->FieldOfView();
}

void CameraRig::SetFieldOfView(float degrees) {
    _camera->SetFieldOfView(degrees);
}

void CameraRig::Snap() {
    Approach(1);
}

// The very first target is jumped to: where the rig was authored is nothing to glide from.
void CameraRig::Step(float deltaTime) {
    Approach(_hasFollowed && _damping > 0 ? 1 - std::exp(-deltaTime / _damping) : 1);
}

// It aims from where it is heading for, not from where it is, so trailing behind never swings the view.
void CameraRig::Approach(float share) {
    Node& node = GetNode();
    const Vec3 goal = _follow ? _follow->Position() + _followOffset : node.Position();
    if (_follow) {
        node.SetPosition(Lerp(node.Position(), goal, share));
        _hasFollowed = true;
    }
    if (_lookAt)
        node.SetRotation(Slerp(node.Rotation(), LookRotation(_lookAt->Position() + _lookOffset - goal), share));
}

} // namespace sh
