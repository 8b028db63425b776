#pragma once

#include "core/enums/UnitType.h"
#include "world/points/BasePointView.h"

namespace sh {

/// The post of one member of staff: he appears here, and comes back when he has nothing to do.
class PoliceSpawnPoint : public BasePointView {
public:
    void Describe(Fields& fields) override;

    Ref<Node> SpawnPoint() const { return _spawnPoint ? _spawnPoint : Ref<Node>(&GetNode()); }
    UnitType PoliceType() const { return _policeType; }
    /// For a dog walker: the place id of the register whose dogs he takes home.
    int CashRegisterID() const { return _cashRegisterID; }

    bool IsFree() const { return _isFree; }
    void SetPoliceman() { _isFree = false; }
    void SetFree() { _isFree = true; }

private:
    Ref<Node> _spawnPoint;
    UnitType _policeType{};
    int _cashRegisterID = 0;
    bool _isFree = true;
};

} // namespace sh
