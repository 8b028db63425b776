/*
 * Turns a box, sphere or capsule on a node into a footprint in the world, measured when asked for
 * and kept until the node's transform version or the shape changes. The base class places the
 * centre and axis, and each shape's Measure fills in its size.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"

namespace sh {

SH_COMPONENT(BoxCollider);
SH_COMPONENT(SphereCollider);
SH_COMPONENT(CapsuleCollider);

void Collider::Describe(Fields& fields) {
    SH_FIELDS(fields, _center, _isTrigger, _blocks);
}

void Collider::OnEnable() {
    _physics->Add(*this);
    ListenToTransform(true);
}

void Collider::OnDisable() {
    _physics->Remove(*this);
    ListenToTransform(false);
}

void Collider::OnTransformChanged() {
    if (_serial != 0)
        _physics->MarkChanged(*this);
}

// The node's version says nothing of a new size, so the kept measurement has to be dropped here.
void Collider::OnShapeChanged() {
    _measuredVersion = 0;
    OnTransformChanged();
}

const Footprint& Collider::GetFootprint() const {
    const Node& node = GetNode();
    if (std::exchange(_measuredVersion, node.TransformVersion()) == node.TransformVersion())
        return _footprint;

    const Vec3 center = node.TransformPoint(_center);
    // A right axis that points straight up or down leaves nothing when flattened, so the world's X
    // stands in.
    const Vec2 axisX = Normalized(Flat(node.Rotation() * RIGHT));
    _footprint = {.Center = Flat(center), .AxisX = axisX == Vec2(0) ? Vec2(1, 0) : axisX};
    Measure(_footprint, glm::abs(node.WorldScale()));
    // Measure sets heights about zero, so the lift to the centre must follow it.
    _footprint.Bottom += center.y;
    _footprint.Top += center.y;
    return _footprint;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    SH_FIELDS(fields, _size);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    OnShapeChanged();
}

void BoxCollider::Measure(Footprint& footprint, Vec3 scale) const {
    const Vec3 half = _size * scale / 2.0f;
    footprint.HalfSize = Flat(half);
    footprint.Top = half.y;
    footprint.Bottom = -half.y;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    SH_FIELDS(fields, _radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    OnShapeChanged();
}

void SphereCollider::Measure(Footprint& footprint, Vec3 scale) const {
    // The larger sideways scale wins, which keeps the footprint a disc: 0.5 scaled by 2 and 1
    // gives 1.
    footprint.Radius = _radius * std::max(scale.x, scale.z);
    footprint.Top = footprint.Radius;
    footprint.Bottom = -footprint.Radius;
}

void CapsuleCollider::Describe(Fields& fields) {
    SphereCollider::Describe(fields);
    SH_FIELDS(fields, _height);
}

void CapsuleCollider::Measure(Footprint& footprint, Vec3 scale) const {
    SphereCollider::Measure(footprint, scale);
    // The height includes the round ends, so it never falls below the sphere's: radius 0.5 and
    // height 0.5, unscaled, give a top of 0.5, not 0.25.
    footprint.Top = std::max(footprint.Radius, _height * scale.y / 2);
    footprint.Bottom = -footprint.Top;
}

} // namespace sh
