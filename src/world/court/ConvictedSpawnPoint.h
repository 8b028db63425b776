#pragma once

#include "world/spawners/TimedSpawnPoint.h"

namespace sh {

class UnitFactory;

/// Where the accused come from. The unit factory decides whether there is room for one.
class ConvictedSpawnPoint : public TimedSpawnPoint {
public:
    void SetConfig(const BasePointConfig& config) override;

private:
    void TrySpawn() override;

    Inject<UnitFactory> _units{this};
};

} // namespace sh
