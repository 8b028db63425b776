#pragma once

#include <string>
#include <vector>

#include "core/balance/ParamConfig.h"
#include "core/enums/AdPlacement.h"
#include "core/enums/GameFlag.h"
#include "core/enums/PointType.h"

namespace sh {

class Fields;

// The records of the saved game. The names and the order of the members are the stored format.

struct GameParamsData {
    GameParamType Type = GameParamType::None;
    float Value = 0;

    void Describe(Fields& fields);
};

struct TaskData {
    int Id = 0;
    float CurrentCount = 0;
    bool Finished = false;

    void Describe(Fields& fields);
};

/// The ads watched towards the next level of an upgrade.
struct UpgradeParamAdData {
    GameParamType Param = GameParamType::None;
    int CurrentAdValue = 0;

    void Describe(Fields& fields);
};

struct GameData {
    int LevelId = 1;
    std::vector<GameParamsData> Params;
    std::vector<TaskData> Tasks;
    /// The ids of the current tasks.
    std::vector<int> LastTaskId{1, 2, 3, 4};
    std::vector<UpgradeParamAdData> UpgradeParamsAds;
    std::string TimeStr;

    void Describe(Fields& fields);
    void Clear();
};

struct PointData {
    int Region = 0;
    int Id = 0;
    int Level = 0;
    bool IsBought = false;
    PointType Type = PointType::None;
    /// What has been paid so far, despite the name.
    int RemainingMoney = 0;

    void Describe(Fields& fields);
    bool operator==(const PointData&) const = default;
};

struct PointsData {
    int Region = 0;
    std::vector<PointData> Points;

    void Describe(Fields& fields);
    void Clear() { Points.clear(); }
    bool operator==(const PointsData&) const = default;
};

struct FlagData {
    std::vector<GameFlag> Flags;

    void Describe(Fields& fields);
    void TryAddFlag(GameFlag flag);
    /// What a new level inherits: its rooms are locked again, and the start of the game is skipped.
    void CopyFlags(const FlagData& flags);
    bool operator==(const FlagData&) const = default;
};

/// The level reached by one upgrade.
struct UpgradableParam {
    sh::GameParamType GameParamType = sh::GameParamType::None;
    sh::ParamValueConfig ParamValueConfig;

    void Describe(Fields& fields);
};

struct AIPoliceSystemData {
    std::vector<UpgradableParam> UpgradableParams;

    void Describe(Fields& fields);
};

struct UpgradePlayerData {
    std::vector<UpgradableParam> UpgradableParams;

    void Describe(Fields& fields);
};

/// The level reached by one upgrade of one placed point.
struct UpgradePointData {
    PointType Type = PointType::None;
    int PlaceId = 0;
    int Level = 0;
    sh::GameParamType GameParamType = sh::GameParamType::None;
    sh::ParamValueConfig ParamValueConfig;

    void Describe(Fields& fields);
    void SetParams(PointType type, int placeId, int level, sh::GameParamType paramType,
                   const sh::ParamValueConfig& paramValueConfig);
};

struct UpgradePointsData {
    std::vector<UpgradePointData> UpgradePointsDataList;

    void Describe(Fields& fields);
};

struct Int2 {
    int value1 = 0;
    int value2 = 0;

    void Describe(Fields& fields);
};

struct SkinsSaveData {
    /// A skin's id, and the ads watched towards it.
    std::vector<Int2> AdsSkins;

    void Describe(Fields& fields);
};

struct BoostSaveData {
    AdPlacement BoostType = AdPlacement::None;
    float TimeLeft = 0;
    float TimeAll = 0;

    void Describe(Fields& fields);
};

} // namespace sh
