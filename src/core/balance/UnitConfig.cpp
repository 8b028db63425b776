/*
 * Names the fields that unit, bus and prisoner rows are made of, and looks up one parameter of a
 * unit.
 */
#include "core/balance/UnitConfig.h"

#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"

namespace sh {

void UnitConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, UnitType, Skin, ParamConfigs);
}

void BusConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, ZoneIndex, MoveDuration, SpawnUnitDelay, SpawnBusDelay, Capacity);
}

void ElitePrisonersConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, SpawnInterval, Lifetime);
}

void AggressivePrisoners::Describe(Fields& fields) {
    SH_FIELDS(fields, StartCount, Room2, Room3, ExpandRoom1);
}

// A type without a row gives the fallback, so with the default of 0 a missing row and a row of 0
// look alike.
float UnitConfig::GetValue(GameParamType type, float fallback) const {
    const ParamConfig* param = FindIf(ParamConfigs, [&](const ParamConfig& row) { return row.ParamType == type; });
    return param ? param->BaseValue : fallback;
}

} // namespace sh
