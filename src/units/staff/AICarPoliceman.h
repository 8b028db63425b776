#pragma once

#include "units/base/PayingUnit.h"

namespace sh {

class AIUnitStayPoint;

/// A police car's driver. After each trip he queues at the garage's register, pays and walks back.
/// He is part of his point, which ticks him.
class AICarPoliceman : public PayingUnit {
public:
    enum class PolicemanState { Idle, InOrder, Move, Return };

    Event<> OnReturned;

    /// When his point is bought.
    void Init() override;
    using PayingUnit::Reset;
    void Reset(const UnitConfig& config) { Configure(config); }
    void Tick(float deltaTime) override;
    UnitType GetUnitType() const override { return UnitType::AICarPoliceman; }
    std::string_view StateName() const override;

    void GoToCashRegister();
    void Return();
    Vec3 SpawnPosition() const { return _spawnPosition; }
    void SetSpawnPosition(Vec3 position) { _spawnPosition = position; }

protected:
    void Construct() override;
    void OnQueueing() override;

private:
    void Stand();
    void OnPlaceReached();
    void StopAwaitingService();
    void SpawnCash();

    PolicemanState _policemanState = PolicemanState::Idle;
    Vec3 _spawnPosition{0};
    Ref<AIUnitStayPoint> _awaitedPlace;
};

} // namespace sh
