/*
 * Derives the view and projection from the node's pose and the field of view, and converts between
 * canvas points and the world. WorldToScreen, ScreenToRay and ProjectionMatrix all build on
 * HalfExtent, so they agree on what is seen where.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Stage.h"

namespace sh {

SH_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    SH_FIELDS(fields, _fieldOfView, _near, _far, _background);
    fields.Check(_fieldOfView > 0 && _fieldOfView < 180, "a field of view between 0 and 180");
    fields.Check(_near > 0 && _far > _near, "\"near\" above 0 and \"far\" beyond it");
}

void Camera::OnEnable() {
    _stage->Cameras.Add(*this);
}

void Camera::OnDisable() {
    _stage->Cameras.Remove(*this);
}

Vec2 Camera::HalfExtent() const {
    // A canvas 2400 units high gives 1.25, so the half height at 60 degrees grows from 0.577 to
    // 0.722 while the width stays.
    const float canvasHeights = _screen->CanvasSize().y / Screen::REFERENCE_SIZE.y;
    return Vec2(_screen->Aspect(), 1) * canvasHeights * std::tan(glm::radians(_fieldOfView) / 2);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 view = glm::conjugate(GetNode().Rotation()) * (world - Position());
    // Avoids a division by zero in the camera's plane; the returned Z stays exact.
    const float depth = std::abs(view.z) > 1e-6f ? view.z : 1e-6f;
    return {(Vec2(view) / (HalfExtent() * depth) + 1.0f) / 2.0f * _screen->CanvasSize(), view.z};
}

Ray Camera::ScreenToRay(Vec2 screen) const {
    const Vec2 offset = (screen / _screen->CanvasSize() * 2.0f - 1.0f) * HalfExtent();
    return {Position(), GetNode().Rotation() * glm::normalize(Vec3(offset, 1))};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // Left-handed, with depth from -1 to 1.
    return glm::perspectiveLH_NO(2 * std::atan(HalfExtent().y), _screen->Aspect(), _near, _far);
}

} // namespace sh
