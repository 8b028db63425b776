/*
 * Gathers the game's tables and single numbers into one aggregate that is filled through Describe.
 * The initial values stand until an asset names the member, which lets a variant be read over a
 * copy of the default balance. The tables hold their rows by value, so adding or removing rows can
 * leave a pointer to a row dangling.
 */
#pragma once

#include "core/balance/AdConfigs.h"
#include "core/balance/BasePointConfig.h"
#include "core/balance/RewardConfigs.h"
#include "core/balance/SkinsConfig.h"
#include "core/balance/TaskConfig.h"
#include "core/balance/TutorialConfig.h"
#include "core/balance/UnitConfig.h"
#include "engine/anim/Ease.h"

namespace sh {

class Fields;

struct CameraMoveConfig {
    // The type is qualified because the member has the same name and hides it inside the struct;
    // the same goes for the other members written with sh:: below.
    sh::Ease Ease = sh::Ease::OutQuad;
    float CameraMoveTime = 0;
    float CameraFOV = 0;

    void Describe(Fields& fields);
};

struct LevelConfig {
    int Id = 0;

    void Describe(Fields& fields);
};

/// Every number of the game's economy and pacing. Times are seconds.
struct BalanceConfig {
    float AdTimerDuration = 5;
    float StartSoft = 0;
    int MaxLevels = 0;
    float CollectDelay = 0;
    float DecreaseCollectDelayK = 0;
    float MinCollectDelay = 0;
    float YRotation = 0;
    float SpawnResourceDelay = 0;
    float SpendMoneyValue = 0;
    float CollectItemDelay = 0;
    float UseSpendMoneyValueAfter = 0;
    float SoftValue = 0;
    float MainWindowOfferDuration = 60;
    float OfflineValue = 2;
    float MinOfflineValue = 100;
    float SuperSpeed = 1.5f;
    int SuperCapacity = 7;
    float WheelSpeed = 1.5f;
    float OpenDelay = 10;
    float PrisonerSpeedK = 0;
    int StayPointCount = 0;
    int StayPointCountExpand = 0;
    int DogSpawnCount1 = 8;
    int DogSpawnCount2 = 8;
    float LivingDelay = 0;
    float ChangeVisualDelay = 0;
    float AggressiveProgress = 0;
    float CanBeAggressiveAfter = 0;
    int Prisoner1Done = 0;
    float TimeBeetwinMovement = 0;
    float TutorialAggressiveProgress = 0;
    float CaseTimer = 0;
    float MoneyCountBeforBuyCop = 0;
    int TutorialVipSoft = 0;

    sh::CameraMoveConfig CameraMoveConfig;
    sh::CameraMoveConfig TutorialCameraMoveConfig;
    std::vector<LevelConfig> Levels;
    std::vector<UnitConfig> Units;
    // UpgradeParamConfig::FindLevel looks for the exact level in these tables, so a gap between
    // levels yields null and not the nearest row.
    std::vector<UpgradeParamConfig> UpgradePlayerParamConfig;
    std::vector<UpgradeParamConfig> UpgradePoliceParamConfig;
    // The order inside Config matters: PointConfig::GetConfig falls back to the last table of
    // Params when none has the wanted type.
    std::vector<sh::UpgradePointConfig> UpgradePointConfig;
    // Reading checks that every price here is a whole amount of at least 1.
    std::vector<BasePointConfig> Points;
    std::vector<SkillConfig> Skills;
    std::vector<TutorialConfig> Tutorial;
    std::vector<BoostConfig> Boosts;
    // SetTasksAutoNumber takes the numbers from the order of this list.
    std::vector<TaskConfig> Tasks;
    std::vector<RankConfig> Ranks;
    std::vector<RewardOfferConfig> RewardOfferConfigs;
    std::vector<BusConfig> BusConfigs;
    std::vector<Int2LevelConfig> VipPrisonerRewardConfig;
    std::vector<Int2LevelConfig> RewardPointConfig;
    SWATMissionSettings SwatMissionSettings;
    InterRepeatConfig InterstitialRepeatConfig;
    sh::RewardCaseConfig RewardCaseConfig;
    sh::RewardAnimalConfig RewardAnimalConfig;
    ElitePrisonersConfig ElitePrisoners;
    sh::AggressivePrisoners AggressivePrisoners;
    sh::DelayServeIndicator DelayServeIndicator;
    // Reading a row replaces its Reward with the one in RewardText, if that text is given.
    std::vector<DailyRewardConfig> DailyRewards;
    std::vector<UpgradeParamAdConfig> UpgradeParamForAdConfig;
    sh::LevelUpRewardConfig LevelUpRewardConfig;
    sh::SkinsConfig SkinsConfig;

    void Describe(Fields& fields);

    /// Numbers the tasks from 1, in list order.
    void SetTasksAutoNumber();
    // Overwrites the part of every task, including parts that were read from an asset.
    void SetAllTasksPart(int part);
};

} // namespace sh
