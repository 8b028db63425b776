#pragma once

namespace sh {

/// What a unit is doing, which also picks its pose.
enum class UnitState {
    Idle,
    Waiting,
    Moving,
    MovingToCell,
    Following,
    Leaving,
    VisitorSeat,
    Register,
    Aggressive,
    MovingToAggressive,
    Lie,
    PushUp,
    Cry,
    WaitingCop,
    MoveToSeat,
    FollowToUnit,
};

} // namespace sh
