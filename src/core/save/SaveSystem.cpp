#include "core/save/SaveSystem.h"

#include "core/config/ProjectSettings.h"
#include "core/level/LevelSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "progression/skins/SkinSystem.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "services/boosts/BoostSystem.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

constexpr float AUTOSAVE_DELAY = 3;

/// One part of the save that cannot be applied does not cost the player the others.
template <class Block>
bool TryBlock(std::string_view name, Block block) {
    try {
        block();
        return true;
    } catch (const std::exception& error) {
        Log::Error("Error {}. {}", name, error.what());
        return false;
    }
}

template <class Part>
const Part& Required(const std::optional<Part>& part) {
    if (!part)
        throw DataError(fmt::format("The snapshot has no {}", TypeName<Part>()));
    return *part;
}

template <class System, class Part>
void TryHandOver(std::string_view name, System& system, const std::optional<Part>& part) {
    if (part)
        TryBlock(name, [&] { system.LoadSave(*part); });
}

template <class Owner>
void CollectParams(const GameParamFactory& params, std::vector<GameParamsData>& saved) {
    for (const Ref<GameParam>& param : params.GetSavedParams<Owner>())
        saved.push_back({param->Type, param->Value});
}

template <class Owner>
void ApplyParams(const GameParamFactory& params, const std::vector<GameParamsData>& saved) {
    for (const GameParamsData& entry : saved)
        if (const Ref<GameParam> param = params.GetParam<Owner>(entry.Type))
            param->SetValue(entry.Value);
}

} // namespace

void SaveSystem::Init() {
    _progress->CreateProgress(this, GameParamType::Timer, AUTOSAVE_DELAY, true)
        ->CompletedEvent.Add(this, &SaveSystem::Save);
}

Snapshot& SaveSystem::Current() {
    if (!_current)
        InitSnapshot(_game->Level());
    return _saveData.Snapshots[*_current];
}

void SaveSystem::Save() {
    if (_levels->CurrentLevel() && !_game->GamePaused())
        Write();
}

void SaveSystem::Write() {
    SaveData();
    _store->Set(KEY, _saveData.ToText());
}

void SaveSystem::DeleteSave() {
    _store->Delete(KEY);
}

void SaveSystem::SaveData() {
    _saveData.LastLevelId = _game->Level();
    _saveData.DailyRestartTime = _game->DailyRestartTime().ToString();
    _saveData.SkinsData.AdsSkins = _skins->AdsSkins();
    Current() = {
        .GameData = CollectGameData(),
        .PointsData = CollectPoints(),
        .FlagData = FlagData{_gameFlags->GetAllFlags()},
        .PoliceSystemData = AIPoliceSystemData{_aiPoliceSystem->UpgradableParams},
        .UpgradePlayerData = UpgradePlayerData{_upgradePlayerSystem->UpgradableParams()},
        .upgradePointData = _upgradePointSystem->UpgradableParams(),
    };
    SaveBoostsData();
}

GameData SaveSystem::CollectGameData() const {
    GameData data{
        .LevelId = _game->Level(),
        .Tasks = _tasks->GetSaveData(),
        .LastTaskId = _tasks->LastTaskId(),
        .UpgradeParamsAds = _game->UpgradeParamsAds(),
    };
    CollectParams<GameSystem>(*_params, data.Params);
    CollectParams<SkinSystem>(*_params, data.Params);
    return data;
}

PointsData SaveSystem::CollectPoints() const {
    PointsData data;
    for (const Ref<BasePointView>& point : _pointsFactory->GetPoints())
        data.Points.push_back({point->Region(), point->ID(), point->Level(), point->IsBought(), point->Type(),
                               point->GetRemainingMoney()});
    return data;
}

void SaveSystem::LoadFirstData() {
    const bool isFreshInstall = !_store->Has(KEY);
    LoadSnapshot(std::nullopt);
    if (isFreshInstall)
        Write();
}

void SaveSystem::Load() {
    LoadSnapshot(_game->Level());
}

// Without a level, that of the last save.
void SaveSystem::LoadSnapshot(std::optional<int> level) {
    const std::optional<std::string> text = _store->Get(KEY);
    if (text && _projectSettings->ClearSaves) {
        DeleteSave();
        return;
    }
    if (text)
        ReadStoredText(*text);
    ChooseSnapshot(level.value_or(_saveData.LastLevelId));
    LoadData();
}

void SaveSystem::ReadStoredText(const std::string& text) {
    try {
        _saveData = SnapshotSaveData::FromText(text);
    } catch (const std::exception& error) {
        Log::Error("(0004) Error. Load preview save. {}", error.what());
        _store->Set(CORRUPT_KEY, text);
        DeleteSave();
    }
}

