#include "units/staff/AIPolicemanSecurity.h"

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
    SetCurrentCriminal(nullptr);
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

void AIPolicemanSecurity::SetCurrentCriminal(Ref<AIUnit> unit) {
    if (_currentCriminal)
        _currentCriminal->OnChangeOwner.RemoveAll(this);
    _currentCriminal = std::move(unit);
}

void AIPolicemanSecurity::GoToCriminal(AIUnit& unit) {
    SetCurrentCriminal(&unit);
    unit.OnChangeOwner.Add(this, &AIPolicemanSecurity::GoToSpawn); // somebody else got there first
    _securityState = Duty::GoToCriminal;
    MakeBusy();
    SetOut(unit.Position());
}

void AIPolicemanSecurity::OnArrived() {
    if (_securityState == Duty::GoToCriminal)
        return TryTakeCriminal();
    if (_securityState == Duty::GoToCell)
        return TryPutCriminal();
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
    SetCurrentCriminal(&unit);
    _securityState = Duty::TakeCriminal;
    unit.SetOwner(this, false);
    unit.StartTake(&GetNode());
    unit.ChangeSpeed(*this);
    unit.OnMoveToCell.Add(this, &AIPolicemanSecurity::RemoveUnit);
    TryFindCell();
    MakeFree();
}

void AIPolicemanSecurity::TryFindCell() {
    SetCurrentCriminal(_unitFactory->GetFirstUnitByOwner(*this));
    if (!_currentCriminal)
        GoToSpawn();
    else if (const Ref<BasePrisonCell> cell = FindFreeCell(_currentCriminal->Skin()))
        GoToCell(*cell);
    else
        WaitForEmptyCells();
}

Ref<BasePrisonCell> AIPolicemanSecurity::FindFreeCell(UnitSkinType skin) const {
    const auto fits = [skin](const BasePrisonCell& cell) {
        return cell.IsBought() && cell.HaveEmptyPlace() && cell.Accepts(skin);
    };
    const auto cell = _pointsFactory->FirstPointOf<BasePrisonCell>(PointType::CellType1, fits);
    return cell ? cell : _pointsFactory->FirstPointOf<BasePrisonCell>(PointType::CellType2, fits);
}

void AIPolicemanSecurity::GoToCell(BasePrisonCell& cell) {
    _currentCell = &cell;
    if (std::exchange(_securityState, Duty::GoToCell) != Duty::GoToCell)
        MakeBusy();
    SetOut(cell.AIPoint()->Position());
}

void AIPolicemanSecurity::WaitForEmptyCells() {
    if (std::exchange(_securityState, Duty::WaitFreeCell) != Duty::WaitFreeCell)
        SetOutForSpawn();
}

// Handing over his last prisoner sends him back, and may already have got him his next.
void AIPolicemanSecurity::TryPutCriminal() {
    _currentCell->TryPutCriminalFromPolice(*this);
    if (_securityState == Duty::GoToCell)
        TryFindCell();
}

void AIPolicemanSecurity::RemoveUnit(AIUnit& unit) {
    unit.OnMoveToCell.Remove(this, &AIPolicemanSecurity::RemoveUnit);
    if (!_unitFactory->GetFirstUnitByOwner(*this))
        GoToSpawn();
}

void AIPolicemanSecurity::GoToSpawn() {
    SetCurrentCriminal(nullptr);
    SetOutForSpawn();
    if (std::exchange(_securityState, Duty::GoToSpawn) != Duty::GoToSpawn)
        MakeFree();
}

} // namespace sh
