#pragma once

#include "core/balance/ParamConfig.h"
#include "core/enums/UnitSkinType.h"
#include "core/enums/UnitType.h"

namespace sh {

class Fields;

struct UnitConfig {
    sh::UnitType UnitType = sh::UnitType::Player;
    UnitSkinType Skin = UnitSkinType::None;
    std::vector<ParamConfig> ParamConfigs;

    void Describe(Fields& fields);
    float GetValue(GameParamType type, float fallback = 0) const;
};

/// The buses of one zone. The bus stop's upgrades write into the row.
struct BusConfig {
    /// Zone 0 is the very first bus.
    int ZoneIndex = 1;
    /// One leg of the route.
    float MoveDuration = 2;
    float SpawnUnitDelay = 0.5f;
    float SpawnBusDelay = 6;
    int Capacity = 2;

    void Describe(Fields& fields);
    void ChangeBusDelay(float delay) { SpawnBusDelay = delay; }
    void ChangeBusCapacity(int capacity) { Capacity = capacity; }
};

struct ElitePrisonersConfig {
    float SpawnInterval = 100;
    int Lifetime = 20;

    void Describe(Fields& fields);
};

/// How many prisoners may be angry at once, and what each new area adds.
struct AggressivePrisoners {
    int StartCount = 0;
    int Room2 = 0;
    int Room3 = 0;
    int ExpandRoom1 = 0;

    void Describe(Fields& fields);
};

} // namespace sh
