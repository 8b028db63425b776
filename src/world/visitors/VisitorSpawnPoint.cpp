/*
 * Starts a progress from its config, and has the unit factory spawn visitors at its node.
 */
#include "world/visitors/VisitorSpawnPoint.h"

#include "units/UnitFactory.h"

namespace sh {

SH_COMPONENT(VisitorSpawnPoint);

void VisitorSpawnPoint::SetConfig(const BasePointConfig& config) {
    CreateProgress(config);
    PlayProgress();
}

void VisitorSpawnPoint::TrySpawn() {
    _units->SpawnVisitor(GetNode());
}

} // namespace sh
