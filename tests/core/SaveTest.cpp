/*
 * Checks the text of a save by itself, and then how the running game reads and writes it. The
 * format tests turn records into text and compare, with no game started. The others mostly put a
 * text under the store's `snapshot` key, start the game, change something and look at the store or
 * at the state after `Restart`. A restart does not save, so a change has to reach the store first,
 * through the autosave that `Run(3.1f)` waits for or through a call that saves at once.
 */
#include "core/SceneData.h"
#include "core/balance/BalanceConfig.h"
#include "core/level/LevelSystem.h"
#include "core/loading/LoadingSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/save/SaveSystem.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "engine/platform/Application.h"
#include "support/GameTest.h"

namespace sh {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Type = GameParamType;

// Soft 250 and Hard 3, past the tutorial's first two save steps.
constexpr const char* SNAPSHOT =
    R"({"_gameDataStr": "{\"Params\":[{\"Type\":1,\"Value\":2.5e2},{\"Type\":2,\"Value\":3}]}",
    "_pointsDataStr": "{\"Points\":[{\"Region\":1,\"Id\":999,\"IsBought\":true}]}", "_flagsDataStr": "{\"Flags\":[23,24]}",
    "GameData": {"Params": [{"Type": 1, "Value": 1}]}, "Unknown": 1})";

TEST(SaveFormatTest, TheTextHasEveryMemberInOrderAndEachPartTwice) {
    // The `std::nullopt` is a missing upgrade part. The text still has an object for it, with an
    // empty list.
    const Snapshot snapshot{
        GameData{2, {{Type::Soft, 12.5f}}, {{7, 3, true}}, {7}, {{Type::BusCircle, 1}}},
        PointsData{0, {{2, 11, 1, true, PointType::CellType2, 40}}},
        FlagData{{GameFlag::TutorialSaveStep1}},
        AIPoliceSystemData{{{Type::SecurityCount, {2, 50, 1}}}},
        std::nullopt,
        UpgradePointsData{{{PointType::BusPoint, 1, 2, Type::BusCapacity, {2, 30, 3}}}},
    };
    const SnapshotSaveData root{"01/02/2026 04:00:00", 2, {snapshot}, {{{1, 2}}}, {{AdPlacement::BoostIncome, 9}}};

    // Enums are stored as numbers, so these literals pin their values: `Type::Soft` is 1 and
    // `PointType::CellType2` is 12. Renumbering them would change the meaning of saves already
    // written.
    const std::string game =
        R"({"LevelId":2,"Params":[{"Type":1,"Value":12.5}],"Tasks":[{"Id":7,"CurrentCount":3,)"
        R"("Finished":true}],"LastTaskId":[7],"UpgradeParamsAds":[{"Param":90,"CurrentAdValue":1}],"TimeStr":""})";
    const std::string points =
        R"({"Region":0,"Points":[{"Region":2,"Id":11,"Level":1,"IsBought":true,"Type":12,"RemainingMoney":40}]})";
    const std::string flags = R"({"Flags":[23]})";
    const std::string police =
        R"({"UpgradableParams":[{"GameParamType":19,"ParamValueConfig":{"Level":2,"Price":50,"Value":1}}]})";
    const std::string stop = R"({"UpgradePointsDataList":[{"Type":34,"PlaceId":1,"Level":2,"GameParamType":89,)"
                             R"("ParamValueConfig":{"Level":2,"Price":30,"Value":3}}]})";
    const auto quoted = [](const std::string& text) { return Json(text).Dump(); };
    const std::string expected =
        R"({"DailyRestartTime":"01/02/2026 04:00:00","LastLevelId":2,"Snapshots":[{"GameData":)" + game +
        R"(,"PointsData":)" + points + R"(,"FlagData":)" + flags + R"(,"PoliceSystemData":)" + police +
        R"(,"UpgradePlayerData":{"UpgradableParams":[]},"upgradePointData":)" + stop + R"(,"_gameDataStr":)" +
        quoted(game) + R"(,"_pointsDataStr":)" + quoted(points) + R"(,"_flagsDataStr":)" + quoted(flags) +
        R"(,"_aiPolicemanData":)" + quoted(police) + R"(,"_upgradePlayerData":"","_upgradePointData":)" + quoted(stop) +
        R"(}],"SkinsData":{"AdsSkins":[{"value1":1,"value2":2}]},"BoostsData":[{"BoostType":3,"TimeLeft":9,"TimeAll":0}]})";
    EXPECT_EQ(root.ToText(), expected);
    EXPECT_EQ(SnapshotSaveData::FromText(expected).ToText(), expected);
}

