#pragma once

#include "world/spawners/TimedSpawnPoint.h"

namespace sh {

class AIUnit;
class PrisonerSeatsPoint;
class PrisonerSeatView;
class UnitFactory;

/// Brings prisoners on foot to the first of its benches that has room.
class BenchSpawnPoint : public TimedSpawnPoint {
public:
    void Describe(Fields& fields) override;
    void TrySpawnPrisoner();
    void ActivationPointBought(BasePointView& point);

protected:
    /// Starts the timer when the activation point is bought, or at once when there is none.
    void AwaitActivation();
    virtual Ref<AIUnit> SpawnPrisoner(PrisonerSeatView& seat) = 0;

    Inject<UnitFactory> _units{this};

private:
    void TrySpawn() override { TrySpawnPrisoner(); }

    std::vector<Ref<PrisonerSeatsPoint>> _seatPoints;
    Ref<BasePointView> _activationPoint;
};

/// For zone 1. It waits for its activation point from the second location on.
class PrisonerSpawnPoint final : public BenchSpawnPoint {
public:
    void SetConfig(const BasePointConfig& config) override;
    /// Changes to the slow period.
    void ChangeProgressValue();

private:
    Ref<AIUnit> SpawnPrisoner(PrisonerSeatView& seat) override;

    float _slowlySpawnValue = 0;
};

/// For zone 2. It waits for its activation point on the first location only.
class SimplePrisonerSpawnPoint final : public BenchSpawnPoint {
public:
    void SetConfig(const BasePointConfig& config) override;

private:
    Ref<AIUnit> SpawnPrisoner(PrisonerSeatView& seat) override;
};

} // namespace sh
