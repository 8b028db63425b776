/*
 * Launches the game and walks its assets and balance tables, failing where an asset cannot be read
 * or where a row, sprite or text that the code asks for is absent. The fixture's helpers do the
 * searching and the tests supply the lists of what is needed. Checks are mostly EXPECT, so one run
 * can report several gaps; ASSERT stands where a null pointer would be dereferenced next.
 */
#include "engine/assets/Assets.h"
#include "core/balance/BalanceConfig.h"
#include "core/config/Prefabs.h"
#include "core/level/LevelView.h"
#include "core/tools/PrettyPrint.h"
#include "engine/assets/Templates.h"
#include "engine/base/Lists.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace sh {

namespace {

using Type = GameParamType;

/// Reads every asset, and holds the balance against what the code looks up in it.
class AssetsTest : public GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so each test gets a launch of its own before
    // its body runs.
    AssetsTest() { Launch(); }

    // Hands the callback each name as List() gave it. An empty listing fails too, or a misspelt
    // folder would pass without a single asset being read. A throw is reported with the asset's
    // name and the loop goes on to the next one.
    template <class Read>
    void ReadEach(std::string_view folder, Read read) {
        const std::vector<std::string> names = Get<Assets>().List(folder);
        EXPECT_FALSE(names.empty()) << folder;
        for (const std::string& name : names)
            EXPECT_NO_THROW(read(name)) << name;
    }

    void ExpectSprite(std::string_view name) { EXPECT_TRUE(Sprite::Find(Get<Assets>(), name)) << "sprite " << name; }

    // Looks for a row the predicate accepts and wants each listed parameter above zero; an empty
    // list asks only that the row is there. ASSERT returns from this helper alone, so the calling
    // test still goes on to its next unit.
    template <class Predicate>
    void ExpectUnit(Predicate isRow, std::string_view name, std::initializer_list<Type> params) {
        const UnitConfig* row = FindIf(Balance().Units, isRow);
        ASSERT_TRUE(row) << name;
        for (const Type param : params)
            EXPECT_GT(row->GetValue(param), 0) << name << ' ' << NameOf(param);
    }

    void ExpectUnit(UnitType type, std::initializer_list<Type> params) {
        ExpectUnit([&](const UnitConfig& row) { return row.UnitType == type; }, NameOf(type), params);
    }

    void ExpectUnit(UnitSkinType skin, std::initializer_list<Type> params) {
        ExpectUnit([&](const UnitConfig& row) { return row.Skin == skin; }, NameOf(skin), params);
    }

    // Wants a table for each type, its levels counting 1, 2, 3 and so on, and enough ad rows to go
    // with it. A missing table ends the helper, which leaves the types after it unchecked in that
    // run.
    void ExpectTables(const std::vector<UpgradeParamConfig>& tables, std::initializer_list<Type> types) {
        for (const Type type : types) {
            // Puts the parameter's name on the failures of ExpectCountsFromOne as well, which by
            // itself can name only the type of the row.
            SCOPED_TRACE(NameOf(type));
            const auto* table = FindIf(tables, [&](const UpgradeParamConfig& other) { return other.Type == type; });
            ASSERT_TRUE(table);
            ExpectCountsFromOne(table->ParamValueConfigs, &ParamValueConfig::Level);
            // A table of 5 levels has 4 steps between them, so 4 ad rows are enough for it.
            EXPECT_GE(Count(Balance().UpgradeParamForAdConfig), Count(table->ParamValueConfigs) - 1);
        }
    }

    // The row at index i must carry i + 1: the numbers 1, 2, 3 pass, while 1, 3 or 2, 3 or 1, 1, 2
    // fail. The column comes as a pointer to member, so one check serves both levels and days.
    template <class Row>
    static void ExpectCountsFromOne(const std::vector<Row>& rows, int Row::*number) {
        EXPECT_FALSE(rows.empty()) << TypeName<Row>();
        for (int i = 0; i < Count(rows); ++i)
            EXPECT_EQ(rows[i].*number, i + 1) << TypeName<Row>();
    }
};

TEST_F(AssetsTest, EveryAssetCanBeRead) {
    auto& templates = Get<Templates>();
    ReadEach("", [&](const std::string& name) { Get<Assets>().GetJson(name); });
    // The parts of a level or a window refer to one another, so their fields and models are read with the whole.
    for (const char* folder : {"templates", "layouts", "levels"})
        ReadEach(folder, [&](const std::string& name) { templates.GetExpanded(name); });
    ReadEach("prefabs", [&](const std::string& name) { templates.Check(name); });
    // Levels are taken from the Prefabs registry and not from a folder, so one that is stored
    // outside "prefabs" is checked too.
    for (const Prefab& level : Get<Prefabs>().LoadAllPrefabs<LevelView>())
        EXPECT_NO_THROW(templates.Check(level.Name));
}