// The kept texts of the points and flags must follow every change, as the records' own JSON does.
TEST(SaveFormatTest, EachWriteFollowsTheRecordsAsTheyNowAre) {
    SnapshotSaveData root{"01/02/2026 04:00:00",
                          1,
                          {Snapshot{GameData{}, PointsData{0, {{1, 6, 2, true, PointType::CellType2, 0}}},
                                    FlagData{{GameFlag::TutorialSaveStep1}}}}};
    // The edits build on one another. After the copy, snapshot 1 loses its points and snapshot 0
    // its flags; once snapshot 0 is erased, the one moving into its place has flags but no points,
    // so texts kept by position would be wrong in both parts. The first edit changes nothing and
    // covers the first write.
    const std::function<void(SnapshotSaveData&)> edits[] = {
        [](SnapshotSaveData&) {},
        [](SnapshotSaveData& data) { data.Snapshots[0].PointsData->Points[0].RemainingMoney = 40; },
        [](SnapshotSaveData& data) {
            data.Snapshots[0].PointsData->Points.push_back({1, 7});
        },
        [](SnapshotSaveData& data) { data.Snapshots[0].FlagData->Flags.push_back(GameFlag::FirstTask); },
        [](SnapshotSaveData& data) { data.Snapshots.push_back(data.Snapshots[0]); },
        [](SnapshotSaveData& data) { data.Snapshots[1].PointsData.reset(); },
        [](SnapshotSaveData& data) { data.Snapshots[0].FlagData.reset(); },
        [](SnapshotSaveData& data) { data.Snapshots.erase(data.Snapshots.begin()); },
        [](SnapshotSaveData& data) { data.Snapshots[0].PointsData.emplace(); },
    };
    // One writer serves the whole loop, because a new one each time would have no kept texts that
    // could go stale.
    SaveText text;
    for (size_t i = 0; i < std::size(edits); ++i) {
        edits[i](root);
        EXPECT_EQ(text.Write(root), ToJson(root, {.Format = DataFormat::Stored}).Dump()) << "after edit " << i;
    }
}

class SaveTest : public GameTest {
protected:
    SaveTest() {
        UseLevel("test_levels/bare");
        // The tests compare exact amounts, such as 250 + 10, so the tutorial must not add to them.
        EditBalance([](BalanceConfig& balance) { balance.Tutorial.clear(); });
        HoldTasks();
    }

    // Shows the last save, not the current state of the game, and throws if the store has none.
    SnapshotSaveData Stored() { return SnapshotSaveData::FromText(Store().Get("snapshot").value()); }
    bool Has(GameFlag flag) { return Get<GameFlags>().Has(flag); }
    void Earn(int amount) { Get<GameSystem>().AddCurrency(Type::Soft, amount); }
    void SetClock(std::string_view time) { _platform.Clock.Now = DateTime::ParseIso(time).value(); }

    void TakeDailyReward() {
        // Saved at once, as a `Restart` right after would otherwise bring back the state without
        // the reward.
        Get<GameParamFactory>().GetParam<GameSystem>(Type::DailyRewardReceived)->SetValue(1);
        Get<SaveSystem>().Save();
    }
};

