/*
 * Keeps one multiplier per parameter type, with 1 standing for a missing entry.
 */
#include "core/state/BonusSystem.h"

#include <algorithm>

namespace sh {

void BonusSystem::AddBonus(GameParamType paramType, int bonusPercent) {
    // Bonuses of 20 and 30 give 1 + 0.2 + 0.3 = 1.5, not 1.2 * 1.3.
    _bonuses[paramType] = GetBonusValue(paramType) + bonusPercent / 100.0f;
}

void BonusSystem::RemoveBonus(GameParamType paramType, int bonusPercent) {
    _bonuses[paramType] = std::max(1.0f, GetBonusValue(paramType) - bonusPercent / 100.0f);
}

float BonusSystem::GetBonusValue(GameParamType paramType) const {
    const auto found = _bonuses.find(paramType);
    return found == _bonuses.end() ? 1 : found->second;
}

} // namespace sh
