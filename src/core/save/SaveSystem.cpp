#include "core/save/SaveSystem.h"

#include "core/config/ProjectSettings.h"
#include "core/level/LevelSystem.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "progression/skins/SkinSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "services/boosts/BoostSystem.h"
#include "units/dispatch/AIPoliceSystem.h"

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
    if (KeepDamagedAside())
        _store->Set(KEY, _text.Write(_saveData));
}

void SaveSystem::DeleteSave() {
    _store->Delete(KEY);
}

void SaveSystem::SaveData() {
    _saveData.IsOldForm = false;
    _saveData.LastLevelId = _game->Level();
    _saveData.DailyRestartTime = _game->DailyRestartTime().ToString();
    _saveData.SkinsData.AdsSkins = _skins->AdsSkins();
    SaveBoostsData();

    Snapshot& snapshot = Current();
    snapshot.SaveMapId(_game->Level());
    snapshot.SaveGameData(*_params);
    snapshot.SaveUpgradeParamData(*_game);
    snapshot.SavePointsData(*_pointsFactory);
    snapshot.SaveGameFlags(*_gameFlags);
    snapshot.SavePolicemanData(*_aiPoliceSystem);
    snapshot.SaveUpgradePlayerData(*_upgradePlayerSystem);
    snapshot.SaveUpgradeBusData(*_upgradePointSystem);
    snapshot.SaveTaskData(*_tasks);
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
    // Nothing follows a text that cannot be read: a fresh start would delete it even when its copy failed.
    if (text && !ReadStoredText(*text))
        return;
    ChooseSnapshot(level.value_or(_saveData.LastLevelId));
    LoadData();
}

bool SaveSystem::ReadStoredText(const std::string& text) {
    try {
        _saveData = SnapshotSaveData::FromText(text);
        return true;
    } catch (const std::exception& error) {
        Log::Error("(0004) Error. Load preview save. {}", error.what());
        _damagedText = text;
        KeepDamagedAside();
        return false;
    }
}

// A damaged save is let go only once its copy is kept; until then nothing is written over it.
bool SaveSystem::KeepDamagedAside() {
    if (!_damagedText)
        return true;
    if (!_store->Set(CORRUPT_KEY, *_damagedText))
        return false;
    _damagedText.reset();
    DeleteSave();
    return true;
}

void SaveSystem::ChooseSnapshot(int level) {
    // The old form's only snapshot is the game, whatever level it is of.
    const auto isWanted = [&](const Snapshot& snapshot) { return _saveData.IsOldForm || snapshot.LevelId() == level; };
    const Snapshot* found = FindIf(_saveData.Snapshots, isWanted);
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
    const Snapshot& snapshot = Current();
    // Lost flags must not read as a tutorial never begun, neither now nor at the next start.
    if (!TryBlock("LoadGameFlags", [&] { snapshot.LoadGameFlags(*_gameFlags); }))
        _gameFlags->Set(GameFlag::TutorialSaveStep1);
    if (!_projectSettings->SkipTutorial && !_gameFlags->Has(GameFlag::TutorialSaveStep1)) {
        StartAfresh();
        return;
    }
    TryBlock("LoadGameData", [&] { snapshot.LoadGameData(*_game, _saveData.DailyRestartTime); });
    TryBlock("LoadGameParamsData", [&] { snapshot.LoadGameParamsData(*_params); });
    TryBlock("LoadSkinsData", [&] { _skins->LoadSkinsData(_saveData.SkinsData); });
}

// The discarded snapshot must go from memory too, or it would be written back and hide the real one.
void SaveSystem::StartAfresh() {
    _gameFlags->Clear();
    DeleteSave();
    _saveData = {};
    InitSnapshot(_game->Level());
}

// On a copy: when a level restarts in play, a handler that saves would change the snapshot halfway through.
void SaveSystem::LoadPointsData() {
    const Snapshot snapshot = Current();
    TryBlock("LoadPointsData", [&] { snapshot.LoadPointsData(*_pointsFactory); });
    TryBlock("LoadPoliceData", [&] { snapshot.LoadPoliceData(*_aiPoliceSystem); });
    TryBlock("LoadUpgradePlayerData", [&] { snapshot.LoadUpgradePlayerData(*_upgradePlayerSystem); });
    TryBlock("LoadUpgradeBusData", [&] { snapshot.LoadUpgradeBusData(*_upgradePointSystem); });
}

void SaveSystem::LoadTasksData() {
    TryBlock("LoadTasksData", [this] { Snapshot(Current()).LoadTasksData(*_tasks); });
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
