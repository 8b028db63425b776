#pragma once

#include <vector>

#include "core/enums/UnitSkinType.h"
#include "core/save/SaveData.h"
#include "engine/scene/Container.h"

namespace sh {

class AppEventProvider;
class DogFactory;
class GameBalanceConfigs;
class LevelSystem;
class PlayerView;
class UnitFactory;
struct UpgradeParamConfig;

/// The levels of the player's own abilities, and of the rooms' incomes and speeds. Whoever upgrades one pays first.
class UpgradePlayerSystem : public Service {
public:
    void Construct() override;
    void Init();

    const std::vector<UpgradableParam>& UpgradableParams() const { return _upgradeParamConfig; }
    void LoadSave(const UpgradePlayerData& source);
    /// The rooms start again; the player keeps what he has learnt.
    void NewLevelResetParams();

    void UpgradeParam(GameParamType type);
    void ChangeAllParamValue();

    int GetLevel(GameParamType type) const;
    /// Of the next level; 0 at the top.
    int GetPrice(GameParamType type) const;
    int GetMaxLevel(GameParamType type) const;
    bool CanUpgrade(GameParamType type) const;
    bool IsCap(GameParamType type) const;
    float GetParamValue(GameParamType type, bool nextLevel = false) const;

private:
    const UpgradableParam* FindEntry(GameParamType type) const;
    const UpgradeParamConfig* FindTable(GameParamType type) const;
    const ParamValueConfig* FindRow(GameParamType type, int levelsAhead) const;
    void Apply(GameParamType type, float value);
    void UpdateSeatSpeeds(UnitSkinType skin, float value);

    Inject<LevelSystem> _levelSystem{this};
    Inject<PlayerView> _player{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<UnitFactory> _units{this};
    Inject<DogFactory> _dogs{this};
    std::vector<UpgradableParam> _upgradeParamConfig;
};

} // namespace sh
