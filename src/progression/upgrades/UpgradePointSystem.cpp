/*
 * Keeps an entry per point type, place and parameter, each with its current balance row, and hands
 * that row to the matching point in the world. Init makes the entries from the balance, LoadSave
 * puts the saved list in their place, and UpgradeParam moves one entry to its next row. Points get
 * their rows after a load, after an upgrade and when the level system raises OnAllInited. NextRow
 * is the one test behind upgrading, the next price and the cap.
 */
#include "progression/upgrades/UpgradePointSystem.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/state/AppEventProvider.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "world/points/PointContracts.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

// All three parts make up the key: one place can have several parameters, and the same parameter
// can occur at several places.
template <class List>
auto* FindEntry(List& entries, PointType type, int placeId, GameParamType paramType) {
    return FindIf(entries, [&](const UpgradePointData& entry) {
        return entry.Type == type && entry.PlaceId == placeId && entry.GameParamType == paramType;
    });
}

} // namespace

void UpgradePointSystem::Construct() {
    _levelSystem->OnAllInited.Add(this, &UpgradePointSystem::OnAllInited);
}

// Only the first place listed for each type gets entries here. With places 1 and 2 in that order,
// place 2 has none unless a save brings them.
void UpgradePointSystem::Init() {
    for (const UpgradePointConfig& kind : _balance->DefaultBalance().UpgradePointConfig)
        if (!kind.Config.empty())
            AddEntries(kind.Type, kind.Config.front());
}

void UpgradePointSystem::AddEntries(PointType type, const PointConfig& place) {
    for (const UpgradeParamConfig& table : place.Params) {
        // Checked first because front() on an empty vector is undefined. The other tables of the
        // place still get their entries.
        if (table.ParamValueConfigs.empty()) {
            Log::ColorLog("Cant find config", ColorType::Red, LogStyle::Error);
            continue;
        }
        const ParamValueConfig& first = table.ParamValueConfigs.front();
        _upgradeParamConfig.UpgradePointsDataList.push_back({type, place.PlaceId, first.Level, table.Type, first});
    }
}

void UpgradePointSystem::LoadSave(const UpgradePointsData& source) {
    // Replaces the list and merges nothing: a key the save lacks has no entry afterwards, and the
    // getters then give their fallback values.
    _upgradeParamConfig = source;
    HandOverAll();
}

void UpgradePointSystem::NewLevelResetParams() {
    // An entry whose level 1 row is not in the balance keeps the row it has. The points themselves
    // are told later, by HandOverAll.
    for (UpgradePointData& entry : _upgradeParamConfig.UpgradePointsDataList)
        if (const ParamValueConfig* first = GetParamValueConfig(entry.Type, entry.PlaceId, 1, entry.GameParamType)) {
            entry.ParamValueConfig = *first;
            entry.Level = first->Level;
        }
}

void UpgradePointSystem::OnAllInited() {
    HandOverAll();
    OnSystemLoaded();
}

void UpgradePointSystem::HandOverAll() {
    for (const UpgradePointData& entry : _upgradeParamConfig.UpgradePointsDataList)
        HandOver(entry);
}

void UpgradePointSystem::HandOver(const UpgradePointData& entry) {
    // An entry may have no point in the current level. It is passed over but stays in the list, so
    // the point gets its row at a later hand-over.
    if (const Ref<IUpgradablePoint> point = _points->GetUpgradePointByPlaceId(entry.Type, entry.PlaceId))
        point->ChangeParamValue(entry.GameParamType, entry.ParamValueConfig);
}

void UpgradePointSystem::UpgradeParam(PointType type, int placeId, GameParamType paramType) {
    UpgradePointData* entry = FindEntry(_upgradeParamConfig.UpgradePointsDataList, type, placeId, paramType);
    // Points into the balance table and not into the entry, so it can still be read for the event
    // after the entry is overwritten.
    const ParamValueConfig* next = entry ? NextRow(*entry) : nullptr;
    if (!next)
        return;
    entry->ParamValueConfig = *next;
    // The level is held twice, here and inside the row. NextRow goes by the row's own level, while
    // GetLevel returns this one, so both have to move together.
    ++entry->Level;
    HandOver(*entry);

    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::BuyUpgrade, {paramType, next->Level});
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuyUpgrade, {paramType});
}

