/*
 * Tests the core's small services on a bare engine: scheduled calls, timers, parameters,
 * formatting, rewards, settings and the import of spreadsheets. An Owner receives the callbacks
 * and writes a letter for each into a string, so comparing that string checks both which calls ran
 * and in what order. The tests move time on themselves through Tick, Run or Step. InvokeSystem is
 * used through static calls, so its queue is cleared before each test, or calls left by the
 * previous one could still be in it.
 */
#include <fstream>

#include "core/balance/BalanceConfig.h"
#include "core/config/Localization.h"
#include "core/config/ProjectSettings.h"
#include "core/params/GameParamFactory.h"
#include "core/state/BonusSystem.h"
#include "core/state/GameFlags.h"
#include "core/tables/EntityConverter.h"
#include "core/tables/SheetCSVDownloader.h"
#include "core/timing/GameProgressFactory.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/Arguments.h"
#include "core/tools/MathExtensionMethods.h"
#include "core/tools/PrettyPrint.h"
#include "core/tools/Random.h"
#include "core/tools/SceneObjectExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace sh {

namespace {

using testing::ElementsAre;
using Type = GameParamType;

// Carries both interfaces so that one object can own parameters and timers alike. "ba" in Heard
// means that B ran before A.
struct Owner : Object, IGameParam, IGameProgress {
    void A() { Heard += 'a'; }
    void B() { Heard += 'b'; }
    void CancelA() { InvokeSystem::CancelInvoke({this, &Owner::A}); }

    std::string Heard;
};

/// Notes what happens to it.
struct Probe : Component {
    void OnDisable() override { *Heard += "disabled "; }
    void OnDestroy() override { *Heard += "destroyed"; }

    // Must be set before the probe is disabled or destroyed, since both methods write through it
    // without a null test.
    std::string* Heard = nullptr;
};

class GroundFloorTest : public EngineTest {
protected:
    GroundFloorTest() { InvokeSystem::Clear(); }

    void Later(void (Owner::*method)(), float time, bool checkExisting = false) {
        InvokeSystem::StartInvoke({&_owner, method}, time, checkExisting);
    }

