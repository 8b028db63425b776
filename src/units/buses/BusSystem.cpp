/*
 * Keeps the level's benches and bus spawners and the buses now on the road. Construct only
 * subscribes: the lists fill when the level search is ready and empty again when the level is
 * destroyed. A spawner calls SpawnBus, which gives a pooled bus its zone's way points; SpawnUnits
 * passes that zone's benches to the unit factory, and RemoveBus ends the trip.
 */
#include "units/buses/BusSystem.h"

#include "core/level/LevelSystem.h"
#include "core/search/ObjectLevelSearchSystem.h"
#include "core/search/SearchedTarget.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "units/UnitFactory.h"
#include "units/buses/BusSpawner.h"
#include "units/buses/PrisonerBus.h"
#include "world/seats/PrisonerSeatsPoint.h"

namespace sh {

void BusSystem::Construct() {
    _levelSearchSystem->OnSystemInited.Add(this, &BusSystem::CollectPoints);
    _levelSystem->OnDestroyLevel.Add(this, &BusSystem::OnDestroyLevel);
}

void BusSystem::CollectPoints() {
    _seatPoints = _levelSearchSystem->GetPointsTypeOf<PrisonerSeatsPoint>(PartTarget::Room1, TypeTarget::Seats);
    _spawners = _levelSearchSystem->GetPointsTypeOf<BusSpawner>(PartTarget::Room1, TypeTarget::Spawner);
    // GetSeatsByZone dereferences every bench, so empty references must go before the first
    // lookup.
    std::erase(_seatPoints, nullptr);
}

// A bus still on the road goes back to its pool once it reaches a way point that went with the level.
void BusSystem::OnDestroyLevel() {
    _seatPoints.clear();
    _spawners.clear();
}

void BusSystem::SpawnBus(int zoneIndex, const BusConfig& config, int level) {
    std::vector<Ref<Node>> wayPoints = GetWayPointsByZone(zoneIndex);
    // This check comes before the pool is touched, so a zone without a usable path takes no bus
    // out of it.
    if (wayPoints.size() < 2) {
        Log::Error("Bus zone {} needs at least two way points", zoneIndex);
        return;
    }
    // The bus is listed before Reset starts its trip, so RemoveBus can find it from then on. The
    // path is built anew for each bus and moved into it.
    _buses.emplace_back(&_busPool->Spawn())->Reset(config, std::move(wayPoints), level);
}

void BusSystem::RemoveBus(PrisonerBus& bus) {
    RemoveFirst(_buses, &bus);
    _busPool->Despawn(bus);
}

void BusSystem::SpawnUnits(const Node& spawnPoint, int zoneIndex) {
    _unitFactory->TrySpawnPrisoner(spawnPoint, GetSeatsByZone(zoneIndex));
}

int BusSystem::GetFreeSeatsCount(int zoneIndex) const {
    return UnitFactory::GetFreeSeatsCount(GetSeatsByZone(zoneIndex));
}

int BusSystem::GetBusySeatsCount(int zoneIndex) const {
    return UnitFactory::GetBusySeatsCount(GetSeatsByZone(zoneIndex));
}

std::vector<Ref<PrisonerSeatsPoint>> BusSystem::GetSeatsByZone(int zoneIndex) const {
    // A bench belongs to the zone whose index equals its PlaceId, so the seat counts and the
    // spawning of prisoners work on the same benches.
    return Filter(_seatPoints, [&](const Ref<PrisonerSeatsPoint>& bench) { return bench->PlaceId() == zoneIndex; });
}

std::vector<Ref<Node>> BusSystem::GetWayPointsByZone(int zoneIndex) const {
    std::vector<Ref<Node>> wayPoints;
    for (const auto& target : _levelSearchSystem->GetTargetsById(PartTarget::Room1, TypeTarget::WayPoint, zoneIndex))
        wayPoints.emplace_back(&target->GetNode());
    return wayPoints;
}

Ref<BusSpawner> BusSystem::GetSpawnerByZoneIndex(int zoneIndex) const {
    return FirstOf(_spawners, [&](const Ref<BusSpawner>& spawner) { return spawner->ZoneIndex() == zoneIndex; });
}

int BusSystem::GetBusCapacityLevel(PointType type, int placeId, GameParamType paramType) const {
    return _upgradePointSystem->GetLevel(type, placeId, paramType);
}

} // namespace sh