TEST_F(AssetsTest, EveryUnitHasItsRow) {
    using Skin = UnitSkinType;
    ExpectUnit(UnitType::Player, {Type::CriminalCapacity, Type::ItemCapacity, Type::CollectRange, Type::PlayerSpeed});
    ExpectUnit(UnitType::AICarPoliceman, {Type::Soft});
    // Nothing is asked of the cashier's figures, only that the row exists.
    ExpectUnit(UnitType::AICashier, {});
    for (const UnitType staff :
         {UnitType::AIPolicemanSecurity, UnitType::AIPolicemanClerk, UnitType::AIPolicemanAssistant,
          UnitType::AIPolicemanWarden, UnitType::AIPolicemanRoom4, UnitType::AIDogWalker, UnitType::AIDogSecurity})
        ExpectUnit(staff, {Type::Speed});
    for (const Skin client : {Skin::Prisoner2, Skin::Visitor, Skin::Convicted, Skin::SmallDog, Skin::BigDog})
        ExpectUnit(client, {Type::Speed, Type::Soft});
    // On top of what the other clients need, these skins must have a Timer above zero.
    for (const Skin inmate : {Skin::Prisoner1, Skin::Prisoner_Bane, Skin::Prisoner_Joker, Skin::Texas_VIP})
        ExpectUnit(inmate, {Type::Speed, Type::Soft, Type::Timer});
}

TEST_F(AssetsTest, EveryUpgradeHasATableWithoutGaps) {
    ExpectTables(Balance().UpgradePoliceParamConfig,
                 {Type::SecurityCount, Type::SecuritySpeed, Type::SecurityCapacity, Type::ClerkCount, Type::ClerkSpeed,
                  Type::AssistantCount, Type::AssistantSpeed, Type::PoliceRoom4Count, Type::PoliceRoom4Speed,
                  Type::DogSecurityCount, Type::DogSecuritySpeed, Type::DogSecurityCapacity, Type::CashierRoom1,
                  Type::CashierRoom2, Type::CashierRoom3, Type::CashierRoom4, Type::DogCashier});
    ExpectTables(Balance().UpgradePlayerParamConfig,
                 {Type::CollectRange, Type::CriminalCapacity, Type::ItemCapacity, Type::PlayerSpeed, Type::Room1Income,
                  Type::Room1Speed, Type::Room2Income, Type::Room2Speed, Type::Room3Income, Type::Room3Speed,
                  Type::Room4Income, Type::Room4Speed, Type::DogRoomIncome, Type::DogRoomSpeed});

    // The bus stop is taken by position, so its row must stay first in the list and place 1 first
    // within it. On an empty list at() throws, which fails the test instead of reading past the
    // end.
    const UpgradePointConfig& stops = Balance().UpgradePointConfig.at(0);
    EXPECT_EQ(stops.Type, PointType::BusPoint);
    EXPECT_EQ(stops.Config.at(0).PlaceId, 1);
    ExpectTables(stops.Config.at(0).Params, {Type::BusCapacity, Type::BusCircle});
    // ExpectTables looked only at the length of the ad table; its own levels must be free of gaps
    // as well.
    ExpectCountsFromOne(Balance().UpgradeParamForAdConfig, &UpgradeParamAdConfig::Level);
}

TEST_F(AssetsTest, TheRewardsAreComplete) {
    const BalanceConfig& balance = Balance();
    ExpectCountsFromOne(balance.Ranks, &RankConfig::Level);
    ExpectCountsFromOne(balance.DailyRewards, &DailyRewardConfig::Day);
    for (const DailyRewardConfig& day : balance.DailyRewards)
        EXPECT_THAT(day.Reward.Type, testing::AnyOf(Type::Soft, Type::Hard, Type::RewardedCase)) << day.Day;

    for (const RewardType type : EnumValues<RewardType>()) {
        const auto* offer = FindIf(balance.RewardOfferConfigs, [&](const auto& row) { return row.RewardType == type; });
        // Reward types are compared by their enum value: those below Worker may go without an
        // offer, Worker and those above it may not. Moving a member across Worker therefore
        // changes what is required of it.
        EXPECT_TRUE(offer || type < RewardType::Worker) << NameOf(type);
        // A repeatable offer must run out before it comes round again: a PlayDuration of 60 passes
        // with a RepeatDuration of 61 and fails with 60.
        EXPECT_TRUE(!offer || !offer->IsRepeatable || offer->PlayDuration < offer->RepeatDuration) << NameOf(type);
    }
    EXPECT_TRUE(AnyOf(balance.LevelUpRewardConfig.Data, [](const auto& card) { return card.Type == Type::Soft; }));
    // A float holds 24 significant bits, so with one bit to a skin the ids 0 to 23 can all be
    // owned at once without losing any.
    EXPECT_EQ(balance.SkinsConfig.Data.at(0).Id, 0);
    // The owned skins are the bits of a float.
    EXPECT_TRUE(AllOf(balance.SkinsConfig.Data, [](const SkinConfig& skin) { return skin.Id < 24; }));
}

