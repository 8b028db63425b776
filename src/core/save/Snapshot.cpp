/*
 * Moves a level's state between the running game, the Snapshot records and the stored text. When
 * saving, the Save methods fill the parts and SaveText::Write turns the whole root into text by
 * hand. When loading, FromText parses the text through the Describe methods, and the Load methods
 * push the parts into the game systems. Reading and writing thus follow two separate descriptions
 * of one format, so a member added, renamed or moved in a Describe has to be changed in SaveText
 * too. Failures while loading surface as exceptions, which SaveSystem catches.
 */
#include "core/save/Snapshot.h"

#include <limits>
#include <utility>

#include "core/params/GameParamFactory.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/tools/MathExtensionMethods.h"
#include "engine/assets/Fields.h"
#include "progression/skins/SkinSystem.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

constexpr DataContext STORED{.Format = DataFormat::Stored};

template <class Part>
void WriteObject(Fields& fields, std::string_view name, const std::optional<Part>& part) {
    // The object is skipped on reading because a default object is written even for an absent
    // part; taking it would turn "absent" into "present with defaults".
    if (fields.IsReading())
        return;
    Part written = part.value_or(Part{});
    fields(name, written);
}

template <class Part>
void DescribeAsText(Fields& fields, std::string_view name, std::optional<Part>& part) {
    // The local carries the part's JSON when writing and receives the stored string when reading;
    // an empty one is not parsed, as it is no valid JSON.
    std::string text = part ? ToJson(*part, STORED).Dump() : "";
    fields(name, text);
    if (fields.IsReading() && !text.empty())
        part = FromJson<Part>(Json::Parse(text, name), STORED);
}

/// Members one after another, as Json::Dump writes those of an object.
class ObjectText {
public:
    // Opens the object at once, but End must be called to close it, since there is no destructor
    // to do so. The string passed in must outlive this object.
    explicit ObjectText(std::string& out) : _out(out) { _out += '{'; }

    /// Starts a member, whose value is to follow.
    std::string& Name(std::string_view name) {
        // The first call appends the empty separator and leaves a comma for the later ones, so
        // members a and b come out as {"a":1,"b":2}. Names are not escaped, so they must hold no
        // quotes or backslashes.
        _out += std::exchange(_separator, ",");
        _out += '"';
        _out += name;
        _out += "\":";
        return _out;
    }

    // The value is appended as it is, so it must already be complete JSON.
    void Raw(std::string_view name, std::string_view json) { Name(name) += json; }

    template <class T>
    void Member(std::string_view name, const T& value) {
        Raw(name, ToJson(value, STORED).Dump());
    }

    void End() { _out += '}'; }

private:
    std::string& _out;
    const char* _separator = "";
};

// An absent part is written as a default object, and as an empty text.
template <class Part>
PartText MakePartText(const std::optional<Part>& part) {
    std::string object = ToJson(part.value_or(Part{}), STORED).Dump();
    // Dumping the text as a JSON string quotes and escapes it: {"LevelId":2} becomes
    // "{\"LevelId\":2}". This has to come before the return, which moves the object that the view
    // points into.
    std::string string = Json(part ? std::string_view(object) : "").Dump();
    return {std::move(object), std::move(string)};
}

// An existing part is returned untouched, which lets several Save methods fill different fields of
// the same GameData without wiping each other's.
template <class Part>
Part& Ensured(std::optional<Part>& part) {
    return part ? *part : part.emplace();
}

// The exception ends just the one load step: SaveSystem runs each in its own TryBlock, logs the
// error and goes on. The reference points into the part, so it lasts no longer than the snapshot.
template <class Part>
const Part& Required(const std::optional<Part>& part) {
    if (!part)
        throw DataError(fmt::format("The snapshot has no {}", TypeName<Part>()));
    return *part;
}

// Appends without clearing, so that the parameters of two owners can be gathered in one list; the
// caller empties it first.
template <class Owner>
void CollectParams(const GameParamFactory& params, std::vector<GameParamsData>& saved) {
    for (const Ref<GameParam>& param : params.GetSavedParams<Owner>())
        saved.push_back({param->Type, param->Value});
}

// The values are read as whole numbers too, so one saved beyond the range of int is brought to the end of it.
constexpr float LOWEST_PARAM = static_cast<float>(std::numeric_limits<int>::min());
constexpr float HIGHEST_PARAM = static_cast<float>(std::numeric_limits<int>::max());

// The saved list mixes both owners' entries. Those for which this owner has no parameter are
// passed over, so the same list can be applied once per owner.
template <class Owner>
void ApplyParams(const GameParamFactory& params, const std::vector<GameParamsData>& saved) {
    for (const GameParamsData& entry : saved)
        if (const Ref<GameParam> param = params.GetParam<Owner>(entry.Type))
            param->SetValue(Clamp(entry.Value, LOWEST_PARAM, HIGHEST_PARAM));
}

} // namespace