    // Destroyed before the engine, which belongs to the base class, so the factories are still
    // there when the owner goes.
    Owner _owner;
    GameProgressFactory& _timers = _engine.Services().Bind<GameProgressFactory>();
    GameParamFactory& _params = _engine.Services().Bind<GameParamFactory>();
};

// The cancel removes the call in front of it, and B behind it still gets its turn. The last call
// schedules A with a delay of 3 during the tick, and the same tick of 3 reaches that one too,
// which gives "ba" and an empty queue.
TEST_F(GroundFloorTest, DueCallsRunInTheOrderScheduledAndACancelSkipsNone) {
    Later(&Owner::A, 10);
    Later(&Owner::CancelA, 2);
    Later(&Owner::B, 1);
    InvokeSystem::StartInvoke({&_owner, [this] { Later(&Owner::A, 3); }}, 0);
    InvokeSystem::Tick(3);
    EXPECT_EQ(_owner.Heard, "ba");
    EXPECT_EQ(InvokeSystem::PendingCount(), 0);
}

// B is not added, because with checkExisting any pending call of the same owner is enough to
// refuse it, and A is already waiting. That leaves three calls of A. A plain cancel takes out one
// of them; with true it takes the rest.
TEST_F(GroundFloorTest, CallsAreCheckedByOwnerAndCancelledByMethod) {
    Later(&Owner::A, 1);
    Later(&Owner::B, 1, true);
    Later(&Owner::A, 1);
    Later(&Owner::A, 1);
    EXPECT_EQ(InvokeSystem::PendingCount(), 3);
    _owner.CancelA();
    EXPECT_EQ(InvokeSystem::PendingCount(), 2);
    InvokeSystem::CancelInvoke({&_owner, &Owner::A}, true);
    EXPECT_EQ(InvokeSystem::PendingCount(), 0);
}

// The first A goes with EndPendingWork(), the second with the Clear() that runs just ahead of it
// in the tick. The external call outlives both and ignores Tick(5); ForceTick runs it, and the
// second ForceTick finds it already spent.
TEST_F(GroundFloorTest, ClearingOrPoolingDropsCallsButNotTheExternalOne) {
    Later(&Owner::A, 0);
    _owner.EndPendingWork();
    InvokeSystem::StartExternalInvoke({&_owner, &Owner::B}, 1);
    InvokeSystem::StartInvoke({&_owner, [] { InvokeSystem::Clear(); }}, 0);
    Later(&Owner::A, 0);
    InvokeSystem::Tick(5);
    EXPECT_EQ(_owner.Heard, "");
    InvokeSystem::ForceTick(1);
    InvokeSystem::ForceTick(1);
    EXPECT_EQ(_owner.Heard, "b");
}

// Steps of 0.3 reach 1 at the fourth tick, with 1.2. The looped timer starts again from 0 and
// completes next at the eighth, so 11 ticks give two completions, where keeping the overshoot
// would give three. The single one completes once at the fourth, after the looped one, hence
// "aba".
TEST_F(GroundFloorTest, ALoopedTimerDropsItsOvershootAndASingleOneStopsAtItsTarget) {
    const Ref<GameProgress> looped = _timers.CreateProgress(&_owner, Type::Timer, 1, true);
    const Ref<GameProgress> single = _timers.CreateProgress(&_owner, Type::Timer1, 1, false);
    const Ref<GameProgress> byHand = _timers.CreateProgress(&_owner, Type::Exp, 1, false, false);
    looped->CompletedEvent.Add(&_owner, &Owner::A);
    single->CompletedEvent.Add(&_owner, &Owner::B);
    for (int i = 0; i < 11; ++i)
        _timers.Tick(0.3f);
    EXPECT_EQ(_owner.Heard, "aba");
    EXPECT_EQ(single->CurrentValue(), 1);
    EXPECT_EQ(byHand->CurrentValue(), 0);
    // Asking again for the same owner and type returns the timer that is already there.
    EXPECT_EQ(_timers.CreateProgress(&_owner, Type::Timer, 7, false), looped);

    // The value still stands at its target, so after Play() even a step of 0 completes the timer
    // once more.
    single->Play();
    single->Tick(0);
    EXPECT_EQ(_owner.Heard, "abab");
}

// The first timer removes itself from within its own completion, while the factory is still going
// through its timers. The second must be ticked all the same, and the Ref to the first must read
// as empty.
TEST_F(GroundFloorTest, RemovingATimerDuringTheTickSkipsNoOther) {
    const Ref<GameProgress> first = _timers.CreateProgress(&_owner, Type::Timer, 1, true);
    first->CompletedEvent.Add(&_owner, [&] { _timers.RemoveProgress(first); });
    _timers.CreateProgress(&_owner, Type::Timer1, 1, true)->CompletedEvent.Add(&_owner, &Owner::B);
    _timers.Tick(1);
    EXPECT_EQ(_owner.Heard, "b");
    EXPECT_FALSE(first);
}

TEST_F(GroundFloorTest, TimersAndParametersEndWithTheirOwner) {
    auto owner = std::make_unique<Owner>();
    // The listener outlives the timer's owner, so silence afterwards shows that the timer itself
    // is gone and not merely its handler.
    _timers.CreateProgress(owner.get(), Type::Timer, 1, true)->CompletedEvent.Add(&_owner, &Owner::A);
    _params.CreateParam(owner.get(), Type::Speed, 2);
    owner.reset();
    _timers.Tick(1);
    EXPECT_EQ(_owner.Heard, "");
    EXPECT_FALSE(_params.GetParam<Owner>(Type::Speed));
}

// Creating Soft again returns the existing parameter with its 1. The saved one is kept beside it
// and wins the lookup, and a parameter that was not created reads as 0.
TEST_F(GroundFloorTest, AParameterKeepsItsFirstValueAndTheSavedOneIsFoundFirst) {
    _params.CreateParam(&_owner, Type::Soft, 1);
    EXPECT_EQ(_params.CreateParam(&_owner, Type::Soft, 2)->Value, 1);
    _params.CreateParam(&_owner, Type::Soft, 3, true);
    EXPECT_EQ(_params.GetParamValue(&_owner, Type::Soft), 3);
    EXPECT_EQ(_params.GetParamValue(&_owner, Type::Hard), 0);
}

// C++ leaves the conversion of a float outside the range of int undefined, so such values must be
// clamped first, and NaN becomes 0. Values within the range are cut towards zero, -1.9 to -1.
// 2147483520 is 2^31 - 128, the largest float below 2^31, and comes through unchanged.
TEST_F(GroundFloorTest, AValueBeyondTheRangeOfIntIsReadAsItsNearerEnd) {
    constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    // 2147483647 is stored as 2^31, one beyond the largest int.
    const std::pair<float, int> cases[] = {
        {0, 0},      {1.9f, 1},    {-1.9f, -1},     {2147483520, 2147483520}, {2147483647, MAX},
        {3e9f, MAX}, {-3e9f, MIN}, {INFINITE, MAX}, {-INFINITE, MIN},         {std::nanf(""), 0}};
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(GameParam(&_owner, Type::Soft, value).IntValue(), whole) << value;
    EXPECT_EQ(CeilToInt(3e9f), MAX);
    EXPECT_EQ(RoundToInt(-3e9), MIN);
}

TEST_F(GroundFloorTest, AComponentIsDestroyedAloneAtOnceOrAfterItsDelay) {
    Node& node = Build(R"({"name": "Sign", "children": [{"name": "A"}, {"name": "B"}]})");
    std::string heard;
    const Ref<Probe> first = &node.AddComponent<Probe>(), second = &node.AddComponent<Probe>();
    // The probes write into this local string through a pointer, so both have to be destroyed
    // before the test returns.
    first->Heard = second->Heard = &heard;

    // After 0.4 the delay of 0.5 has not passed; after 0.6 it has. The probe hears that it is
    // disabled before it is destroyed, and its twin on the same node is left alone.
    DestroyComponent(first, 0.5f);
    Run(0.4f);
    EXPECT_TRUE(first);
    Run(0.2f);
    EXPECT_FALSE(first);
    EXPECT_EQ(heard, "disabled destroyed");
    EXPECT_EQ(node.GetComponent<Probe>(), second);

    // Given a node, this removes the component at once and leaves the node and its children in
    // place.
    Destroy<Probe>(&node);
    EXPECT_FALSE(second);
    EXPECT_TRUE(node.IsAlive());
    std::vector<std::string> children;
    for (const Ref<Node>& child : GetChilds(node))
        children.push_back(child->Name());
    EXPECT_THAT(children, ElementsAre("A", "B"));
}

// Scale 2 turns 100 by 50 into 200 by 100. A quarter of the width lies left of the pivot, so x
// runs from 10 - 50 to 10 + 150; the pivot is at the top edge, so y runs from 20 - 100 to 20.
TEST_F(GroundFloorTest, ARectanglesScreenSpaceIsScaledAndPlacedByItsPivot) {
    Node& node =
        Build(R"({"position": [10, 20, 0], "scale": 2, "RectTransform": {"size": [100, 50], "pivot": [0.25, 1]}})");
    const Rect rect = RectTransformToScreenSpace(RectTransform::Of(node));
    EXPECT_EQ(rect.Min, Vec2(-40, -80));
    EXPECT_EQ(rect.Max, Vec2(160, 20));
}

// Raising GameSave a second time reports nothing and keeps its place. Removing it and raising it
// again reports twice and puts it behind FirstTask.
TEST_F(GroundFloorTest, FlagsKeepTheirOrderAndReportOnlyChanges) {
    GameFlags flags;
    flags.FlagChange.Add(&_owner, [this](GameFlag, bool raised) { raised ? _owner.A() : _owner.B(); });
    for (const GameFlag flag : {GameFlag::GameSave, GameFlag::FirstTask, GameFlag::GameSave})
        flags.Set(flag);
    flags.RemoveFlag(GameFlag::GameSave);
    flags.Set(GameFlag::GameSave);
    EXPECT_THAT(flags.GetAllFlags(), ElementsAre(GameFlag::FirstTask, GameFlag::GameSave));
    EXPECT_EQ(_owner.Heard, "aaba");
}

// Percentages are added and not multiplied: 20 and 20 give 1.4, not 1.44. Taking away 90 would
// leave -50, which is held at a factor of 1.
TEST_F(GroundFloorTest, BonusesAddUpAndNeverFallBelowOne) {
    BonusSystem bonuses;
    bonuses.AddBonus(Type::PlayerSpeed, 20);
    bonuses.AddBonus(Type::PlayerSpeed, 20);
    EXPECT_FLOAT_EQ(bonuses.GetBonusValue(Type::PlayerSpeed), 1.4f);
    bonuses.RemoveBonus(Type::PlayerSpeed, 90);
    EXPECT_EQ(bonuses.GetBonusValue(Type::PlayerSpeed), 1);
}

// A float is read back as an int on request, but an enum member does not pass for a member of
// another enum. Index 4 lies past the four arguments and throws. The object prints as nothing,
// hence the trailing comma.
TEST_F(GroundFloorTest, ArgumentsGiveBackNumbersMembersAndObjects) {
    const Arguments list{2.0f, PointType::Exit, "cell", &_owner};
    EXPECT_EQ(list.Get<int>(0), 2);
    EXPECT_EQ(list.Get<PointType>(1), PointType::Exit);
    EXPECT_EQ(list.Get<Ref<Owner>>(3), &_owner);
    EXPECT_FALSE(list.Is<Type>(1));
    EXPECT_THROW(list.Get<int>(4), std::logic_error);
    EXPECT_EQ(list.ToString(), "2, Exit, cell, ");
}

// The fixed seed makes the run repeatable. A weight of 1 in 4 expects 1000 of 4000 picks with a
// standard deviation of about 27, so 120 leaves ample room. A weight of 0 is not picked, and an
// empty list gives -1 or a default item.
TEST_F(GroundFloorTest, AWeightedPickFollowsTheWeights) {
    Random::Seed(7);
    int picks[3] = {};
    for (int i = 0; i < 4000; ++i)
        ++picks[Random::GetRandomItemIndex(std::vector{1.0f, 0.0f, 3.0f})];
    EXPECT_NEAR(picks[0], 1000, 120);
    EXPECT_EQ(picks[1], 0);
    EXPECT_EQ(Random::GetRandomItemIndex(std::vector<float>()), -1);
    EXPECT_EQ(Random::GetRandomItem(std::vector<RandomItem<int>>{{7, 0}, {9, 2}}).Type, 9);
    EXPECT_EQ(Random::GetRandomItem(std::vector<RandomItem<int>>()).Type, 0);
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(GroundFloorTest, AmountsAreShortenedWithTheTablesSuffixes) {
    Localization texts;
    Codec<Localization>::Read(Json::Parse(R"({"localizationData": [{"Token": "exp3", "Translations": ["", "K"]},
                                                                   {"Token": "exp6", "Translations": ["", "M"]}]})"),
                              texts, {});
    texts.Initialize();
    PrettyPrint::Init(texts);
    // From 1000 on, three digits are kept: 1.50K, 12.0K, 150K. 999999 takes its suffix before it
    // is rounded and so shows as 1000K. The table has nothing for 1e9, which falls back on an
    // exponent, and negative amounts are not shortened.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},         {950, "950"},      {999.5f, "999.5"},  {1000, "1.00K"},  {1500, "1.50K"}, {12000, "12.0K"},
        {150000, "150K"}, {999999, "1000K"}, {1234567, "1.23M"}, {1e9f, "1.00e9"}, {-5000, "-5000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(PrettyPrint::ToFormattedString(value), text);
    // The rounded form cuts the fraction off, so 1999 stays at 1K.
    EXPECT_EQ(PrettyPrint::ToFormattedRoundedString(1999), "1K");
    EXPECT_EQ(PrettyPrint::ToLocalized("EXP3"), "EXP3");
}

TEST_F(GroundFloorTest, DurationsLeaveOutTheirLeadingZeroParts) {
    const struct {
        float Seconds;
        // 0 shows all the parts; any other number keeps that many from the largest down, so 3725
        // with 1 leaves just its hour.
        int Parts;
        bool Zeros, Suffix;
        const char* Text;
    } cases[] = {{3725, 0, true, false, "01:02:05"}, {3725, 0, false, true, "1h 2m 5s"},
                 {0, 0, true, false, "00"},          {59.2f, 0, true, false, "01:00"},
                 {90061, 2, true, true, "1d 01h"},   {86400, 0, true, false, "1:00:00:00"},
                 {-5, 0, false, false, "-5"},        {3725, 1, true, false, "01"}};
    // 59.2 is rounded up to a whole 60 seconds and so reads as 01:00. 90061 seconds are 1 day, 1
    // hour, 1 minute and 1 second, cut to two parts. Days are not padded, and a duration of 0
    // keeps its last part.
    for (const auto& test : cases)
        EXPECT_EQ(PrettyPrint::ToTimeStr(test.Seconds, test.Parts, test.Zeros, test.Suffix), test.Text);
}

// Level 5 falls back on the last level, 3, which has a Timer but no Capacity; level 1 is not
// searched for it, so the default of 1 comes back. In a stop the fallback is on the table:
// BusCapacity has none and uses that of BusCircle, but a level absent from the table gives null.
TEST_F(GroundFloorTest, RowsFallBackOnTheirLastLevelOrTable) {
    const BasePointConfig point{.Levels = {{1, {{Type::Capacity, 4}}}, {3, {{Type::Timer, 9}}}}};
    EXPECT_EQ(point.GetParam(1, Type::Capacity).BaseValue, 4);
    EXPECT_EQ(point.GetParam(5, Type::Timer).BaseValue, 9);
    EXPECT_EQ(point.GetParam(5, Type::Capacity).BaseValue, 1);
    EXPECT_EQ(BasePointConfig().GetParam(1, Type::Timer).BaseValue, 1);

    const PointConfig stop{.Params = {{Type::BusCircle, {{2, 50, 8}}}}};
    EXPECT_EQ(stop.GetConfig(2, Type::BusCapacity)->Price, 50);
    EXPECT_EQ(stop.GetConfig(3, Type::BusCircle), nullptr);
}

// The parts are type, amount and id, and the type is matched without regard to case. A missing
// amount counts as 1. Empty text, an unknown type, an amount that is no number and an amount of 0
// give no reward.
TEST_F(GroundFloorTest, ARewardIsReadFromItsText) {
    EXPECT_EQ(ToJson(*Reward::Parse("soft-150-3")).Dump(), R"({"Type":"Soft","Id":3,"Amount":150})");
    EXPECT_EQ(Reward::Parse("Hard")->Amount, 1);
    for (const char* text : {"", "Gold-5", "Soft-many", "Soft-0"})
        EXPECT_FALSE(Reward::Parse(text)) << text;
}

// Only the first equals sign divides name from value, so the one inside the address is kept. An
// unknown name, a missing sign or a value that does not suit the field throws.
TEST_F(GroundFloorTest, ASettingIsOverriddenByNameOrRefused) {
    ProjectSettings settings;
    settings.Override("Host=http://host/?a=1");
    settings.Override("SkipTutorial=true");
    EXPECT_EQ(settings.Host, "http://host/?a=1");
    EXPECT_TRUE(settings.SkipTutorial);
    for (const char* wrong : {"Skip=true", "SkipTutorial", "SkipTutorial=3"})
        EXPECT_THROW(settings.Override(wrong), DataError) << wrong;
}

class TableImportTest : public EngineTest {
protected:
    std::vector<std::string> Download(std::string_view answer) {
        _server.Answer("/sheets/book", answer);
        _engine.Services().Bind<ProjectSettings>().SpreadsheetUrl = _server.Url("/sheets");
        auto& downloader = _engine.Services().Bind<SheetCSVDownloader>();
        // Empty until the callback comes, which keeps a download still under way apart from one
        // that ended with an empty list.
        std::optional<std::vector<std::string>> files;
        downloader.DownloadSheetsAsCSV("book", _folder.Path(), "",
                                       {&downloader, [&](const auto& saved) { files = saved; }});
        // The loop ends only with the callback, so the downloader has to report back after a
        // refused sheet as well.
        while (!files)
            Step();
        return *files;
    }

