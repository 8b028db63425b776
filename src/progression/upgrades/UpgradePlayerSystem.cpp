/*
 * Holds the current table row of each upgradable player or room parameter and moves it along the
 * balance tables. Init fills the list with level 1 rows, LoadSave overwrites those that the save
 * knows, and UpgradeParam steps one entry forward. The queries for level, price and value look the
 * row up in the table by the entry's level. Init has to run before LoadSave, which changes entries
 * but adds none.
 */
#include "progression/upgrades/UpgradePlayerSystem.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/state/AppEventProvider.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/dogs/AIDog.h"
#include "units/dogs/DogFactory.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

using enum GameParamType;

// The two lists decide behaviour. An upgrade of a player kind goes to PlayerView, while a room
// kind is put back to level 1 by NewLevelResetParams. A kind in neither list is refused by
// CanUpgrade and IsCap, so a new parameter has to be added to one of them.
constexpr GameParamType PLAYER_KINDS[] = {CollectRange, CriminalCapacity, ItemCapacity, PlayerSpeed};
constexpr GameParamType ROOM_KINDS[] = {Room1Income, Room1Speed,  Room2Income, Room2Speed,    Room3Income,
                                        Room3Speed,  Room4Income, Room4Speed,  DogRoomIncome, DogRoomSpeed};

bool IsOwnKind(GameParamType type) {
    return Contains(PLAYER_KINDS, type) || Contains(ROOM_KINDS, type);
}

// A template so that a const list gives a const pointer and a mutable list one that can be written
// through, as UpgradeParam needs.
template <class List>
auto* EntryOfType(List& entries, GameParamType type) {
    return FindIf(entries, [&](const UpgradableParam& entry) { return entry.GameParamType == type; });
}

} // namespace

void UpgradePlayerSystem::Construct() {
    _levelSystem->OnAllInited.Add(this, &UpgradePlayerSystem::ChangeAllParamValue);
}

void UpgradePlayerSystem::Init() {
    for (const UpgradeParamConfig& table : _balance->DefaultBalance().UpgradePlayerParamConfig) {
        const ParamValueConfig* first = table.FindLevel(1);
        if (!first) {
            Log::Error("Can`t find ParamValueConfig 1 level for type {0}", NameOf(table.Type));
            return;
        }
        _upgradeParamConfig.push_back({table.Type, *first});
    }
}

void UpgradePlayerSystem::LoadSave(const UpgradePlayerData& source) {
    if (source.UpgradableParams.empty())
        return;
    // Goes through the entries and not the save, so a kind the save lacks keeps its level 1 row,
    // and a saved kind that has no entry is dropped.
    for (UpgradableParam& entry : _upgradeParamConfig)
        if (const UpgradableParam* saved = EntryOfType(source.UpgradableParams, entry.GameParamType))
            entry = *saved;
    ChangeAllParamValue();
}

// Changes only the stored rows. The new values go out with the next ChangeAllParamValue, which
// OnAllInited triggers.
void UpgradePlayerSystem::NewLevelResetParams() {
    for (UpgradableParam& entry : _upgradeParamConfig)
        if (Contains(ROOM_KINDS, entry.GameParamType))
            entry.ParamValueConfig = *FindTable(entry.GameParamType)->FindLevel(1);
}

void UpgradePlayerSystem::ChangeAllParamValue() {
    for (const UpgradableParam& entry : _upgradeParamConfig)
        _player->ChangeParamValue(entry.GameParamType, entry.ParamValueConfig.Value);
}

void UpgradePlayerSystem::UpgradeParam(GameParamType type) {
    // Null both for an unknown kind and at the top level, and then nothing changes and no event
    // goes out. A row found here also proves that the entry exists, so the lookup below is
    // dereferenced without a check.
    const ParamValueConfig* next = FindRow(type, 1);
    if (!next)
        return;
    EntryOfType(_upgradeParamConfig, type)->ParamValueConfig = *next;
    Apply(type, next->Value);

    // Sent after the entry has changed, so GetLevel gives the level just bought: going from 2 to 3
    // reports 3.
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::BuyUpgrade, {type, GetLevel(type)});
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuyUpgrade, {type});
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::BuyUpgrade, {type});
}

// An income, or another room's time, is no length of stay: each time goes only to those whom it times.
void UpgradePlayerSystem::Apply(GameParamType type, float value) {
    if (Contains(PLAYER_KINDS, type))
        _player->ChangeParamValue(type, value);
    else if (type == Room1Speed)
        UpdateSeatSpeeds(UnitSkinType::Prisoner2, value);
    else if (type == Room3Speed)
        UpdateSeatSpeeds(UnitSkinType::Convicted, value);
    else if (type == DogRoomSpeed)
        for (const Ref<AIDog>& dog : _dogs->GetAllDogs())
            dog->UpdateDogRoomSpeed(value);
}

void UpgradePlayerSystem::UpdateSeatSpeeds(UnitSkinType skin, float value) {
    for (const Ref<AIUnit>& unit : _units->GetAllUnit())
        if (unit->Skin() == skin)
            unit->UpdateSeatSpeed(value);
}

int UpgradePlayerSystem::GetLevel(GameParamType type) const {
    const ParamValueConfig* row = FindRow(type, 0);
    return row ? row->Level : 0;
}

int UpgradePlayerSystem::GetPrice(GameParamType type) const {
    const ParamValueConfig* row = FindRow(type, 1);
    return row ? row->Price : 0;
}

float UpgradePlayerSystem::GetParamValue(GameParamType type, bool nextLevel) const {
    const ParamValueConfig* row = FindRow(type, nextLevel ? 1 : 0);
    return row ? row->Value : 0;
}

// Counts all rows, the starting one included: a table with five rows gives 5.
int UpgradePlayerSystem::GetMaxLevel(GameParamType type) const {
    return FindEntry(type) ? Count(FindTable(type)->ParamValueConfigs) : 0;
}

bool UpgradePlayerSystem::CanUpgrade(GameParamType type) const {
    return IsOwnKind(type) && FindRow(type, 1);
}

// Not the plain opposite of CanUpgrade: for a kind that has no entry both are false.
bool UpgradePlayerSystem::IsCap(GameParamType type) const {
    return IsOwnKind(type) && FindEntry(type) && !FindRow(type, 1);
}

const UpgradableParam* UpgradePlayerSystem::FindEntry(GameParamType type) const {
    return EntryOfType(_upgradeParamConfig, type);
}

/// Every entry was made from a table, so there is one wherever there is an entry.
const UpgradeParamConfig* UpgradePlayerSystem::FindTable(GameParamType type) const {
    return FindIf(_balance->DefaultBalance().UpgradePlayerParamConfig,
                  [&](const UpgradeParamConfig& table) { return table.Type == type; });
}

// With an entry at level 4, levelsAhead 0 looks up level 4 and 1 looks up level 5. If the table
// ends at 4, the second gives null, which callers read as the top level.
const ParamValueConfig* UpgradePlayerSystem::FindRow(GameParamType type, int levelsAhead) const {
    const UpgradableParam* entry = FindEntry(type);
    return entry ? FindTable(type)->FindLevel(entry->ParamValueConfig.Level + levelsAhead) : nullptr;
}

} // namespace sh