TEST_F(SaveTest, HandWrittenSavesLoadInBothFormsAndAreWrittenBackInTheNew) {
    for (const std::string& text : {std::string(SNAPSHOT), fmt::format(R"({{"Snapshots": [{}]}})", SNAPSHOT)}) {
        Store().Set("snapshot", text);
        Start();
        // The text gives Soft twice, as 250 in `_gameDataStr` and as 1 in `GameData`, so 250 shows
        // that the string is the one read.
        EXPECT_EQ(Soft(), 250);
        EXPECT_EQ(Param(Type::Hard), 3);
        EXPECT_TRUE(Has(GameFlag::FirstTask));

        Run(3.1f);
        EXPECT_THAT(*Store().Get("snapshot"), testing::StartsWith(R"({"DailyRestartTime":"01/02/2026 04:00:00")"));
        ASSERT_EQ(Stored().Snapshots.size(), 1u);
        EXPECT_FALSE(Stored().Snapshots[0].PoliceSystemData.value().UpgradableParams.empty());
    }
}

TEST_F(SaveTest, AnOldSaveMadeOnALaterLevelGoesOnThere) {
    Store().Set("snapshot", R"({"_pointsDataStr": "{}", "_flagsDataStr": "{\"Flags\":[23,53]}",
        "_gameDataStr": "{\"LevelId\":2,\"Params\":[{\"Type\":7,\"Value\":2},{\"Type\":1,\"Value\":250}]}"})");
    EditBalance([](BalanceConfig& balance) { balance.MaxLevels = 1; });
    // The first start reads the hand-written text and saves it anew; the second reads that result.
    // A single snapshot means that level 2 was continued and none was added for level 1.
    for (int start = 0; start < 2; ++start) {
        Restart();
        Run(3.1f);
        EXPECT_EQ(Get<GameSystem>().Level(), 2);
        EXPECT_EQ(Soft(), 250);
        EXPECT_TRUE(Has(GameFlag::Room4Unlocked));
        EXPECT_EQ(Stored().Snapshots.size(), 1u);
    }
}

TEST_F(SaveTest, AKillLosesOnlyWhatCameAfterTheLastSave) {
    Store().Set("snapshot", SNAPSHOT);
    Start();
    Earn(10);
    // This saves 250 + 10 = 260. The 100 earned next has no frame in which to be saved, so the
    // restart loses it.
    Run(3.1f);
    Earn(100);
    Restart();
    EXPECT_EQ(Soft(), 260);

    // A claimed reward does not wait for the autosave: 260 + 5 = 265 survives a restart with no
    // frame in between.
    Get<GameSystem>().ClaimReward(Type::RewardedCase, 5, 0, SoftReceivedPlace::reward_case);
    Restart();
    EXPECT_EQ(Soft(), 265);
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptAside) {
    Set("SkipTutorial=true");
    // The damage sits at three depths: the outer JSON is cut short, it parses but has no
    // snapshots, or it is sound while the string inside it is broken.
    for (const char* text : {"{\"Snapshots\": [", "{}", R"({"Snapshots": [{"_gameDataStr": "{oops"}]})"}) {
        Store().Set("snapshot", text);
        Start();
        EXPECT_THAT(_errors.Take(), ElementsAre(HasSubstr("(0004) Error. Load preview save.")));
        EXPECT_EQ(Store().Get("snapshot.corrupt"), text);
        EXPECT_EQ(Soft(), Balance().StartSoft);
    }
}

/// Refuses to write one key, as a full disk would.
class RefusingStore final : public IKeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) const override { return _values.Get(key); }
    bool Set(std::string_view key, std::string_view value) override {
        // A refused write returns false and leaves any earlier value of the key as it was.
        return key != Refused && _values.Set(key, value);
    }
    void Delete(std::string_view key) override { _values.Delete(key); }

    std::string Refused;

private:
    MemoryStore _values;
};

