/*
 * Follows a press from start to release: the press sets the centre and shows the stick, drags turn
 * the finger's offset into a direction, and a release or disabling clears it.
 */
#include "engine/ui/Joystick.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(Joystick);

void Joystick::Describe(Fields& fields) {
    Pressable::Describe(fields);
    SH_FIELDS(fields, _background, _handle, _radius, _deadZone);
    fields.Require({"background", "handle"});
    fields.Check(_radius > 0, "a radius above 0");
}

void Joystick::Construct() {
    Pressable::Construct();
    HideBackground();
}

void Joystick::HideBackground() {
    _background->Deactivate();
}

void Joystick::OnPress(Vec2 point) {
    _center = point;
    _background->Activate();
    OnDrag(point);
}

void Joystick::OnDrag(Vec2 point) {
    Vec2 tilt = (point - _center) / _radius;
    // With a radius of 100, a finger 150 to the right pulls the centre along by 50, which keeps it
    // on the rim.
    if (glm::length(tilt) > 1) {
        tilt = glm::normalize(tilt);
        _center = point - tilt * _radius;
    }
    // Only the direction has a dead zone; the handle still shows the small tilt.
    _direction = glm::length(tilt) > _deadZone ? tilt : Vec2(0);
    _background->SetLocalPosition(Vec3(_center, 0));
    _handle->SetLocalPosition(Vec3(tilt * _radius, 0));
}

void Joystick::OnRelease(bool) {
    _direction = {};
    HideBackground();
}

void Joystick::OnDisable() {
    _direction = {};
}

} // namespace sh
