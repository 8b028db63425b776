/*
 * Names the members of the parameter, upgrade and skill rows for the asset reader, and finds one
 * level in an upgrade table.
 */
#include "core/balance/ParamConfig.h"

#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"

namespace sh {

void ParamConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, ParamType, BaseValue);
}

void ParamValueConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, Price, Value);
}

void UpgradeParamConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, ParamValueConfigs);
}

void UpgradeParamAdConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, AdCount);
}

void SkillConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, PriceStep, SkillStep);
}

// The result points into ParamValueConfigs, so it holds only as long as that list is not changed.
const ParamValueConfig* UpgradeParamConfig::FindLevel(int level) const {
    return FindIf(ParamValueConfigs, [&](const ParamValueConfig& row) { return row.Level == level; });
}

} // namespace sh
