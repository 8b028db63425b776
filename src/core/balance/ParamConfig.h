#pragma once

#include <vector>

#include "core/enums/GameParamType.h"

namespace sh {

class Fields;

struct ParamConfig {
    GameParamType ParamType = GameParamType::None;
    float BaseValue = 0;

    void Describe(Fields& fields);
};

/// One level of an upgradable value.
struct ParamValueConfig {
    int Level = 0;
    int Price = 0;
    float Value = 0;

    void Describe(Fields& fields);
    bool operator==(const ParamValueConfig&) const = default;
};

/// The level table of one upgradable value.
struct UpgradeParamConfig {
    GameParamType Type = GameParamType::None;
    std::vector<ParamValueConfig> ParamValueConfigs;

    void Describe(Fields& fields);
    /// Null when the table has no such level.
    const ParamValueConfig* FindLevel(int level) const;
};

/// How many ads an upgrade costs at a level.
struct UpgradeParamAdConfig {
    int Level = 0;
    int AdCount = 0;

    void Describe(Fields& fields);
};

struct SkillConfig {
    GameParamType Type = GameParamType::None;
    float PriceStep = 0;
    float SkillStep = 0;

    void Describe(Fields& fields);
};

} // namespace sh