TEST_F(AssetsTest, TasksAscendAndPay) {
    int lastId = 0;
    for (const TaskConfig& task : Balance().Tasks) {
        // std::exchange stores the current id and returns the previous one, so each id is compared
        // with its predecessor and the first with 0. Ids 1, 2, 5 pass; 1, 2, 2 fail at the repeat.
        EXPECT_GT(task.ID, std::exchange(lastId, task.ID));
        EXPECT_GT(task.ActionCount, 0) << task.ID;
        EXPECT_GT(task.Reward.Amount, 0) << task.ID;
        EXPECT_NE(task.TaskText, "") << task.ID;
    }
}

TEST_F(AssetsTest, EverySpriteThatTheCodeAsksForExists) {
    for (const char* name : {"placeholder",    "Soft",       "Hard",         "Ad",
                             "BonusSoft",      "diamonds-1", "RewardedCase", "RewardedCase_gold",
                             "Prisoner1",      "Prisoner2",  "Convicted",    "Prisoner_Bane",
                             "Prisoner_Joker", "Texas_VIP",  "Angry",        "BigSmile",
                             "Happy",          "Sad",        "SadCry",       "big_training",
                             "small_training"})
        ExpectSprite(name);
    for (int resource = 1; resource <= 9; ++resource)
        ExpectSprite(fmt::format("Res{}", resource));
    // The level is part of these names: with MaxLevels at 3 the loop asks for SecurityCount_1,
    // SecurityCount_2 and SecurityCount_3, and likewise for the others.
    for (int level = 1; level <= Balance().MaxLevels; ++level)
        for (const char* name : {"SecurityCount", "Cashier", "DogAssistant", "BusCapacity", "BusCircle"})
            ExpectSprite(fmt::format("{}_{}", name, level));

    // From here on the names come from the balance, so a new offer, skin or card demands its
    // sprite without a change to this test.
    for (const RewardOfferConfig& offer : Balance().RewardOfferConfigs)
        ExpectSprite(NameOf(offer.RewardType));
    for (const SkinConfig& skin : Balance().SkinsConfig.Data)
        ExpectSprite(fmt::format("Skin-{}", skin.Id));
    for (const LevelUpRewardItemData& card : Balance().LevelUpRewardConfig.Data)
        ExpectSprite(card.IconToken);
    for (const LevelUpRewardItemDataWithLevel& rank : Balance().LevelUpRewardConfig.ConcreteRewardsData)
        for (const LevelUpRewardItemData& card : rank.Data)
            ExpectSprite(card.IconToken);
}

TEST_F(AssetsTest, TheAtlasesHaveWhatEveryTextShows) {
    FinishLoading();
    // Inactive nodes are included so that the texts of windows which are still closed are checked
    // along with the visible ones.
    const auto texts = Root().GetComponentsInChildren<Text>(Inactive::Include);
    EXPECT_FALSE(texts.empty());
    for (const Ref<Text>& text : texts)
        text->Check();
    // Check() gives no result to test here; its complaints are looked for among the logged errors
    // once all texts have been through it.
    EXPECT_THAT(_errors.Take(), testing::IsEmpty());
}

// An unknown token comes back unchanged, so a result equal to the token means that its text is
// missing.
TEST_F(AssetsTest, EveryTokenHasItsText) {
    for (const char* token : {"exp3",
                              "exp6",
                              "exp9",
                              "NOCONNECTION_TITLE",
                              "NOCONNECTION_TEXT",
                              "NOCONNECTION_BUTTON_TEXT",
                              "TASK_LIST",
                              "OBJECTIVE",
                              "COMPLETED",
                              "DAY",
                              "WEEK",
                              "RECEIVE",
                              "MUSIC",
                              "SOUND",
                              "NOTIFICATIONS",
                              "RATE_GAMES",
                              "PRIVACY_TITLE",
                              "PRIVACY_TEXT",
                              "TERMS_BUTTON_TEXT",
                              "PRIVACY_BUTTON_TEXT",
                              "AD_REWARD_IN",
                              "AD_REWARD_EARNED",
                              "AD_CLOSE_IN",
                              "AD_OVER"})
        EXPECT_THAT(PrettyPrint::ToLocalized(token), testing::Not(testing::AnyOf("", token)));
}

} // namespace

} // namespace sh
