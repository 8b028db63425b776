/*
 * Starts the game on a bare level with a hand-made chain of tasks, raises the events that tasks
 * count, and checks which tasks are on offer and how much money has come in. Time has to run
 * between an event and its effects, and a restart takes up what the last save holds, so most tests
 * alternate events, running, saving and restarting. Ranks and upgrades are tested through the same
 * start. One test works on a single task without a game around it.
 */
#include "core/balance/BalanceConfig.h"
#include "core/level/LevelSystem.h"
#include "core/save/SaveSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameSystem.h"
#include "progression/ranks/RankSystem.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "support/GameTest.h"

namespace sh {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = GameParamType;

/// Each pays into a digit of its own, so that the money tells which tasks were paid, and how often.
TaskConfig Row(int id, GameEvents type, double goal) {
    // Row 1 pays 1, row 2 pays 10 and row 5 pays 10000, so a sum of 10110 means that rows 2, 3 and
    // 5 were paid once each. A row paid twice would show a 2 in its digit.
    TaskConfig row;
    row.ID = id;
    // Region 1 and part 1 make a row open from the start; a test that needs a later part changes
    // TaskPart afterwards.
    row.Region = row.TaskPart = 1;
    row.TaskType = type;
    row.ActionCount = goal;
    row.Reward = {Type::Soft, 0, std::pow(10.0f, static_cast<float>(id - 1))};
    return row;
}

class ProgressionTest : public GameTest {
protected:
    // Everything is set before Start, so that the game comes up with this chain. The starting
    // money is 0, which makes Soft() the bare sum of the rewards. The three ranks ask for 10, 20
    // and 30 experience.
    void StartWith(std::vector<TaskConfig> chain) {
        Set("SkipTutorial=true");
        UseLevel("test_levels/bare");
        // The chain is captured by value, so the edit does not depend on how long the parameter
        // lives.
        EditBalance([chain](BalanceConfig& balance) {
            balance.Tasks = chain;
            balance.StartSoft = 0;
            balance.Ranks = {{1, 10}, {2, 20}, {3, 30}};
        });
        Start();
    }

    void Raise(GameEvents event, const Arguments& arguments = {}) {
        Get<AppEventProvider>().TriggerEvent(AppEventType::Tasks, event, arguments);
    }

    // Saves by hand first, so that the restart finds the state of this very moment and not that of
    // some earlier save.
    void SaveAndRestart() {
        Get<SaveSystem>().Save();
        Restart();
    }

