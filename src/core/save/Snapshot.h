#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SaveData.h"

namespace sh {

class AIPoliceSystem;
class GameFlags;
class GameParamFactory;
class GameSystem;
class PointsFactory;
class TaskSystem;
class UpgradePlayerSystem;
class UpgradePointSystem;

/// The state of one level. Each part is stored twice, as an object and as a text of the same JSON, and is read from
/// the text alone. An empty text leaves the part absent.
struct Snapshot {
    std::optional<sh::GameData> GameData;
    std::optional<sh::PointsData> PointsData;
    std::optional<sh::FlagData> FlagData;
    std::optional<AIPoliceSystemData> PoliceSystemData;
    std::optional<sh::UpgradePlayerData> UpgradePlayerData;
    std::optional<UpgradePointsData> upgradePointData;

    void Describe(Fields& fields);
    bool HasAnyPart() const;
    /// One that has lost its game data no longer says whose it is, and is taken for the first level's.
    int LevelId() const { return GameData ? GameData->LevelId : 1; }

    // From the running game. A part that is absent is made.
    void SaveMapId(int mapId);
    /// The game's own parameters, then those of the skins.
    void SaveGameData(const GameParamFactory& paramFactory);
    void SaveUpgradeParamData(const GameSystem& gameSystem);
    void SaveTaskData(const TaskSystem& taskSystem);
    void SavePointsData(const PointsFactory& pointsFactory);
    void SaveGameFlags(const GameFlags& gameFlags);
    void SavePolicemanData(const AIPoliceSystem& policeSystem);
    void SaveUpgradePlayerData(const UpgradePlayerSystem& upgradePlayerSystem);
    void SaveUpgradeBusData(const UpgradePointSystem& upgradePointSystem);

    // Into the running game. These throw DataError when their part is absent.
    void LoadGameFlags(GameFlags& gameFlags) const;
    void LoadGameData(GameSystem& game, std::string_view dailyRestartTime) const;
    void LoadGameParamsData(const GameParamFactory& paramFactory) const;
    void LoadTasksData(TaskSystem& tasks) const;
    void LoadPointsData(const PointsFactory& pointsFactory) const;

    // Without their part, the upgrades stay as they are.
    void LoadPoliceData(AIPoliceSystem& policeSystem) const;
    void LoadUpgradePlayerData(UpgradePlayerSystem& upgradePlayerSystem) const;
    void LoadUpgradeBusData(UpgradePointSystem& upgradePointSystem) const;
};

/// The root of the stored text.
struct SnapshotSaveData {
    std::string DailyRestartTime;
    int LastLevelId = 1;
    /// One for each level reached.
    std::vector<Snapshot> Snapshots;
    SkinsSaveData SkinsData;
    std::vector<BoostSaveData> BoostsData;
    /// Read from a text whose root is a single snapshot. Not stored.
    bool IsOldForm = false;

    void Describe(Fields& fields);
    std::string ToText() const;
    /// Takes either form. Throws DataError.
    static SnapshotSaveData FromText(std::string_view text);
};

/// One part as the stored text has it: the object, then the object's own text as a string, empty without the part.
struct PartText {
    std::string Object;
    std::string String;
};

/// The text of a part, made again only once the part is no longer the one it was made of.
template <class Part>
class KeptPartText {
public:
    const PartText& Of(const std::optional<Part>& part);

private:
    std::optional<Part> _madeOf;
    PartText _text;
    bool _isMade = false;
};

/// Writes the stored text straight from the records, the same as their JSON would be. The points and the flags seldom
/// change from one save to the next, so the texts of their parts are kept between two writes.
class SaveText {
public:
    std::string Write(const SnapshotSaveData& data);

private:
    struct KeptParts {
        KeptPartText<PointsData> Points;
        KeptPartText<FlagData> Flags;
    };

    void WriteSnapshot(const Snapshot& snapshot, KeptParts& kept, std::string& out);

    /// By the index of the snapshot.
    std::vector<KeptParts> _kept;
};

} // namespace sh
