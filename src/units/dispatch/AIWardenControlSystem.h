#pragma once

#include <vector>

#include "engine/scene/Container.h"

namespace sh {

class AIPolicemanWarden;
class BasePrisonCell;
class Boost;
class PointsFactory;
class UnitFactory;

/// Queues the cells that have an angry prisoner, and hands the oldest to a free warden.
class AIWardenControlSystem : public Service {
public:
    void Construct() override;

    /// The one hired last.
    Ref<AIPolicemanWarden> GetFreeWarden() const;
    void OnBoostStateChange(Boost& boost);

private:
    void SubscribeOnEvents();
    void OnSpawnWarden(AIPolicemanWarden& warden);
    void OnRemoveWarden(AIPolicemanWarden& warden);
    void OnAggressiveEventStart(BasePrisonCell& cell);
    void OnAggressiveEventStop(BasePrisonCell& cell);
    void TryAssignEventForUnit(AIPolicemanWarden& warden);

    Inject<PointsFactory> _pointsFactory{this};
    Inject<UnitFactory> _unitFactory{this};

    std::vector<Ref<BasePrisonCell>> _cells;
    std::vector<Ref<AIPolicemanWarden>> _units;
};

} // namespace sh