void SaveSystem::ChooseSnapshot(int level) {
    // One that has lost its game data no longer says whose it is, and is taken for the default: the first level's.
    const Snapshot* found = FindIf(_saveData.Snapshots, [&](const Snapshot& snapshot) {
        return (snapshot.GameData ? snapshot.GameData->LevelId : GameData().LevelId) == level;
    });
    if (found)
        _current = found - _saveData.Snapshots.data();
    else
        InitSnapshot(level);
}

void SaveSystem::InitSnapshot(int level) {
    _aiPoliceSystem->NewLevelResetParams();
    _upgradePlayerSystem->NewLevelResetParams();

    FlagData flags;
    if (!_saveData.Snapshots.empty())
        flags.CopyFlags(_saveData.Snapshots.front().FlagData.value_or(FlagData{_gameFlags->GetAllFlags()}));
    _current = _saveData.Snapshots.size();
    _saveData.Snapshots.push_back(
        {GameData{.LevelId = level}, PointsData(), flags, AIPoliceSystemData(), UpgradePlayerData()});
}

void SaveSystem::LoadData() {
    // Lost flags must not read as a tutorial never begun, neither now nor at the next start.
    if (!TryBlock("LoadGameFlags", [this] { LoadGameFlags(); }))
        _gameFlags->Set(GameFlag::TutorialSaveStep1);
    if (!_projectSettings->SkipTutorial && !_gameFlags->Has(GameFlag::TutorialSaveStep1)) {
        StartAfresh();
        return;
    }
    TryBlock("LoadGameData", [this] { LoadGameData(); });
    TryBlock("LoadGameParamsData", [this] { LoadGameParamsData(); });
    TryBlock("LoadSkinsData", [this] { _skins->LoadSkinsData(_saveData.SkinsData); });
}

// The discarded snapshot must go from memory too, or it would be written back and hide the real one.
void SaveSystem::StartAfresh() {
    _gameFlags->Clear();
    DeleteSave();
    _saveData = {};
    InitSnapshot(_game->Level());
}

void SaveSystem::LoadGameFlags() {
    _gameFlags->Clear();
    for (const GameFlag flag : std::vector(Required(Current().FlagData).Flags))
        _gameFlags->Set(flag);
    if (_gameFlags->Has(GameFlag::TutorialSaveStep2))
        _gameFlags->Set(GameFlag::FirstTask);
}

void SaveSystem::LoadGameData() {
    _game->SetGameParams(DateTime::Parse(_saveData.DailyRestartTime).value_or(DateTime()));
    _game->SetUpgradeParamsData(Required(Current().GameData).UpgradeParamsAds);
}

void SaveSystem::LoadGameParamsData() {
    const std::vector<GameParamsData> saved = Required(Current().GameData).Params;
    ApplyParams<GameSystem>(*_params, saved);
    ApplyParams<SkinSystem>(*_params, saved);
}

// Both work on a copy: a handler that saves would change the snapshot halfway through.
void SaveSystem::LoadPointsData() {
    const Snapshot snapshot = Current();
    TryBlock("LoadPointsData", [&] { LoadPoints(Required(snapshot.PointsData)); });
    TryHandOver("LoadPoliceData", *_aiPoliceSystem, snapshot.PoliceSystemData);
    TryHandOver("LoadUpgradePlayerData", *_upgradePlayerSystem, snapshot.UpgradePlayerData);
    TryHandOver("LoadUpgradeBusData", *_upgradePointSystem, snapshot.upgradePointData);
}

void SaveSystem::LoadTasksData() {
    TryBlock("LoadTasksData", [this] {
        const GameData data = Required(Current().GameData);
        _tasks->LoadFromSave(data.LastTaskId, data.Tasks);
    });
}

void SaveSystem::LoadPoints(const PointsData& data) {
    for (const PointData& saved : data.Points)
        if (const Ref<BasePointView> point = _pointsFactory->GetPoint(saved.Id, saved.Type, saved.Region))
            point->LoadSave(saved);
}

void SaveSystem::SaveBoostsData() {
    for (BoostSaveData& entry : _saveData.BoostsData)
        if (const Ref<Boost> boost = _boosts->GetAdBoost(entry.BoostType))
            entry.TimeLeft = boost->LeftDuration();
}

std::vector<BoostSaveData>::iterator SaveSystem::FindBoost(AdPlacement placement) {
    auto& boosts = _saveData.BoostsData;
    return std::find_if(boosts.begin(), boosts.end(), [&](const auto& entry) { return entry.BoostType == placement; });
}

void SaveSystem::SaveBoost(AdPlacement placement, int duration) {
    if (FindBoost(placement) == _saveData.BoostsData.end())
        _saveData.BoostsData.push_back({placement});
    FindBoost(placement)->TimeLeft = static_cast<float>(duration);
}

void SaveSystem::RemoveBoost(AdPlacement placement) {
    if (const auto entry = FindBoost(placement); entry != _saveData.BoostsData.end())
        _saveData.BoostsData.erase(entry);
}

} // namespace sh
