#pragma once

#include <map>

#include "core/enums/GameParamType.h"
#include "engine/scene/Container.h"

namespace sh {

/// Percentage bonuses as multipliers. They add up, and never take a multiplier below 1.
class BonusSystem : public Service {
public:
    void AddBonus(GameParamType paramType, int bonusPercent);
    void RemoveBonus(GameParamType paramType, int bonusPercent);
    float GetBonusValue(GameParamType paramType) const;

private:
    std::map<GameParamType, float> _bonuses;
};

} // namespace sh