// Without an entry the level counts as 1, the starting level, and not 0 as in UpgradePlayerSystem.
int UpgradePointSystem::GetLevel(PointType type, int placeId, GameParamType paramType) const {
    const UpgradePointData* entry = GetUpgradeData(type, placeId, paramType);
    return entry ? entry->Level : 1;
}

// The price in the row already reached. The cost of the next upgrade comes from GetNextPrice,
// whereas UpgradePlayerSystem::GetPrice looks one level ahead itself.
int UpgradePointSystem::GetPrice(PointType type, int placeId, GameParamType paramType) const {
    const UpgradePointData* entry = GetUpgradeData(type, placeId, paramType);
    return entry ? entry->ParamValueConfig.Price : 0;
}

int UpgradePointSystem::GetNextPrice(PointType type, int placeId, GameParamType paramType) const {
    const UpgradePointData* entry = GetUpgradeData(type, placeId, paramType);
    // Two different fallbacks: 1 when there is no entry, 0 when the entry is at its last row.
    if (!entry)
        return 1;
    const ParamValueConfig* next = NextRow(*entry);
    return next ? next->Price : 0;
}

bool UpgradePointSystem::CanUpgrade(PointType type, int placeId, GameParamType paramType) const {
    const UpgradePointData* entry = GetUpgradeData(type, placeId, paramType);
    return entry && NextRow(*entry);
}

bool UpgradePointSystem::IsCap(PointType type, int placeId, GameParamType paramType) const {
    const UpgradePointData* entry = GetUpgradeData(type, placeId, paramType);
    return entry && !NextRow(*entry);
}

float UpgradePointSystem::GetParamValue(PointType type, int placeId, GameParamType paramType) const {
    const UpgradePointData* entry = GetUpgradeData(type, placeId, paramType);
    return entry ? entry->ParamValueConfig.Value : 0;
}

int UpgradePointSystem::GetMaxLevel(PointType pointType, GameParamType paramType, int placeId) const {
    const PointConfig* place = FindPlace(pointType, placeId);
    if (!place)
        return 0;
    const auto* table = FindIf(place->Params, [&](const UpgradeParamConfig& row) { return row.Type == paramType; });
    // The first row is held from the start and is not bought, so six rows give 5. A place without
    // a table for this parameter gives 1, an unknown place 0.
    return table ? Count(table->ParamValueConfigs) - 1 : 1;
}

float UpgradePointSystem::GetNextParamValue(PointType type, int placeId, int level, GameParamType paramType) const {
    const ParamValueConfig* next = GetNextParamValueConfig(type, placeId, level, paramType);
    return next ? next->Value : 0;
}

const UpgradePointData* UpgradePointSystem::GetUpgradeData(PointType type, int placeId, GameParamType paramType) const {
    return FindEntry(_upgradeParamConfig.UpgradePointsDataList, type, placeId, paramType);
}

const ParamValueConfig* UpgradePointSystem::GetParamValueConfig(PointType type, int placeId, int level,
                                                                GameParamType paramType) const {
    const PointConfig* place = FindPlace(type, placeId);
    return place ? place->GetConfig(level, paramType) : nullptr;
}

const ParamValueConfig* UpgradePointSystem::GetNextParamValueConfig(PointType type, int placeId, int level,
                                                                    GameParamType paramType) const {
    return GetParamValueConfig(type, placeId, level + 1, paramType);
}

const ParamValueConfig* UpgradePointSystem::NextRow(const UpgradePointData& entry) const {
    return GetNextParamValueConfig(entry.Type, entry.PlaceId, entry.ParamValueConfig.Level, entry.GameParamType);
}

// Null when either the type or the place is not in the balance; GetParamValueConfig passes that on
// as a missing row.
const PointConfig* UpgradePointSystem::FindPlace(PointType type, int placeId) const {
    const auto* kind = FindIf(_balance->DefaultBalance().UpgradePointConfig,
                              [&](const UpgradePointConfig& row) { return row.Type == type; });
    return kind ? FindIf(kind->Config, [&](const PointConfig& place) { return place.PlaceId == placeId; }) : nullptr;
}

} // namespace sh
