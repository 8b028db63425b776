#pragma once

#include <string>
#include <vector>

#include "core/balance/Reward.h"
#include "core/enums/AdPlacement.h"
#include "core/enums/PartTarget.h"
#include "core/enums/RewardType.h"

namespace sh {

class Fields;

/// An amount by rank.
struct Int2LevelConfig {
    int Level = 0;
    int Amount = 0;

    void Describe(Fields& fields);
};

/// A range by rank.
struct Int2LevelMinMaxConfig {
    int Level = 0;
    int MinAmount = 0;
    int MaxAmount = 0;

    void Describe(Fields& fields);
};

struct RewardOfferConfig {
    sh::RewardType RewardType = sh::RewardType::Default;
    PartTarget RoomType = PartTarget::None;
    /// A timed offer rather than a permanent one.
    bool IsRepeatable = false;
    /// How long it stays on the HUD.
    float HoldDuration = 30;
    /// The cool-down, counted from the start of the effect.
    float RepeatDuration = 600;
    float PlayDuration = 100;
    float FirstValue = 0;
    float SecondValue = 0;
    /// On the HUD.
    std::string TextFirst;
    /// In the window.
    std::string TextSecond;
    AdPlacement AdPlacementType = AdPlacement::None;

    void Describe(Fields& fields);
};

struct SWATMissionSettings {
    float MissionInterval = 60;
    float MissionTime = 60;
    int MinResourceAmount = 3;
    int MaxResourceAmount = 8;
    int MinRewardAmount = 150;
    int MaxRewardAmount = 300;
    std::vector<Int2LevelMinMaxConfig> Reward;

    void Describe(Fields& fields);
};

/// Chances are percentages.
struct RewardCaseConfig {
    float SpawnChance = 100;
    float Cooldown = 30;
    int BaseRewardAmount = 100;
    int Lifetime = 20;
    float NoThanksTime = 0.2f;
    std::vector<Int2LevelConfig> Reward;
    float GoldCaseSpawnChance = 3;
    std::vector<Int2LevelConfig> GoldCaseReward;

    void Describe(Fields& fields);
};

struct RewardAnimalConfig {
    int FirstDelay = 300;
    float Cooldown = 300;
    int Lifetime = 600;
    float NoThanksTime = 0.2f;
    int IncomePercentIncrease = 20;
    int SpeedUpPercentIncrease = 50;

    void Describe(Fields& fields);
};

struct DailyRewardConfig {
    int Day = 0;
    std::string DayText;
    std::string RewardText;
    sh::Reward Reward;

    void Describe(Fields& fields);
    /// Builds Reward from RewardText. Reading a row does this.
    void OnParsed();
};

enum class LevelUpRewardColor { Orange, Green, Blue };

/// One card of the level-up window.
struct LevelUpRewardItemData {
    GameParamType Type = GameParamType::None;
    LevelUpRewardColor Color = LevelUpRewardColor::Orange;
    std::string Title;
    float Chance = 0;
    /// For a soft card: the amount per rank.
    int Value = 0;
    std::string IconToken;

    void Describe(Fields& fields);
};

/// The fixed cards of one rank-up.
struct LevelUpRewardItemDataWithLevel {
    int Level = 0;
    std::vector<LevelUpRewardItemData> Data;

    void Describe(Fields& fields);
};

struct LevelUpRewardConfig {
    std::vector<LevelUpRewardItemDataWithLevel> ConcreteRewardsData;
    /// The pool for the random draw.
    std::vector<LevelUpRewardItemData> Data;

    void Describe(Fields& fields);
};

} // namespace sh
