#pragma once

#include <vector>

#include "core/enums/GameParamType.h"
#include "core/enums/PointType.h"
#include "engine/scene/Pool.h"

namespace sh {

class BusSpawner;
class LevelSystem;
class ObjectLevelSearchSystem;
class PrisonerBus;
class PrisonerSeatsPoint;
class UnitFactory;
class UpgradePointSystem;
struct BusConfig;

/// Owns the buses on the road, and knows each zone's route and benches.
class BusSystem : public Service {
public:
    void Construct() override;

    /// `level` is the stop's capacity level, which picks the bus's look.
    void SpawnBus(int zoneIndex, const BusConfig& config, int level);
    void RemoveBus(PrisonerBus& bus);
    /// Asks for one prisoner to step off.
    void SpawnUnits(const Node& spawnPoint, int zoneIndex);

    int GetFreeSeatsCount(int zoneIndex) const;
    int GetBusySeatsCount(int zoneIndex) const;
    std::vector<Ref<PrisonerSeatsPoint>> GetSeatsByZone(int zoneIndex) const;
    std::vector<Ref<Node>> GetWayPointsByZone(int zoneIndex) const;
    Ref<BusSpawner> GetSpawnerByZoneIndex(int zoneIndex) const;
    const std::vector<Ref<PrisonerBus>>& GetBuses() const { return _buses; }
    int GetBusCapacityLevel(PointType type, int placeId, GameParamType paramType) const;

private:
    void CollectPoints();
    void OnDestroyLevel();

    Inject<PoolOf<PrisonerBus>> _busPool{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<UnitFactory> _unitFactory{this};
    Inject<ObjectLevelSearchSystem> _levelSearchSystem{this};
    Inject<UpgradePointSystem> _upgradePointSystem{this};

    std::vector<Ref<PrisonerBus>> _buses;
    std::vector<Ref<PrisonerSeatsPoint>> _seatPoints;
    std::vector<Ref<BusSpawner>> _spawners;
};

} // namespace sh
