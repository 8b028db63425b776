/*
 * Starts its timer as soon as it is configured; a spawn attempt passes this node to the unit
 * factory.
 */
#include "world/court/ConvictedSpawnPoint.h"

#include "units/UnitFactory.h"

namespace sh {

SH_COMPONENT(ConvictedSpawnPoint);

void ConvictedSpawnPoint::SetConfig(const BasePointConfig& config) {
    CreateProgress(config);
    PlayProgress();
}

void ConvictedSpawnPoint::TrySpawn() {
    _units->SpawnConvicted(GetNode());
}

} // namespace sh
