/*
 * Fetches prisoners and leads them to cells, several at once if his capacity allows. GoToCriminal
 * sends him out, TryTakeCriminal makes him the owner, and that change of owner leads to
 * TryFindCell, which picks a cell or has him wait at his post. TryPutCriminal hands over at the
 * cell, and RemoveUnit sends him home after the last one. Whom he leads is asked of the unit
 * factory by owner; _currentCriminal names the one whose kind decides the cell.
 */
#include "units/staff/AIPolicemanSecurity.h"

#include "core/timing/GameProgress.h"
#include "engine/nav/NavAgent.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "units/dispatch/Dispatcher.h"
#include "world/cells/BasePrisonCell.h"
#include "world/points/PointsFactory.h"

namespace sh {

SH_COMPONENT(AIPolicemanSecurity);

void AIPolicemanSecurity::Reset(const UnitConfig& config) {
    StaffUnit::Reset(config);
    _securityState = Duty::Idle;
}

void AIPolicemanSecurity::TearDown() {
    if (_checkCell)
        _checkCell->CompletedEvent.Remove(this, &AIPolicemanSecurity::CheckCell);
    if (_currentCriminal)
        _currentCriminal->OnChangeOwner.Remove(this, &AIPolicemanSecurity::CurrentCriminalOnChangeOwner);
    _currentCriminal = nullptr;
    // Those he still leads hold a subscription too; left in place, their move to a cell would call
    // a guard already torn down.
    for (const Ref<AIUnit>& unit : Criminals())
        unit->OnMoveToCell.Remove(this, &AIPolicemanSecurity::RemoveUnit);
    _currentCell = nullptr;
    _criminalCapacity = 0;
    StaffUnit::TearDown();
}

std::string_view AIPolicemanSecurity::StateName() const {
    return NameOf(_securityState);
}

std::vector<Ref<AIUnit>> AIPolicemanSecurity::Criminals() const {
    return _unitFactory->GetAllUnitsByOwner(*this);
}

bool AIPolicemanSecurity::IsAtCapacity() const {
    // After TearDown the capacity is 0 and 0 >= 0 holds, so he can't become free until
    // ApplyCapacity gives him room.
    return _unitFactory->CountUnitsByOwner(*this) >= _criminalCapacity;
}

void AIPolicemanSecurity::ApplyCapacity(int capacity) {
    _criminalCapacity = capacity;
    MakeFree();
}

void AIPolicemanSecurity::MakeFree() {
    if (!IsAtCapacity())
        StaffUnit::MakeFree();
}

void AIPolicemanSecurity::Tick(float deltaTime) {
    if (_agent->IsEnabled())
        StaffUnit::Tick(deltaTime);
}

void AIPolicemanSecurity::GoToCriminal(AIUnit& unit) {
    if (!_agent->IsEnabled())
        return;
    _currentCriminal = &unit;
    unit.OnChangeOwner.Add(this, &AIPolicemanSecurity::CurrentCriminalOnChangeOwner);
    _securityState = Duty::GoToCriminal;
    MakeBusy();
    SetOut(unit.Position());
}

void AIPolicemanSecurity::OnArrived() {
    if (_securityState == Duty::GoToCriminal)
        return TryTakeCriminal();
    if (_securityState == Duty::GoToCell)
        return TryPutCriminal();
    // Any other arrival is at his post. If he came to wait for a cell or still leads somebody, he
    // searches again.
    OnSpawnPoint();
    if (_securityState == Duty::WaitFreeCell || _unitFactory->GetFirstUnitByOwner(*this))
        TryFindCell();
    else
        Halt();
}

void AIPolicemanSecurity::TryTakeCriminal() {
    if (IsAtCapacity() || !_aiPoliceSystem->Dispatch().HaveCriminal())
        return TryFindCell();
    if (!_currentCriminal->CanStartTake())
        return GoToSpawn();

    AIUnit& unit = *_currentCriminal;
    _securityState = Duty::TakeCriminal;
    unit.SetOwner(this, false);
    unit.StartTake(&GetNode()); // its owner change finds him the cell
    unit.ChangeSpeed(*this);
    unit.OnMoveToCell.Add(this, &AIPolicemanSecurity::RemoveUnit);
    // Comes last because setting out for a cell has just made him busy. With one prisoner and a
    // capacity of 2 he is free again for a second on the way.
    MakeFree();
}

void AIPolicemanSecurity::CurrentCriminalOnChangeOwner(AIUnit& unit, Ref<IUnitOwner> owner) {
    // One change of owner is all he needs to hear of; a later one must not start this choice
    // again.
    unit.OnChangeOwner.Remove(this, &AIPolicemanSecurity::CurrentCriminalOnChangeOwner);
    if (owner.Get() == this)
        TryFindCell();
    else
        GoToSpawn(); // somebody else got there first
}

// The cell is sought for the kind of the prisoner whom he came for, whether or not he leads him yet.
void AIPolicemanSecurity::TryFindCell() {
    if (!_currentCriminal) {
        // With no current prisoner, the first he still leads decides which cells fit.
        _currentCriminal = _unitFactory->GetFirstUnitByOwner(*this);
        if (!_currentCriminal)
            return GoToSpawn();
    }
    if (const Ref<BasePrisonCell> cell = FindFreeCell(_currentCriminal->Skin()))
        GoToCell(*cell);
    else
        WaitForEmptyCells();
}

Ref<BasePrisonCell> AIPolicemanSecurity::FindFreeCell(UnitSkinType skin) const {
    const auto fits = [skin](const BasePrisonCell& cell) {
        return cell.IsBought() && cell.HaveEmptyPlace() && cell.Accepts(skin);
    };
    // A fitting cell of CellType2 is taken only when no CellType1 cell fits.
    const auto cell = _pointsFactory->FirstPointOf<BasePrisonCell>(PointType::CellType1, fits);
    return cell ? cell : _pointsFactory->FirstPointOf<BasePrisonCell>(PointType::CellType2, fits);
}

void AIPolicemanSecurity::GoToCell(BasePrisonCell& cell) {
    _currentCell = &cell;
    // Turning from one cell to another keeps the duty, so he isn't made busy twice, but the new
    // target below still applies.
    if (std::exchange(_securityState, Duty::GoToCell) != Duty::GoToCell)
        MakeBusy();
    SetOut(cell.AIPoint()->Position());
}

void AIPolicemanSecurity::WaitForEmptyCells() {
    // Already waiting, he doesn't set out again, so repeated searches don't restart his walk.
    if (std::exchange(_securityState, Duty::WaitFreeCell) != Duty::WaitFreeCell)
        SetOutForSpawn();
}

// Handing over his last prisoner sends him back, and may already have got him his next.
void AIPolicemanSecurity::TryPutCriminal() {
    _currentCell->TryPutCriminalFromPolice(*this);
    // Going on after the duty has changed would wipe the _currentCriminal of an errand he has just
    // been given.
    if (_securityState != Duty::GoToCell)
        return;
    // Cleared so that the search starts from those he still leads, whose kind may need another
    // cell.
    _currentCriminal = nullptr;
    TryFindCell();
}

void AIPolicemanSecurity::CheckCell() {
    // The cell may fill up while he is on his way, and then he looks for another before arriving.
    const bool isCellFull = _securityState == Duty::GoToCell && _currentCell && !_currentCell->HaveEmptyPlace() &&
                            _currentCriminal && _currentCriminal->State() != UnitState::Waiting;
    if (isCellFull)
        return TryFindCell();
    if (_securityState != Duty::Idle)
        return;
    if (const Ref<AIUnit> first = _unitFactory->GetFirstUnitByOwner(*this)) {
        _currentCriminal = first;
        TryFindCell();
    }
}

void AIPolicemanSecurity::RemoveUnit(AIUnit& unit) {
    unit.OnMoveToCell.Remove(this, &AIPolicemanSecurity::RemoveUnit);
    // With two prisoners, the first to leave him changes nothing here and the second sends him
    // home.
    if (!_unitFactory->GetFirstUnitByOwner(*this))
        GoToSpawn();
}

void AIPolicemanSecurity::GoToSpawn() {
    _currentCriminal = nullptr;
    SetOutForSpawn();
    // MakeFree stays last, since it may bring the next errand at once; clearing the prisoner or
    // setting out for the post afterwards would undo that errand.
    if (std::exchange(_securityState, Duty::GoToSpawn) != Duty::GoToSpawn)
        MakeFree();
}

} // namespace sh
