/*
 * Walks a warden to a cell, has him hold out an arm there for a moment and sends him back to his
 * spawn point. AssignCell starts the walk and OnArrived starts the timed claim, whose end asks the
 * cell to calm its prisoner. The job itself is closed by TryChangeTarget, which answers the cell's
 * AggressiveEventStop and so can cut in at any stage.
 */
#include "units/staff/AIPolicemanWarden.h"

#include "core/timing/InvokeSystem.h"
#include "engine/assets/Fields.h"
#include "units/UnitFactory.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/cells/BasePrisonCell.h"
#include "world/staff/PoliceSpawnPoint.h"

namespace sh {

SH_COMPONENT(AIPolicemanWarden);

namespace {
constexpr float CLAIM_TIME = 1.5f;
constexpr float ARM_TIME = 0.25f;
} // namespace

void AIPolicemanWarden::Describe(Fields& fields) {
    StaffUnit::Describe(fields);
    SH_FIELDS(fields, _weapon);
}

void AIPolicemanWarden::Reset(const UnitConfig& config) {
    StaffUnit::Reset(config);
    _currentState = AIWardenState::Idle;
    // Must follow StaffUnit::Reset, which sets the weight of this layer to 0.
    SetLayerWeight(ARMS_LAYER, 1);
    SetAnimatorFloat(AnimationFloat::Hand, 0);
    if (const auto point = _aiPoliceSystem->GetFreeSpawnPolicePoint(UnitType::AIPolicemanWarden))
        SetSpawnPoint(*point);
}

std::string_view AIPolicemanWarden::StateName() const {
    return NameOf(_currentState);
}

void AIPolicemanWarden::EnableWeapon(bool enabled) {
    if (_weapon)
        _weapon->SetActive(enabled);
}

void AIPolicemanWarden::AssignCell(BasePrisonCell& cell) {
    _assignedCell = &cell;
    _currentState = AIWardenState::GoToCell;
    MakeBusy();
    SetOut(cell.GetAggressiveInteractivePoint()->Position());
    // The subscription lasts until UnassignCell removes it, so the two calls belong in pairs.
    cell.AggressiveEventStop.Add(this, &AIPolicemanWarden::TryChangeTarget);
}

void AIPolicemanWarden::UnassignCell() {
    // The field is emptied first, so a second call finds null and does nothing.
    if (const auto cell = std::exchange(_assignedCell, nullptr))
        cell->AggressiveEventStop.Remove(this, &AIPolicemanWarden::TryChangeTarget);
}

void AIPolicemanWarden::OnArrived() {
    // Without this, OnArrived would run again next frame and restart the claim.
    Halt();
    if (_currentState == AIWardenState::GoToCell) {
        StartClaimPrisoner();
    } else {
        _currentState = AIWardenState::Wait;
        OnSpawnPoint();
    }
}

void AIPolicemanWarden::StartClaimPrisoner() {
    _currentState = AIWardenState::Progress;
    // The target is put at his own height, so he turns without tilting.
    GetNode().LookAt(Unflat(Flat(_assignedCell->AggressivePoint()->Position()), Position().y));
    SmoothSetAnimatorFloat(AnimationFloat::Hand, 1, ARM_TIME);
    InvokeSystem::StartInvoke({this, &AIPolicemanWarden::CompleteClaimPrisoner}, CLAIM_TIME);
}

void AIPolicemanWarden::CompleteClaimPrisoner() {
    if (_assignedCell)
        _assignedCell->CalmPrisoner();
    SmoothSetAnimatorFloat(AnimationFloat::Hand, 0, ARM_TIME);
}

// The prisoner is calm, whoever saw to it.
void AIPolicemanWarden::TryChangeTarget() {
    // Only in Progress is the claim timer pending and the arm raised.
    if (_currentState == AIWardenState::Progress) {
        InvokeSystem::CancelInvoke({this, &AIPolicemanWarden::CompleteClaimPrisoner}, true);
        SmoothSetAnimatorFloat(AnimationFloat::Hand, 0, ARM_TIME);
    }
    UnassignCell();
    _currentState = AIWardenState::GoToSpawn;
    SetOutForSpawn();
    // Comes last because an OnFree handler may assign a new cell at once, and that must overwrite
    // the state and the walk set above.
    MakeFree();
}

void AIPolicemanWarden::LifetimeIsOver() {
    _unitFactory->RemovePolicemanWarden(*this);
}

} // namespace sh
