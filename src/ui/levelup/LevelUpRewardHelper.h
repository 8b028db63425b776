#pragma once

#include <string>
#include <vector>

#include "core/enums/GameParamType.h"
#include "engine/scene/Container.h"

namespace sh {

class AIPoliceSystem;
class GameBalanceConfigs;
class GameFlags;
class UpgradePlayerSystem;
struct LevelUpRewardItemData;

/// Chooses, describes and applies the cards of a rank-up.
class LevelUpRewardHelper : public Service {
public:
    using Cards = std::vector<const LevelUpRewardItemData*>;

    struct Info {
        int Level = 0;
        std::string Text;
    };

    /// The staff upgrades of the rooms that are open, less those at their top level.
    std::vector<GameParamType> GetAvailableUpgrades() const;
    Cards GetAvailableRewards() const;
    /// The rank's fixed cards if it has any, else a draw; at most `count`.
    Cards ChooseCards(int rank, int count) const;

    /// Free of charge.
    void UpgradeParam(GameParamType type);
    Info GetInfo(GameParamType type) const;

private:
    Inject<GameFlags> _flags{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<UpgradePlayerSystem> _playerUpgrades{this};
};

} // namespace sh