// Whether or not the tutorial is played: a fresh start must not delete it either.
TEST_F(SaveTest, AnUnreadableSaveThatCannotBeKeptAsideIsNotWrittenOver) {
    auto store = std::make_unique<RefusingStore>();
    // The platform becomes the owner below, so this reference is how the test still reaches
    // `Refused`. It is valid as long as the platform keeps the store.
    RefusingStore& refusing = *store;
    _platform.Store = std::move(store);
    const std::string text = "{\"Snapshots\": [";
    for (const char* tutorial : {"SkipTutorial=false", "SkipTutorial=true"}) {
        Set(tutorial);
        refusing.Refused = "snapshot.corrupt";
        // The first pass leaves a copy here, which would hide a second pass that made none.
        // Deleting works even while writes to the key are refused.
        refusing.Delete("snapshot.corrupt");
        Store().Set("snapshot", text);
        Start();
        _errors.Take();
        // Long enough for an autosave, which has to hold back as long as the unreadable text has
        // no copy.
        Run(3.1f);
        EXPECT_EQ(Store().Get("snapshot"), text) << tutorial;

        // Once the key accepts writes, the same stretch of play must bring both the copy and a
        // normal save, so the game does not stay unable to save.
        refusing.Refused.clear();
        Run(3.1f);
        EXPECT_EQ(Store().Get("snapshot.corrupt"), text) << tutorial;
        EXPECT_EQ(Stored().Snapshots.size(), 1u) << tutorial;
    }
}

TEST_F(SaveTest, LostFlagsDoNotCostTheRestOfTheSave) {
    Json snapshot = Json::Parse(SNAPSHOT);
    Store().Set("snapshot", snapshot.Set("_flagsDataStr", "").Dump());
    Start();
    EXPECT_THAT(_errors.Take(), Contains(HasSubstr("Error LoadGameFlags.")));
    Run(3.1f);
    // This start reads the save that the game wrote after losing the flags, not the hand-made one,
    // so that save has to be complete enough to load.
    Restart();
    EXPECT_EQ(Soft(), 250);
}

TEST_F(SaveTest, ASaveFromBeforeTheFirstStepIsDroppedAndDoesNotHideLaterOnes) {
    Start();
    const int startSoft = Soft();
    // Without flags, the save counts as one from before the first tutorial step. It is written,
    // but the restart does not take it up, and the 10 is lost.
    Get<GameFlags>().Clear();
    Earn(10);
    Get<SaveSystem>().Save();
    Restart();
    EXPECT_EQ(Soft(), startSoft);

    // With this flag the save counts. The expected total is the start amount plus 20, not 30, as
    // the dropped 10 must not come back.
    Get<GameFlags>().Set(GameFlag::TutorialSaveStep1);
    Earn(20);
    Run(3.1f);
    Restart();
    EXPECT_EQ(Soft(), startSoft + 20);
}

TEST_F(SaveTest, EachLevelHasItsOwnSnapshotAndANewOneInheritsFlags) {
    EditBalance([](BalanceConfig& balance) { balance.MaxLevels = 1; });
    Store().Set("snapshot", SNAPSHOT);
    Start();
    Get<GameFlags>().Set(GameFlag::Room4Unlocked);
    Get<SaveSystem>().Save();
    // Moves from level 1 to level 2 by hand. The save made before level 2 has loaded must not put
    // the emptied Soft into the snapshot of level 1.
    Get<GameSystem>().ClearSoft();
    Get<GameSystem>().IncLevel();
    Get<LoadingSystem>().StartLoader(LoaderState::LevelLoading);
    Get<SaveSystem>().Save(); // an autosave falling due in the same frame
    FinishLoading();
    Run(3.1f);

    Restart();
    EXPECT_EQ(Get<GameSystem>().Level(), 2);
    // Soft begins again at 0 on the new level while Hard is carried over. The flag of room 4 stays
    // behind with level 1.
    EXPECT_EQ(Soft(), 0);
    EXPECT_EQ(Param(Type::Hard), 3);
    EXPECT_FALSE(Has(GameFlag::Room4Unlocked));
    EXPECT_TRUE(Has(GameFlag::AllPrisonersUnlocked));

    // The key returns to level 1, where 250 Soft and the room's flag show that its snapshot was
    // left as it was.
    PressKey("K");
    FinishLoading();
    EXPECT_EQ(Soft(), 250);
    EXPECT_TRUE(Has(GameFlag::Room4Unlocked));
}

