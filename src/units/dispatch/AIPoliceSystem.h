#pragma once

#include <memory>
#include <vector>

#include "core/enums/GameParamType.h"
#include "core/enums/UnitType.h"
#include "core/save/SaveData.h"
#include "engine/scene/Container.h"

namespace sh {

class AppEventProvider;
class CashRegisterPoint;
class Dispatcher;
class GameBalanceConfigs;
class PointsFactory;
class PoliceSpawnPoint;
class StaffUnit;
class StationUnit;
class UnitFactory;

/// Hires the staff and keeps the levels of their upgrades. Its Dispatcher gives them their jobs.
class AIPoliceSystem : public Service {
public:
    /// In the order of the balance's tables.
    std::vector<UpgradableParam> UpgradableParams;

    AIPoliceSystem();
    ~AIPoliceSystem() override;
    void Construct() override;
    void Init();

    /// Empty when the role has no free spawn point, and for a warden. An activated worker is offered a job at once.
    Ref<StationUnit> SpawnPoliceMan(UnitType unitType, bool activatePoliceman, bool isBoost);
    Ref<StationUnit> SpawnCashier(int placeId);
    Ref<CashRegisterPoint> GetCashRegisterPoint(int placeId) const;
    std::vector<Ref<PoliceSpawnPoint>> GetAllSpawnPolicePoint(UnitType unitType) const;
    Ref<PoliceSpawnPoint> GetFreeSpawnPolicePoint(UnitType unitType) const;
    Dispatcher& Dispatch() const { return *_dispatcher; }

    void ApplySpeed(UnitType unitType);
    void ApplyCapacity(UnitType unitType);
    /// One level up. It checks no price and spends nothing.
    void UpgradeParam(GameParamType type);

    // Each is 0 or false for a type that is not a staff upgrade.
    int GetLevel(GameParamType type) const;
    /// The price on the next level's row.
    int GetPrice(GameParamType type) const;
    /// The price on the current level's row, which is what one more worker costs.
    int GetAIPrice(GameParamType type) const;
    int GetMaxLevel(GameParamType type) const;
    float GetParamValue(GameParamType type, bool nextLevel = false) const;
    bool IsCap(GameParamType type) const;
    /// A speed cannot be upgraded before somebody of that role is hired.
    bool CanUpgrade(GameParamType type) const;

    /// Takes the saved levels, and hires the staff that they call for.
    void LoadSave(const AIPoliceSystemData& data);
    void NewLevelResetParams();

private:
    const UpgradableParam* FindParam(GameParamType type) const;
    const UpgradeParamConfig* FindTable(GameParamType type) const;
    /// The row that many levels above the current one.
    const ParamValueConfig* FindRow(GameParamType type, int levelsAhead) const;
    std::vector<Ref<StaffUnit>> StaffOf(UnitType unitType) const;
    void PutToWork(StaffUnit& worker, bool activate);
    /// One step's worth of staff; nobody for an upgrade that hires none.
    void Hire(GameParamType type, bool activate);
    void ApplyUpgrade(GameParamType type);

    Inject<UnitFactory> _unitFactory{this};
    Inject<PointsFactory> _pointsFactory{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<AppEventProvider> _eventProvider{this};
    std::unique_ptr<Dispatcher> _dispatcher;
};

} // namespace sh
