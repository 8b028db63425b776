/*
 * Lists the members of the balance for the asset reader, and has two edits that run over the whole
 * task list.
 */
#include "core/balance/BalanceConfig.h"

#include "engine/assets/Fields.h"

namespace sh {

void CameraMoveConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Ease, CameraMoveTime, CameraFOV);
}

void LevelConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Id);
}

// One balance may be spread over several assets, each read into the same object through this list.
// A new member of BalanceConfig has to be added here as well, or no asset can set it. The keys
// come from the member names, so renaming a member also changes what the assets must say.
void BalanceConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, AdTimerDuration, StartSoft, MaxLevels, CollectDelay, DecreaseCollectDelayK, MinCollectDelay,
              YRotation, SpawnResourceDelay, SpendMoneyValue, CollectItemDelay, UseSpendMoneyValueAfter, SoftValue);
    SH_FIELDS(fields, MainWindowOfferDuration, OfflineValue, MinOfflineValue, SuperSpeed, SuperCapacity, WheelSpeed,
              OpenDelay, PrisonerSpeedK, StayPointCount, StayPointCountExpand, DogSpawnCount1, DogSpawnCount2);
    SH_FIELDS(fields, LivingDelay, ChangeVisualDelay, AggressiveProgress, CanBeAggressiveAfter, Prisoner1Done,
              TimeBeetwinMovement, TutorialAggressiveProgress, CaseTimer, MoneyCountBeforBuyCop, TutorialVipSoft,
              CameraMoveConfig, TutorialCameraMoveConfig);
    SH_FIELDS(fields, Levels, Units, UpgradePlayerParamConfig, UpgradePoliceParamConfig, UpgradePointConfig, Points,
              Skills, Tutorial, Boosts, Tasks, Ranks, RewardOfferConfigs);
    SH_FIELDS(fields, BusConfigs, VipPrisonerRewardConfig, RewardPointConfig, SwatMissionSettings,
              InterstitialRepeatConfig, RewardCaseConfig, RewardAnimalConfig, ElitePrisoners, AggressivePrisoners,
              DelayServeIndicator, DailyRewards, UpgradeParamForAdConfig);
    SH_FIELDS(fields, LevelUpRewardConfig, SkinsConfig);
}

// Replaces the IDs that were read: three tasks become 1, 2 and 3. Moving a task in the list
// therefore changes its number at the next call.
void BalanceConfig::SetTasksAutoNumber() {
    int id = 0;
    for (TaskConfig& task : Tasks)
        task.ID = ++id;
}

void BalanceConfig::SetAllTasksPart(int part) {
    for (TaskConfig& task : Tasks)
        task.TaskPart = part;
}

} // namespace sh