    // Gives the ids in the order of the task list, and ElementsAre compares that order too.
    std::vector<int> TaskIds() {
        std::vector<int> ids;
        for (const Ref<GameTask>& task : Get<TaskSystem>().Tasks())
            ids.push_back(task->ID());
        return ids;
    }
};

TEST_F(ProgressionTest, EachTaskIsOfferedAndPaidOnceAcrossRestarts) {
    StartWith({Row(1, GameEvents::PutPrisoner, 5), Row(2, GameEvents::SendPoliceCar, 1),
               Row(3, GameEvents::ConvictCriminal, 1), Row(4, GameEvents::VipInCell, 1),
               Row(5, GameEvents::DogGotItem, 1)});
    // 3 of the 5 that row 1 asks for, so it stays on offer with a count that the restart has to
    // keep.
    Raise(GameEvents::PutPrisoner, {3});
    Raise(GameEvents::SendPoliceCar);
    Raise(GameEvents::DogGotItem);
    Run(1);
    Raise(GameEvents::ConvictCriminal);
    // Row 3 leaves the list as soon as its goal is met, before its reward is paid. The save that
    // follows catches it in between.
    EXPECT_THAT(TaskIds(), ElementsAre(1, 4));

    SaveAndRestart(); // task 3 has not been paid yet
    Run(5);
    EXPECT_THAT(TaskIds(), ElementsAre(1, 4));
    EXPECT_EQ(Get<TaskSystem>().GetTaskForUI()->CurrentCount(), 3);
    // 10 + 100 + 10000: rows 2 and 5 from before the restart, and row 3, whose reward must not get
    // lost with it.
    EXPECT_EQ(Soft(), 10110);

    // 3 + 9 is well over the goal of 5, yet the reward is paid once: the last digit of 11111 is 1.
    Raise(GameEvents::PutPrisoner, {9});
    Raise(GameEvents::VipInCell);
    Run(1);
    SaveAndRestart();
    Run(5);
    EXPECT_THAT(TaskIds(), IsEmpty());
    EXPECT_EQ(Soft(), 11111);
}

TEST_F(ProgressionTest, GoalsMetBeforehandAreCreditedOnceAndPaidInPlay) {
    // The level has nothing to buy.
    StartWith({Row(1, GameEvents::BuyPoint, 1), Row(2, GameEvents::BuyPoint, 3), Row(3, GameEvents::BuyPoint, 1),
               Row(4, GameEvents::BuyPoint, 1), Row(5, GameEvents::BuyPoint, 1)});
    // No purchase is raised here, so whatever the rows count was credited to them from the state
    // of the level.
    Run(12);
    SaveAndRestart();
    SaveAndRestart();
    Run(5);
    // Row 2 asks for 3 and is credited with 1, so it alone stays. Two restarts in a row must not
    // credit it again, or the count would be 2 or 3.
    ASSERT_THAT(TaskIds(), ElementsAre(2));
    EXPECT_EQ(Get<TaskSystem>().GetTaskForUI()->CurrentCount(), 1);
    // 1 + 100 + 1000 + 10000; the missing 10 is that of row 2, still unfinished.
    EXPECT_EQ(Soft(), 11101);
}

TEST_F(ProgressionTest, ALaterPartWaitsForTheRowThatOpensIt) {
    std::vector<TaskConfig> chain{Row(1, GameEvents::VipInCell, 1), Row(2, GameEvents::DogGotItem, 1)};
    // Finishing row 1 is what opens part 2. Until then row 2 is not offered, though the list has
    // room for it.
    chain[0].ActionFinish = TaskAction::RunPart2;
    chain[1].TaskPart = 2;
    StartWith(chain);
    EXPECT_THAT(TaskIds(), ElementsAre(1));
    Raise(GameEvents::VipInCell);
    Run(1);
    // The opened part has to come through the save as well: row 1 must not return, and row 2 must
    // still be there.
    SaveAndRestart();
    EXPECT_THAT(TaskIds(), ElementsAre(2));
}

TEST(GameTaskTest, APurchaseCountsOnlyForItsKindAndPlace) {
    TaskConfig row = Row(1, GameEvents::BuyPoint, 5);
    row.PointType = PointType::CellType1;
    // The place is a text in the row, but the purchase tells it as a number; "3" has to match 3.
    row.Var1 = "3";
    GameTask task(row);
    Object listener;
    int updates = 0;
    task.OnUpdate.Add(&listener, [&](GameTask&) { ++updates; });
    // The right kind at the wrong place, then the wrong kind at the right place, then both right.
    // Only the last one counts, so the count is 1.
    task.Process({PointType::CellType1, 4});
    task.Process({PointType::CellType2, 3});
    task.Process({PointType::CellType1, 3});
    EXPECT_EQ(task.CurrentCount(), 1);
    EXPECT_EQ(updates, 2) << "once as it counts, and once more";
}

/// Rows 11 to 16, some of them in a later part of the chain.
std::vector<TaskConfig> RowsWithLaterOnes(std::initializer_list<int> later) {
    std::vector<TaskConfig> chain;
    for (int id = 11; id <= 16; ++id) {
        chain.push_back(Row(id, GameEvents::VipInCell, 1));
        if (std::find(later.begin(), later.end(), id) != later.end())
            chain.back().TaskPart = 2;
    }
    return chain;
}

// The first place holds 11. In the second, 12 belongs to a later part and drops out, so 13 slides
// into that place. The walk goes on with the third and fourth places, which now hold 14 and 15,
// and ends before 16.
TEST_F(ProgressionTest, ALevelLoadTakesTheFirstFourRowsOfTheLevelPlaceByPlace) {
    StartWith(RowsWithLaterOnes({12}));
    Get<LevelSystem>().LoadNextLevel();
    Run(1);
    EXPECT_THAT(TaskIds(), ElementsAre(11, 14, 15)) << "13 moves into the place of 12, which has been looked at";
}

// With two later rows the rebuild breaks off with an error and leaves 11 alone, although 13, 15
// and 16 belong to the open part as well.
TEST_F(ProgressionTest, ALevelLoadStopsItsRebuildWhenItsListRunsShortOfAPlace) {
    StartWith(RowsWithLaterOnes({12, 14}));
    Get<LevelSystem>().LoadNextLevel();
    Run(1);
    EXPECT_THAT(TaskIds(), ElementsAre(11));
    EXPECT_THAT(_errors.Take(), ElementsAre(testing::HasSubstr("Run tasks. Step #2 Error.")));
}

TEST_F(ProgressionTest, ARankUpOutlastsALevelChangeAndStopsAtTheTop) {
    StartWith({Row(1, GameEvents::VipInCell, 1)});
    RankSystem& ranks = Get<RankSystem>();
    // 14 is 4 more than rank 1 asks for. The text stops at "10/10", and the surplus is not carried
    // over: rank 2 begins at "0/20".
    Get<GameSystem>().AddExp(14);
    Run(1);
    EXPECT_EQ(ranks.GetExpText(), "10/10");
    // The level changes while the rank-up is still under way, and rank 2 must come all the same.
    Get<LevelSystem>().LoadNextLevel();
    Run(2);
    EXPECT_EQ(ranks.GetCurrentRank(), 2);
    EXPECT_EQ(ranks.GetExpText(), "0/20");

    // 20 lifts rank 2 to 3. The 30 then fill the last rank, which has no successor, so the rank
    // stays 3 and the text turns to "MAX".
    for (const int exp : {20, 30}) {
        Get<GameSystem>().AddExp(exp);
        Run(2);
    }
    EXPECT_EQ(ranks.GetCurrentRank(), 3);
    EXPECT_EQ(ranks.GetExpText(), "MAX");
}

TEST_F(ProgressionTest, UpgradesStopAtTheTopAndOnlyTheRoomsStartAgain) {
    StartWith({Row(1, GameEvents::VipInCell, 1)});
    // More calls than there are levels, so the later ones meet a parameter that is already at its
    // top and must leave it there.
    for (int i = 0; i < 20; ++i) {
        Get<UpgradePlayerSystem>().UpgradeParam(Type::PlayerSpeed);
        Get<UpgradePlayerSystem>().UpgradeParam(Type::Room1Income);
        Get<UpgradePointSystem>().UpgradeParam(PointType::BusPoint, 1, Type::BusCapacity);
    }
    SaveAndRestart();

    UpgradePlayerSystem& upgrades = Get<UpgradePlayerSystem>();
    EXPECT_TRUE(upgrades.IsCap(Type::Room1Income));
    EXPECT_EQ(upgrades.GetPrice(Type::Room1Income), 0);
    // Room incomes go back to level 1 for a new level, while the player's own speed keeps its top
    // level.
    upgrades.NewLevelResetParams();
    EXPECT_EQ(upgrades.GetLevel(Type::Room1Income), 1);
    EXPECT_EQ(upgrades.GetLevel(Type::PlayerSpeed), upgrades.GetMaxLevel(Type::PlayerSpeed));

    const UpgradePointSystem& stop = Get<UpgradePointSystem>();
    // A point's level can end one above what GetMaxLevel gives. Mind the order of the arguments:
    // GetLevel takes the id before the parameter, GetMaxLevel after it.
    EXPECT_EQ(stop.GetLevel(PointType::BusPoint, 1, Type::BusCapacity),
              stop.GetMaxLevel(PointType::BusPoint, Type::BusCapacity, 1) + 1);
    // Never upgraded, so it shows that upgrading one parameter of a point leaves its neighbour at
    // 1.
    EXPECT_EQ(stop.GetLevel(PointType::BusPoint, 1, Type::BusCircle), 1);
}

} // namespace

} // namespace sh
