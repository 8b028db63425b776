/*
 * Declares the warden as a small state machine on top of StaffUnit's walking: callers give him a
 * cell, and the private steps carry him through claiming it and back.
 */
#pragma once

#include "units/staff/StaffUnit.h"

namespace sh {

class BasePrisonCell;

enum class AIWardenState { None, GoToCell, Progress, Idle, GoToSpawn, Wait };

/// Calms angry prisoners for as long as his offer lasts. AIWardenControlSystem hands him the cells.
class AIPolicemanWarden : public StaffUnit {
public:
    using Pool = PoolOf<AIPolicemanWarden>;

    void Describe(Fields& fields) override;
    using StaffUnit::Reset;
    void Reset(const UnitConfig& config) override;
    std::string_view StateName() const override;

    void AssignCell(BasePrisonCell& cell);
    void UnassignCell();
    Ref<BasePrisonCell> AssignedCell() const { return _assignedCell; }
    AIWardenState WardenState() const { return _currentState; }
    void EnableWeapon(bool enabled);
    void LifetimeIsOver();

private:
    void OnArrived() override;
    void StartClaimPrisoner();
    void CompleteClaimPrisoner();
    void TryChangeTarget();

    Ref<Node> _weapon;
    AIWardenState _currentState = AIWardenState::None;
    // Null without a job. While it is set, he is subscribed to the cell's AggressiveEventStop.
    Ref<BasePrisonCell> _assignedCell;
};

} // namespace sh