// SaveText::WriteSnapshot repeats these names in this order, six objects and then six strings. On
// reading, the first six calls do nothing, and the string names are the keys looked up in existing
// saves.
void Snapshot::Describe(Fields& fields) {
    WriteObject(fields, "GameData", GameData);
    WriteObject(fields, "PointsData", PointsData);
    WriteObject(fields, "FlagData", FlagData);
    WriteObject(fields, "PoliceSystemData", PoliceSystemData);
    WriteObject(fields, "UpgradePlayerData", UpgradePlayerData);
    WriteObject(fields, "upgradePointData", upgradePointData);

    DescribeAsText(fields, "_gameDataStr", GameData);
    DescribeAsText(fields, "_pointsDataStr", PointsData);
    DescribeAsText(fields, "_flagsDataStr", FlagData);
    DescribeAsText(fields, "_aiPolicemanData", PoliceSystemData);
    DescribeAsText(fields, "_upgradePlayerData", UpgradePlayerData);
    DescribeAsText(fields, "_upgradePointData", upgradePointData);
}

// Lets FromText tell a single old-form snapshot from JSON that holds no save at all.
bool Snapshot::HasAnyPart() const {
    return GameData || PointsData || FlagData || PoliceSystemData || UpgradePlayerData || upgradePointData;
}

// The number stored here is what LevelId() returns, and so what SaveSystem matches when it picks
// the snapshot of a level.
void Snapshot::SaveMapId(int mapId) {
    Ensured(GameData).LevelId = mapId;
}

void Snapshot::SaveGameData(const GameParamFactory& paramFactory) {
    std::vector<GameParamsData>& saved = Ensured(GameData).Params;
    // The snapshot is reused from save to save, so without this the list would grow by a full set
    // of parameters each time.
    saved.clear();
    CollectParams<GameSystem>(paramFactory, saved);
    CollectParams<SkinSystem>(paramFactory, saved);
}

void Snapshot::SaveUpgradeParamData(const GameSystem& gameSystem) {
    Ensured(GameData).UpgradeParamsAds = gameSystem.UpgradeParamsAds();
}

void Snapshot::SaveTaskData(const TaskSystem& taskSystem) {
    Ensured(GameData).Tasks = taskSystem.GetSaveData();
    GameData->LastTaskId = taskSystem.LastTaskId();
}

void Snapshot::SavePointsData(const PointsFactory& pointsFactory) {
    // Replaces the whole part, so points of an earlier save do not linger. The rebuilt list can
    // still reuse its kept text, because KeptPartText compares contents.
    PointsData.emplace();
    for (const Ref<BasePointView>& point : pointsFactory.GetPoints())
        PointsData->Points.push_back({point->Region(), point->ID(), point->Level(), point->IsBought(), point->Type(),
                                      point->GetRemainingMoney()});
}

void Snapshot::SaveGameFlags(const GameFlags& gameFlags) {
    Ensured(FlagData).Flags = gameFlags.GetAllFlags();
}

void Snapshot::SavePolicemanData(const AIPoliceSystem& policeSystem) {
    Ensured(PoliceSystemData).UpgradableParams = policeSystem.UpgradableParams;
}

void Snapshot::SaveUpgradePlayerData(const UpgradePlayerSystem& upgradePlayerSystem) {
    Ensured(UpgradePlayerData).UpgradableParams = upgradePlayerSystem.UpgradableParams();
}

void Snapshot::SaveUpgradeBusData(const UpgradePointSystem& upgradePointSystem) {
    upgradePointData = upgradePointSystem.UpgradableParams();
}

void Snapshot::LoadGameFlags(GameFlags& gameFlags) const {
    // Clearing comes before the check for the part, so when the flags are lost the game is left
    // with none, and SaveSystem::LoadData then sets TutorialSaveStep1 alone.
    gameFlags.Clear();
    for (const GameFlag flag : Required(FlagData).Flags)
        gameFlags.Set(flag);
    // FirstTask is derived here, so a save that has TutorialSaveStep2 without it ends up with
    // both.
    if (gameFlags.Has(GameFlag::TutorialSaveStep2))
        gameFlags.Set(GameFlag::FirstTask);
}

void Snapshot::LoadGameData(GameSystem& game, std::string_view dailyRestartTime) const {
    // A time that cannot be parsed becomes a default DateTime instead of an error. It is applied
    // before the part is checked, so it reaches the game even when GameData is absent.
    game.SetGameParams(DateTime::Parse(dailyRestartTime).value_or(DateTime()));
    game.SetUpgradeParamsData(Required(GameData).UpgradeParamsAds);
}

void Snapshot::LoadGameParamsData(const GameParamFactory& paramFactory) const {
    ApplyParams<GameSystem>(paramFactory, Required(GameData).Params);
    ApplyParams<SkinSystem>(paramFactory, GameData->Params);
}

void Snapshot::LoadTasksData(TaskSystem& tasks) const {
    // The type needs its namespace here, because the member GameData hides it inside Snapshot.
    const sh::GameData& data = Required(GameData);
    tasks.LoadFromSave(data.LastTaskId, data.Tasks);
}