    LoopbackServer _server;
    TemporaryFolder _folder;
};

// Numbers may have spaces between their digits and a decimal comma. A leading # leaves a constant
// out, and "none" leaves WheelSpeed at 1.5, while other text for a number throws. "Day" comes from
// the second Translations column; Week has no translation, so the token is returned as it was
// asked for.
TEST_F(TableImportTest, ADownloadedSpreadsheetFillsTheBalanceAndTheTexts) {
    const auto files = Download(R"({"sheets": [
        {"title": "Constants", "values": [["StartSoft", "1 250,5"], ["#MaxLevels", 9], ["WheelSpeed", "none"]]},
        {"title": "Tasks", "values": [["ID", "#note", "TaskType", "RewardText"], [4, "easy", "BuyPoint", "Soft-30"]]},
        {"title": "localizationData", "values": [["Token", "Translations", "Translations"], ["DAY", "", "Day"], ["Week"]]}]})");
    const Workbook workbook = CSVReader::ParseCSV("book", files, SheetCSVDownloader::SEPARATOR);

    BalanceConfig balance;
    EntityConverter::Fill(balance, workbook);
    EXPECT_EQ(balance.StartSoft, 1250.5f);
    EXPECT_EQ(balance.MaxLevels, 0);
    EXPECT_EQ(balance.WheelSpeed, 1.5f);
    EXPECT_EQ(balance.Tasks.at(0).TaskType, GameEvents::BuyPoint);
    EXPECT_EQ(balance.Tasks.at(0).Reward.Amount, 30);
    EXPECT_THROW(EntityConverter::Fill(balance, {"", {{"Constants", {{"StartSoft", "lots"}}}}}), DataError);

    Localization texts;
    EntityConverter::Fill(texts, workbook);
    texts.Initialize();
    EXPECT_EQ(texts.Get("day"), "Day");
    EXPECT_EQ(texts.Get("week"), "week");
}

// The title becomes part of a file name, so "../escaped" would land beside the folder. The sheet
// is refused with one error and no file is listed.
TEST_F(TableImportTest, ASheetCannotNameAFileOutsideTheFolder) {
    EXPECT_THAT(Download(R"({"sheets": [{"title": "../escaped", "values": []}]})"), testing::IsEmpty());
    EXPECT_EQ(_errors.Take().size(), 1u);
}

} // namespace

} // namespace sh
