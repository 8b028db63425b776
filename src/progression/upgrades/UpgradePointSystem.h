/*
 * Tracks how far the values of each point have been raised, keyed by point type, place id and
 * parameter. Callers check CanUpgrade or GetNextPrice and then call UpgradeParam, which changes
 * the entry and passes the new row to the point. The list has to be filled by Init or LoadSave
 * first, since upgrades and getters only look entries up.
 */
#pragma once

#include "core/save/SaveData.h"
#include "engine/scene/Container.h"

namespace sh {

class AppEventProvider;
class GameBalanceConfigs;
class LevelSystem;
class PointsFactory;
struct PointConfig;

/// The levels of values that belong to one point, such as the bus stop's. Whoever upgrades one pays first.
class UpgradePointSystem : public Service {
public:
    /// At every level load, once the points have their values.
    Event<> OnSystemLoaded;

    void Construct() override;
    void Init();

    const UpgradePointsData& UpgradableParams() const { return _upgradeParamConfig; }
    void LoadSave(const UpgradePointsData& source);
    void NewLevelResetParams();

    // Does nothing when the key is unknown or the last row is reached, and gives no sign of it, so
    // ask CanUpgrade before taking payment.
    void UpgradeParam(PointType type, int placeId, GameParamType paramType);

    int GetLevel(PointType type, int placeId, GameParamType paramType) const;
    int GetPrice(PointType type, int placeId, GameParamType paramType) const;
    int GetNextPrice(PointType type, int placeId, GameParamType paramType) const;
    bool CanUpgrade(PointType type, int placeId, GameParamType paramType) const;
    bool IsCap(PointType type, int placeId, GameParamType paramType) const;
    float GetParamValue(PointType type, int placeId, GameParamType paramType) const;
    /// How many upgrades there are to buy.
    int GetMaxLevel(PointType pointType, GameParamType paramType, int placeId) const;
    // Goes by the level passed in and not by the entry's own, so it can look ahead from any level;
    // 0 when there is no such row.
    float GetNextParamValue(PointType type, int placeId, int level, GameParamType paramType) const;

    // Null for an unknown key. The pointer leads into the stored list, so don't keep it across
    // LoadSave or Init, which can move the entries.
    const UpgradePointData* GetUpgradeData(PointType type, int placeId, GameParamType paramType) const;
    const ParamValueConfig* GetParamValueConfig(PointType type, int placeId, int level, GameParamType paramType) const;
    const ParamValueConfig* GetNextParamValueConfig(PointType type, int placeId, int level,
                                                    GameParamType paramType) const;

private:
    const PointConfig* FindPlace(PointType type, int placeId) const;
    const ParamValueConfig* NextRow(const UpgradePointData& entry) const;
    void AddEntries(PointType type, const PointConfig& place);
    void OnAllInited();
    void HandOver(const UpgradePointData& entry);
    void HandOverAll();

    Inject<LevelSystem> _levelSystem{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<PointsFactory> _points{this};
    UpgradePointsData _upgradeParamConfig;
};

} // namespace sh
