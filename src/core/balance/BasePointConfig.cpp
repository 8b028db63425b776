/*
 * Reads the price and upgrade tables of points and looks up values in them. Both lookups share one
 * fallback to the last row, but GetParam applies it to the level and GetConfig to the parameter
 * type.
 */
#include "core/balance/BasePointConfig.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"

namespace sh {

namespace {

// With rows for levels 1, 2 and 3, asking for 5 gives the row of 3. The result is null only for an
// empty list, and otherwise points into the list.
template <class Row, class Predicate>
const Row* FindOrLast(const std::vector<Row>& rows, Predicate predicate) {
    const Row* match = FindIf(rows, predicate);
    return match || rows.empty() ? match : &rows.back();
}

} // namespace

void CurrencyConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, Prices);
    // Paying stops once less than 1 is left, so a fraction or nothing at all could never be paid off.
    const auto payable = [](const ParamConfig& price) {
        // 10 passes, while 0.5 fails the first test and 10.5 the second.
        return price.BaseValue >= 1 && price.BaseValue == std::floor(price.BaseValue);
    };
    fields.Check(AllOf(Prices, payable), "prices of whole amounts of at least 1");
}

void PointLevelConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, Params);
}

void BasePointConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, Prices, Levels);
}

void PointConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, PlaceId, Params);
}

void UpgradePointConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, Config);
}

void DelayServeIndicator::Describe(Fields& fields) {
    SH_FIELDS(fields, Delay);
}

// The fallback picks a row, not a parameter: if the row of that level lacks the parameter, the
// answer is 1 even when the last row has it.
ParamConfig BasePointConfig::GetParam(int level, GameParamType paramType) const {
    const auto* row = FindOrLast(Levels, [&](const PointLevelConfig& other) { return other.Level == level; });
    const auto isWanted = [&](const ParamConfig& param) { return param.ParamType == paramType; };
    const ParamConfig* param = row ? FindIf(row->Params, isWanted) : nullptr;
    return param ? *param : ParamConfig{paramType, 1};
}

// Here the level must match exactly, also in a table that was only the fallback.
const ParamValueConfig* PointConfig::GetConfig(int level, GameParamType paramType) const {
    const auto* table = FindOrLast(Params, [&](const UpgradeParamConfig& other) { return other.Type == paramType; });
    return table ? table->FindLevel(level) : nullptr;
}

} // namespace sh
