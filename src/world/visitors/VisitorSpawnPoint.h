#pragma once

#include "world/spawners/TimedSpawnPoint.h"

namespace sh {

class UnitFactory;

/// Where the visitors come from. The unit factory decides whether there is room for one.
class VisitorSpawnPoint : public TimedSpawnPoint {
public:
    void SetConfig(const BasePointConfig& config) override;

private:
    void TrySpawn() override;

    Inject<UnitFactory> _units{this};
};

} // namespace sh
