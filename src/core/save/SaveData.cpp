/*
 * Lists the stored fields of each save record and holds the few operations that reset or carry
 * over progress. The Describe methods name the members in the order in which the header declares
 * them, and that naming is the stored format, so renaming or reordering a member affects existing
 * saves. Clear and CopyFlags decide what survives when progress is reset or passed on.
 */
#include "core/save/SaveData.h"

#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"

namespace sh {

namespace {

// Taken out of the inherited flags by CopyFlags, so a flag for a new room that should start locked
// belongs here too.
constexpr GameFlag ROOM_FLAGS[] = {GameFlag::VisitorsUnlocked, GameFlag::ConvictedUnlocked, GameFlag::Room4Unlocked,
                                   GameFlag::Room3Unlocked, GameFlag::RoomDogsUnlocked};
// Added by CopyFlags whether or not the earlier level had set them.
constexpr GameFlag HEAD_START_FLAGS[] = {GameFlag::ContinueGame,         GameFlag::NormalPrisonerSpawn,
                                         GameFlag::CanSpawnPrisoner1,    GameFlag::GameSave,
                                         GameFlag::AllPrisonersUnlocked, GameFlag::FirstTask};

} // namespace

void GameParamsData::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, Value);
}

void TaskData::Describe(Fields& fields) {
    SH_FIELDS(fields, Id, CurrentCount, Finished);
}

void UpgradeParamAdData::Describe(Fields& fields) {
    SH_FIELDS(fields, Param, CurrentAdValue);
}

void GameData::Describe(Fields& fields) {
    SH_FIELDS(fields, LevelId, Params, Tasks, LastTaskId, UpgradeParamsAds, TimeStr);
}

void PointData::Describe(Fields& fields) {
    SH_FIELDS(fields, Region, Id, Level, IsBought, Type, RemainingMoney);
}

void PointsData::Describe(Fields& fields) {
    SH_FIELDS(fields, Region, Points);
}

void FlagData::Describe(Fields& fields) {
    SH_FIELDS(fields, Flags);
}

void UpgradableParam::Describe(Fields& fields) {
    SH_FIELDS(fields, GameParamType, ParamValueConfig);
}

void AIPoliceSystemData::Describe(Fields& fields) {
    SH_FIELDS(fields, UpgradableParams);
}

void UpgradePlayerData::Describe(Fields& fields) {
    SH_FIELDS(fields, UpgradableParams);
}

void UpgradePointData::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, PlaceId, Level, GameParamType, ParamValueConfig);
}

void UpgradePointsData::Describe(Fields& fields) {
    SH_FIELDS(fields, UpgradePointsDataList);
}

void Int2::Describe(Fields& fields) {
    SH_FIELDS(fields, value1, value2);
}

void SkinsSaveData::Describe(Fields& fields) {
    SH_FIELDS(fields, AdsSkins);
}

void BoostSaveData::Describe(Fields& fields) {
    SH_FIELDS(fields, BoostType, TimeLeft, TimeAll);
}

// Keeps LevelId and TimeStr. The current tasks are taken from a fresh record, so they go back to
// 1, 2, 3 and 4 rather than to an empty list, and the defaults stay in one place.
void GameData::Clear() {
    Params.clear();
    Tasks.clear();
    LastTaskId = GameData().LastTaskId;
    UpgradeParamsAds.clear();
}

// Leaves the list alone if the flag is present, so repeated calls add no duplicates.
void FlagData::TryAddFlag(GameFlag flag) {
    if (!Contains(Flags, flag))
        Flags.push_back(flag);
}

// Copying Room3Unlocked and FirstTask into an empty record drops the first, keeps the second and
// adds the other five head start flags, which makes six.
void FlagData::CopyFlags(const FlagData& flags) {
    Flags.insert(Flags.end(), flags.Flags.begin(), flags.Flags.end());
    for (const GameFlag flag : ROOM_FLAGS)
        RemoveFirst(Flags, flag);
    for (const GameFlag flag : HEAD_START_FLAGS)
        TryAddFlag(flag);
}

// Replaces the whole record, so the values in the braces must follow the order of the members. The
// types are written with sh:: because members of the same name hide them inside the struct.
void UpgradePointData::SetParams(PointType type, int placeId, int level, sh::GameParamType paramType,
                                 const sh::ParamValueConfig& paramValueConfig) {
    *this = {type, placeId, level, paramType, paramValueConfig};
}

} // namespace sh
