#pragma once

#include "units/staff/StaffUnit.h"

namespace sh {

class AIDog;
class FxFactory;
class InteractiveView;

enum class AIDogWalkerState { None, Idle, GoToExit };

/// Waits beside a dog register, walks the first dog that comes to him out of the level, and calls his successor.
class AIDogWalker : public StaffUnit {
public:
    using Pool = PoolOf<AIDogWalker>;

    void Describe(Fields& fields) override;
    using StaffUnit::Reset;
    void Reset(const UnitConfig& config) override;
    std::string_view StateName() const override;

    void SetSpawnPoint(PoliceSpawnPoint& point) override;
    int CashRegisterID() const { return _cashRegisterID; }
    void SetCashRegisterId(int id) { _cashRegisterID = id; }
    void EnableCollider(bool enabled);

private:
    void Construct() override;
    void OnArrived() override;
    void OnInteractiveTriggerEnter(Collider& other);
    void GoToExit();
    void SpawnNewWalker();

    Ref<InteractiveView> _interactiveView;
    Ref<Node> _fxPoint;
    float _spawnDelay = 0.5f;
    Inject<FxFactory> _fxFactory{this};

    AIDogWalkerState _currentState = AIDogWalkerState::None;
    Ref<AIDog> _followingUnit;
    int _cashRegisterID = 0;
};

} // namespace sh
