#pragma once

#include "core/Interfaces.h"
#include "core/save/Snapshot.h"
#include "engine/scene/Container.h"

namespace sh {

class BoostSystem;
class GameProgressFactory;
class IKeyValueStore;
class LevelSystem;
class SkinSystem;
struct ProjectSettings;

/// Writes the game to the store every few seconds of play, and hands it back to the systems while loading.
class SaveSystem : public Service, public IGameProgress {
public:
    static constexpr std::string_view KEY = "snapshot";
    /// Where a text that could not be read is kept.
    static constexpr std::string_view CORRUPT_KEY = "snapshot.corrupt";

    void Init();
    /// Does nothing while loading or without a level: the points would not be those of the level number.
    void Save();
    void DeleteSave();

    /// Once per start: applies the snapshot of the level played last, and so sets the level number.
    void LoadFirstData();
    /// Before each level: reads the store again, and applies the snapshot of the current level number.
    void Load();
    /// Points, staff and upgrades, once the level's points are registered.
    void LoadPointsData();
    void LoadTasksData();

    // Both reach the store with the next save.
    void SaveBoost(AdPlacement placement, int duration);
    void RemoveBoost(AdPlacement placement);

private:
    Snapshot& Current();
    void LoadSnapshot(std::optional<int> level);
    /// False when it cannot be read.
    bool ReadStoredText(const std::string& text);
    bool KeepDamagedAside();
    void ChooseSnapshot(int level);
    void InitSnapshot(int level);

    void LoadData();
    void StartAfresh();

    void Write();
    void SaveData();
    void SaveBoostsData();
    std::vector<BoostSaveData>::iterator FindBoost(AdPlacement placement);

    Inject<IKeyValueStore> _store{this};
    Inject<GameSystem> _game{this};
    Inject<LevelSystem> _levels{this};
    Inject<ProjectSettings> _projectSettings{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progress{this};
    Inject<PointsFactory> _pointsFactory{this};
    Inject<GameFlags> _gameFlags{this};
    Inject<AIPoliceSystem> _aiPoliceSystem{this};
    Inject<UpgradePlayerSystem> _upgradePlayerSystem{this};
    Inject<UpgradePointSystem> _upgradePointSystem{this};
    Inject<TaskSystem> _tasks{this};
    Inject<SkinSystem> _skins{this};
    Inject<BoostSystem> _boosts{this};

    SnapshotSaveData _saveData;
    SaveText _text;
    /// The index of the snapshot of the level being played.
    std::optional<size_t> _current;
    /// A stored text that could not be read and is not yet kept aside.
    std::optional<std::string> _damagedText;
};

} // namespace sh
