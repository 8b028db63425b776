#pragma once

#include "engine/anim/Ease.h"
#include "engine/scene/Component.h"

namespace sh {

/// Slides a door open and shut. The right leaf is optional.
class SlidingDoorAnimator : public Component, public IFrameUpdate {
public:
    void Describe(Fields& fields) override;
    void Update(float deltaTime) override;

    void OpenDoors() { _direction = 1; }
    void CloseDoors() { _direction = -1; }
    /// From 0, shut, to 1.
    float OpenShare() const { return _openShare; }

private:
    Ref<Node> _leftDoor;
    Ref<Node> _rightDoor;
    Vec3 _openPositionLeft{0};
    Vec3 _openPositionRight{0};
    Vec3 _closedPositionLeft{0};
    Vec3 _closedPositionRight{0};
    float _speed = 2;
    Ease _doorCurve = Ease::InOutSine;
    float _openShare = 0;
    float _direction = 0;
};

} // namespace sh
