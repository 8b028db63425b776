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
struct LevelUpRewardItemDataWithLevel;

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
    bool HasFixedCards(int rank) const;
    /// The rank's fixed cards if it has any, else a draw; at most `count`.
    Cards ChooseCards(int rank, int count) const;

    /// Free of charge.
    void UpgradeParam(GameParamType type);
    Info GetInfo(GameParamType type) const;

private:
    const LevelUpRewardItemDataWithLevel* FindFixedCards(int rank) const;

    Inject<GameFlags> _flags{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<UpgradePlayerSystem> _playerUpgrades{this};
};

} // namespace sh