void Snapshot::LoadPointsData(const PointsFactory& pointsFactory) const {
    // A saved point that the factory does not find is skipped, and a point without a saved entry
    // gets no LoadSave call.
    for (const PointData& saved : Required(PointsData).Points)
        if (const Ref<BasePointView> point = pointsFactory.GetPoint(saved.Id, saved.Type, saved.Region))
            point->LoadSave(saved);
}

void Snapshot::LoadPoliceData(AIPoliceSystem& policeSystem) const {
    if (PoliceSystemData)
        policeSystem.LoadSave(*PoliceSystemData);
}

void Snapshot::LoadUpgradePlayerData(UpgradePlayerSystem& upgradePlayerSystem) const {
    if (UpgradePlayerData)
        upgradePlayerSystem.LoadSave(*UpgradePlayerData);
}

void Snapshot::LoadUpgradeBusData(UpgradePointSystem& upgradePointSystem) const {
    if (upgradePointData)
        upgradePointSystem.LoadSave(*upgradePointData);
}

void SnapshotSaveData::Describe(Fields& fields) {
    // SaveText::Write spells out the same five members; one added only here would be read but
    // missing from what it writes.
    SH_FIELDS(fields, DailyRestartTime, LastLevelId, Snapshots, SkinsData, BoostsData);
}

// Starts with nothing kept, so each part's text is made anew; SaveSystem holds a SaveText of its
// own to reuse them.
std::string SnapshotSaveData::ToText() const {
    return SaveText().Write(*this);
}

SnapshotSaveData SnapshotSaveData::FromText(std::string_view text) {
    const Json json = Json::Parse(text, "saved game");
    auto root = FromJson<SnapshotSaveData>(json, STORED);
    // The old form has no Snapshots member, so an empty list means that the same JSON is read
    // again as one Snapshot. A root with an empty Snapshots array takes this path too, and is
    // refused if it has no part.
    root.IsOldForm = root.Snapshots.empty();
    if (root.IsOldForm && !root.Snapshots.emplace_back(FromJson<Snapshot>(json, STORED)).HasAnyPart())
        json.Fail("expected a snapshot");
    return root;
}

template <class Part>
const PartText& KeptPartText<Part>::Of(const std::optional<Part>& part) {
    // The flag matters when the first part is absent: it would equal the empty _madeOf, and a
    // blank _text, which is no JSON, would be returned. _madeOf is set after the text, so an
    // exception while making it leaves the old pair matching.
    if (!_isMade || part != _madeOf) {
        _text = MakePartText(part);
        _madeOf = part;
        _isMade = true;
    }
    return _text;
}

// The members and their order are those of the records' Describe.
std::string SaveText::Write(const SnapshotSaveData& data) {
    // Done before the loop, so that no reference into _kept is invalidated during it. If an index
    // now belongs to another snapshot, the comparison in Of notices the different contents.
    _kept.resize(data.Snapshots.size());
    std::string out;
    ObjectText root(out);
    root.Member("DailyRestartTime", data.DailyRestartTime);
    root.Member("LastLevelId", data.LastLevelId);
    root.Name("Snapshots") += '[';
    for (size_t i = 0; i < data.Snapshots.size(); ++i) {
        // Commas between snapshots are added by hand, as an ObjectText separates just its own
        // members.
        if (i > 0)
            out += ',';
        WriteSnapshot(data.Snapshots[i], _kept[i], out);
    }
    out += ']';
    root.Member("SkinsData", data.SkinsData);
    root.Member("BoostsData", data.BoostsData);
    root.End();
    return out;
}

// Each part is written twice: all the objects first, then the same parts as strings, under names of their own.
void SaveText::WriteSnapshot(const Snapshot& snapshot, KeptParts& kept, std::string& out) {
    // These locals and the kept texts must outlive the table below, which holds references to
    // them.
    const PartText game = MakePartText(snapshot.GameData);
    const PartText police = MakePartText(snapshot.PoliceSystemData);
    const PartText player = MakePartText(snapshot.UpgradePlayerData);
    const PartText stops = MakePartText(snapshot.upgradePointData);
    struct Member {
        std::string_view ObjectName, StringName;
        const PartText& Text;
    };
    const Member members[] = {
        {"GameData", "_gameDataStr", game},
        {"PointsData", "_pointsDataStr", kept.Points.Of(snapshot.PointsData)},
        {"FlagData", "_flagsDataStr", kept.Flags.Of(snapshot.FlagData)},
        {"PoliceSystemData", "_aiPolicemanData", police},
        {"UpgradePlayerData", "_upgradePlayerData", player},
        {"upgradePointData", "_upgradePointData", stops},
    };
    ObjectText text(out);
    for (const Member& member : members)
        text.Raw(member.ObjectName, member.Text.Object);
    // Goes on with the same ObjectText, so the comma between the last object and the first string
    // is added as well.
    for (const Member& member : members)
        text.Raw(member.StringName, member.Text.String);
    text.End();
}

} // namespace sh
