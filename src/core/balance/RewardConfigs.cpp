/*
 * Names the members of the reward tables for the asset reader. Most are plain lists, but a daily
 * reward can also be written as text, which is checked and then turned into its Reward as the row
 * is read.
 */
#include "core/balance/RewardConfigs.h"

#include "engine/assets/Fields.h"

namespace sh {

void Int2LevelConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, Amount);
}

void Int2LevelMinMaxConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, MinAmount, MaxAmount);
}

void RewardOfferConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, RewardType, RoomType, IsRepeatable, HoldDuration, RepeatDuration, PlayDuration, FirstValue,
              SecondValue, TextFirst, TextSecond, AdPlacementType);
}

void SWATMissionSettings::Describe(Fields& fields) {
    SH_FIELDS(fields, MissionInterval, MissionTime, MinResourceAmount, MaxResourceAmount, MinRewardAmount,
              MaxRewardAmount, Reward);
}

void RewardCaseConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, SpawnChance, Cooldown, BaseRewardAmount, Lifetime, NoThanksTime, Reward, GoldCaseSpawnChance,
              GoldCaseReward);
}

void RewardAnimalConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, FirstDelay, Cooldown, Lifetime, NoThanksTime, IncomePercentIncrease, SpeedUpPercentIncrease);
}

void DailyRewardConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Day, DayText, RewardText, Reward);
    // The fields have to be read before this, as both the check and OnParsed use RewardText. An
    // empty text passes, so a row can give its Reward directly.
    fields.Check(RewardText.empty() || sh::Reward::Parse(RewardText), "a RewardText such as \"Soft-150\"");
    // Describe can also run without reading, and then Reward must stay as it is.
    if (fields.IsReading())
        OnParsed();
}

void LevelUpRewardItemData::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, Color, Title, Chance, Value, IconToken);
}

void LevelUpRewardItemDataWithLevel::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, Data);
}

void LevelUpRewardConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, ConcreteRewardsData, Data);
}

void DailyRewardConfig::OnParsed() {
    // When the text yields nothing, the present Reward is kept. A row with both takes the text:
    // "Soft-150" wins over an Amount of 20.
    Reward = sh::Reward::Parse(RewardText).value_or(Reward);
}

} // namespace sh
