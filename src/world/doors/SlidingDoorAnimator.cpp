/*
 * Moves one or two door leaves by advancing a single open share each frame in the direction last
 * asked for, so a reversal midway carries on from where the leaves are.
 */
#include "world/doors/SlidingDoorAnimator.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(SlidingDoorAnimator);

void SlidingDoorAnimator::Describe(Fields& fields) {
    SH_FIELDS(fields, _leftDoor, _closedPositionLeft, _openPositionLeft);
    SH_FIELDS(fields, _rightDoor, _closedPositionRight, _openPositionRight, _speed, _doorCurve);
    fields.Require({"leftDoor"});
}

void SlidingDoorAnimator::Update(float deltaTime) {
    if (_direction == 0)
        return;
    _openShare = Clamp01(_openShare + _direction * _speed * deltaTime);
    const float blend = Clamp01(Evaluate(_doorCurve, _openShare));
    _leftDoor->SetLocalPosition(Lerp(_closedPositionLeft, _openPositionLeft, blend));
    if (_rightDoor)
        _rightDoor->SetLocalPosition(Lerp(_closedPositionRight, _openPositionRight, blend));
    // Clamping lands exactly on 0 or 1, so equality is enough to stop. At speed 2 a full slide
    // takes half a second.
    if (_openShare == (_direction > 0 ? 1 : 0))
        _direction = 0;
}

} // namespace sh
