#pragma once

#include "units/staff/StaffUnit.h"

namespace sh {

class AIUnit;
class BasePrisonCell;
class GameProgress;

enum class AIPolicemanSecurityState { None, GoToCell, GoToCriminal, Idle, GoToSpawn, TakeCriminal, WaitFreeCell };

/// Collects prisoners of one kind from the benches, up to his capacity, and leads them to cells.
class AIPolicemanSecurity : public StaffUnit, public IUnitOwner, public IPrisonerOwner {
public:
    using Pool = PoolOf<AIPolicemanSecurity>;

    using StaffUnit::Reset;
    void Reset(const UnitConfig& config) override;
    void TearDown() override;
    void Tick(float deltaTime) override;
    std::string_view StateName() const override;

    void GoToCriminal(AIUnit& unit);
    void WaitForEmptyCells();
    void ApplyCapacity(int capacity) override;
    /// He is free for as long as he could lead one more.
    void MakeFree() override;

    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::Policeman; }
    float MoveSpeed() const override { return BaseSpeed(); }
    AIPolicemanSecurityState PolicemanSecurityState() const { return _securityState; }
    /// The prisoner that he walks to, or else one that he leads.
    Ref<AIUnit> CurrentCriminal() const { return _currentCriminal; }
    std::vector<Ref<AIUnit>> Criminals() const;

private:
    using Duty = AIPolicemanSecurityState;

    void OnArrived() override;
    bool IsAtCapacity() const;
    void TryTakeCriminal();
    /// Taken by him, the prisoner he came for sends him to a cell; taken by anybody else, back to his post.
    void CurrentCriminalOnChangeOwner(AIUnit& unit, Ref<IUnitOwner> owner);
    void TryFindCell();
    Ref<BasePrisonCell> FindFreeCell(UnitSkinType skin) const;
    void GoToCell(BasePrisonCell& cell);
    void TryPutCriminal();
    void GoToSpawn();
    void RemoveUnit(AIUnit& unit);
    /// Looks again for a cell when his has filled up on the way, or when he stands idle with prisoners in tow.
    void CheckCell();

    Duty _securityState = Duty::None;
    Ref<AIUnit> _currentCriminal;
    Ref<BasePrisonCell> _currentCell;
    /// Would run CheckCell; nothing sets it going.
    Ref<GameProgress> _checkCell;
    int _criminalCapacity = 0;
};

} // namespace sh