TEST_F(SaveTest, ClearSavesStartsFromNothing) {
    Store().Set("snapshot", SNAPSHOT);
    Set("ClearSaves=true");
    Start();
    // Had the stored text been read, this would be 3.
    EXPECT_EQ(Param(Type::Hard), 0);
}

TEST_F(SaveTest, TheDayChangesOnceAtFourEvenOverNewYear) {
    StoreFlags({});
    SetClock("2026-12-31T12:00:00");
    Launch();
    Object listener;
    std::vector<DateTime> restartsSeen;
    Get<GameSystem>().OnResetLocalTimers.Add(&listener,
                                             [&] { restartsSeen.push_back(Get<GameSystem>().DailyRestartTime()); });
    FinishLoading();
    EXPECT_THAT(restartsSeen, ElementsAre(DateTime())) << "the new day begins before its end is set";
    TakeDailyReward();
    Restart();
    EXPECT_EQ(Param(Type::DailyRewardReceived), 1);

    // The day ends at four, 15 seconds from here, so the restart still falls in day 1. The 16
    // seconds of play then pass the hour, which moves the count to 2 and clears the mark of the
    // received reward.
    SetClock("2027-01-01T03:59:45");
    Restart();
    EXPECT_EQ(Param(Type::DailyRewardCurrentDay), 1);
    Run(16);
    EXPECT_EQ(Param(Type::DailyRewardCurrentDay), 2);
    EXPECT_EQ(Param(Type::DailyRewardReceived), 0);

    // Four o'clock has passed four more times, from 2 to 5 January, and still the count stays at
    // 2.
    SetClock("2027-01-05T12:00:00");
    Restart();
    EXPECT_EQ(Param(Type::DailyRewardCurrentDay), 2) << "a reward that was not taken waits";
}

TEST_F(SaveTest, TimeAwayCountsOnceAndUpToAnHour) {
    Start();
    auto& application = Get<Application>();
    // Minutes are rounded to the nearest, with halves going to the even number: 89 seconds are
    // 1.48 and give 1, 90 are 1.5 and give 2, and 150 are 2.5 and also give 2. In the last pair,
    // 120 minutes are cut to 60.
    const std::pair<double, float> absences[] = {{89, 1}, {90, 2}, {150, 2}, {1800, 30}, {7200, 60}};
    for (const auto& [seconds, minutes] : absences) {
        SetClock("2026-01-01T12:00:00");
        application.SetPaused(true);
        _platform.Clock.Advance(seconds);
        EXPECT_EQ(Get<SceneData>().CalculateOfflineMinutes(), minutes);
        // The first call uses up the absence, so asking again must not count it twice.
        EXPECT_EQ(Get<SceneData>().CalculateOfflineMinutes(), 0);
        application.SetPaused(false);
    }
}

TEST_F(SaveTest, APauseCountsAsLeavingUntilThePlayerIsBack) {
    Start();
    Get<Application>().SetPaused(true);
    EXPECT_TRUE(Store().Has("LastPlayedTime"));
    Get<Application>().SetPaused(false);
    EXPECT_FALSE(Store().Has("LastPlayedTime"));

    Quit();
    _platform.Clock.Advance(600);
    Launch();
    // The game is still loading, and the 600 seconds away have not been counted yet. If this pause
    // stored a new time of leaving, the result would be 0 instead of 10.
    Get<Application>().SetPaused(true);
    Get<Application>().SetPaused(false);
    EXPECT_EQ(Get<SceneData>().CalculateOfflineMinutes(), 10) << "a pause while loading leaves the earlier absence";
}

} // namespace

} // namespace sh
