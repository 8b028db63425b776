#pragma once

#include "core/balance/ParamConfig.h"
#include "core/enums/PointType.h"

namespace sh {

class Fields;

/// The price lines of one level of a point.
struct CurrencyConfig {
    int Level = 0;
    std::vector<ParamConfig> Prices;

    void Describe(Fields& fields);
};

struct PointLevelConfig {
    int Level = 0;
    std::vector<ParamConfig> Params;

    void Describe(Fields& fields);
};

/// One kind of point.
struct BasePointConfig {
    PointType Type = PointType::None;
    std::vector<CurrencyConfig> Prices;
    std::vector<PointLevelConfig> Levels;

    void Describe(Fields& fields);
    /// From the row of that level, or else the last row. A parameter that is not there is 1.
    ParamConfig GetParam(int level, GameParamType paramType) const;
};

/// The upgrade tables of one placed point.
struct PointConfig {
    int PlaceId = 0;
    std::vector<UpgradeParamConfig> Params;

    void Describe(Fields& fields);
    /// From the table of that type, or else the last table. Null when it has no such level.
    const ParamValueConfig* GetConfig(int level, GameParamType paramType) const;
};

struct UpgradePointConfig {
    PointType Type = PointType::None;
    std::vector<PointConfig> Config;

    void Describe(Fields& fields);
};

struct DelayServeIndicator {
    float Delay = 0;

    void Describe(Fields& fields);
};

} // namespace sh
