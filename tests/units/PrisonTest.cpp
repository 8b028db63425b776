/*
 * Runs the prison end to end: buses bring prisoners, the player or hired staff lead them to cells,
 * and they pay at a register and leave. Tests build a station from the ids of bought pads, set up
 * prisoners or upgrades, and then wait until a state is reached or a time limit runs out. Units,
 * staff and buses are read from shared systems that belong to the running game, so hiring or
 * calming in one step changes what later steps see. The last test plays thirty minutes in a
 * session of its own, with a bot in the player's place.
 */
#include <map>

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/save/SaveSystem.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "playtest/Session.h"
#include "playtest/bot/Bot.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "units/StationTest.h"
#include "units/StuckWatch.h"
#include "units/buses/BusSystem.h"
#include "units/buses/BusVisual.h"
#include "units/buses/PrisonerBus.h"
#include "units/clients/AggressiveView.h"
#include "units/staff/AIPolicemanSecurity.h"
#include "units/staff/AIPolicemanWarden.h"
#include "units/staff/StaffUnit.h"
#include "world/cells/BasePrisonCell.h"
#include "world/player/PlayerView.h"
#include "world/registers/AIUnitStayPoint.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatsPoint.h"

namespace sh {
namespace {

using Param = GameParamType;
using Skin = UnitSkinType;
// These are ids of cells, not amounts. Prisoners with the skin Prisoner1 belong in the orange
// cells and those with Prisoner2 in the blue one.
constexpr int ORANGE_CELL = 6, SECOND_ORANGE_CELL = 7, THIRD_ORANGE_CELL = 8, BLUE_CELL = 10;

class PrisonTest : public StationTest {
protected:
    // Needs at least one hired officer, as the front of an empty list must not be read.
    AIPolicemanSecurity& Officer() { return *Factory().GetAllSecurityPoliceman().front(); }
    int AngryCount() { return Count(Factory().GetAngryPrisoners()); }

    // The spawn call is expected to return false even though it does add a warden. He is then
    // taken from the end of the list, where the newest one stands.
    AIPolicemanWarden& HireWarden() {
        EXPECT_FALSE(Get<AIPoliceSystem>().SpawnPoliceMan(UnitType::AIPolicemanWarden, true, true));
        return *Factory().GetAllWardens().back();
    }
};

TEST_F(PrisonTest, BusesFillTheBenchesAndThenDriveOnEmpty) {
    Open(PRISON);
    auto& buses = Get<BusSystem>();
    ASSERT_TRUE(RunUntil([&] { return buses.GetFreeSeatsCount(1) == 0; }, 60));
    // Buses already on the road keep their old look, so the test waits for the road to clear
    // before it checks that the next bus is at level 2.
    Get<UpgradePointSystem>().UpgradeParam(PointType::BusPoint, 1, Param::BusCapacity);
    ASSERT_TRUE(RunUntil([&] { return buses.GetBuses().empty(); }));

    ASSERT_TRUE(RunUntil([&] { return !buses.GetBuses().empty(); }));
    EXPECT_EQ(buses.GetBuses().front()->GetNode().GetComponent<BusVisual>()->CurrentConfig()->Level, 2);
    ASSERT_TRUE(RunUntil([&] { return buses.GetBuses().empty(); }));
    // The upgraded bus found no free seat. The count is still the three who filled the benches
    // earlier, and none of them has been disturbed.
    ASSERT_EQ(Factory().GetAllUnit().size(), 3u);
    for (const Ref<AIUnit>& unit : Factory().GetAllUnit())
        EXPECT_EQ(unit->State(), UnitState::Waiting);
}

// The colours come in a fixed round of two blue and one orange, checked over two full rounds. With
// both benches bought there is room for six, so a seventh arrival adds nobody.
TEST_F(PrisonTest, EveryThirdArrivalIsOrange) {
    OpenQuietPrison({3});
    for (const Skin expected :
         {Skin::Prisoner2, Skin::Prisoner2, Skin::Prisoner1, Skin::Prisoner2, Skin::Prisoner2, Skin::Prisoner1})
        EXPECT_EQ(BringPrisoner().Skin(), expected);
    BringPrisoner();
    EXPECT_EQ(Factory().GetAllUnit().size(), 6u) << "both benches are full";
}

// One prisoner's whole way: bench, following the player, cell, register and street. With no
// cashier hired, the player has to stand at the register himself.
TEST_F(PrisonTest, ThePlayerTakesAPrisonerAllTheWay) {
    OpenQuietPrison();
    AIUnit& first = BringPrisoner();
    AIUnit& second = BringPrisoner();
    // Both have to be seated first, because their positions are used below to place the player
    // beside them.
    ASSERT_TRUE(RunUntil([&] { return second.State() == UnitState::Waiting && first.State() == UnitState::Waiting; }));
    for (AIUnit* unit : {&first, &second}) {
        // Standing just in front of a seated prisoner for a moment is enough to take him. The
        // second one stays, as the player's capacity is still one.
        PlacePlayer(unit->Position() - FORWARD * 0.2f);
        Run(0.2f);
    }
    EXPECT_TRUE(first.IsFollowing(Get<PlayerView>()));
    EXPECT_EQ(second.State(), UnitState::Waiting) << "he can lead only one";

    PlacePlayer(Point<BasePrisonCell>(BLUE_CELL).Position());
    ASSERT_TRUE(RunUntil([&] { return first.CurrentCell(); }, 1));
    Run(1);
    EXPECT_FALSE(first.CanStartTake()) << "not while he does his time";
    PlacePlayer(Get<PointsFactory>().GetCashierPointById(0)->GetPosition());
    ASSERT_TRUE(RunUntil([&] { return first.State() == UnitState::Leaving; }));
    EXPECT_EQ(first.Skin(), Skin::Civil2);
    EXPECT_EQ(Payments(0), 1);
    // The prisoner who paid is removed once he has left, so only the one never taken remains.
    EXPECT_TRUE(RunUntil([&] { return Factory().GetAllUnit().size() == 1; }));
}

TEST_F(PrisonTest, ThoseWhomThePlayerLeadsWalkInALine) {
    OpenQuietPrison();
    // Raised before anybody is taken, since with the starting capacity the second and third would
    // stay on the bench.
    Get<PlayerView>().ChangeParamValue(GameParamType::CriminalCapacity, 3);
    std::vector<AIUnit*> led;
    for (int count = 0; count < 3; ++count)
        led.push_back(&BringPrisoner());
    ASSERT_TRUE(RunUntil([&] { return AllOf(led, [](AIUnit* unit) { return unit->State() == UnitState::Waiting; }); }));
    for (AIUnit* unit : led) {
        PlacePlayer(unit->Position() - FORWARD * 0.2f);
        Run(0.2f);
    }
    ASSERT_TRUE(AllOf(led, [&](AIUnit* unit) { return unit->IsFollowing(Get<PlayerView>()); }));

    // In through the street door, a step a frame, away from the camera: where one at his heels would hide him.
    PlacePlayer({0, 0, -1.3f});
    Run(1);
    // Moves 0.03 units a frame at 30 frames a second, which is 0.9 units a second. The 3.5 units
    // take about 117 frames, or just under four seconds, enough for the line to stretch out behind
    // him.
    for (float z = -1.3f; z < 2.2f; z += 0.03f) {
        PlacePlayer({0, 0, z});
        Run(1.0f / 30);
    }
    const Units<AIUnit> line = Factory().GetAllUnitsFromPlayer();
    ASSERT_EQ(line.size(), 3u);
    // The first in line is compared with the player and each later one with the man before him, so
    // the list has to come in walking order.
    Vec3 ahead = Get<PlayerView>().Position();
    for (const Ref<AIUnit>& unit : line) {
        EXPECT_LT(unit->Position().z, ahead.z - 0.2f) << "each walks behind the one before him";
        EXPECT_GT(glm::distance(Flat(unit->Position()), Flat(ahead)), 0.25f) << "and not in him";
        ahead = unit->Position();
    }
}

// An officer gathers prisoners of one colour only. While he waits for a cell of that colour, he
// leaves the others on the bench, even with a cell of theirs free.
TEST_F(PrisonTest, AnOfficerCollectsOneKindUpToHisCapacityAndWaitsForACell) {
    OpenQuietPrison();
    AIUnit& jailed = LockUpPrisoner(ORANGE_CELL, Skin::Prisoner1);
    jailed.StartAggressiveBehaviour(); // keeps the only orange cell full
    AIUnit& blue1 = BringPrisoner();
    AIUnit& blue2 = BringPrisoner();
    Run(5);
    // The capacity is raised before the officer is hired, so he can take both blue prisoners on
    // his first round.
    Upgrade({Param::SecurityCapacity, Param::SecurityCount});
    ASSERT_TRUE(RunUntil([&] { return Officer().Criminals().size() == 2; }));
    ASSERT_TRUE(RunUntil([&] { return blue1.CurrentCell() && blue2.CurrentCell(); }));

    AIUnit& orange = BringPrisoner();
    // The colour is set by hand so that the test does not depend on where the fixed round of
    // arrivals stands.
    orange.SetSkin(Skin::Prisoner1);
    ASSERT_TRUE(RunUntil([&] { return Officer().PolicemanSecurityState() == AIPolicemanSecurityState::WaitFreeCell; }));
    AIUnit& other = BringPrisoner();
    other.SetSkin(Skin::Prisoner2);
    Run(10);
    EXPECT_EQ(other.State(), UnitState::Waiting);

    // Calming lets the jailed prisoner's stay run on to its end. That frees the cell for the
    // waiting orange one, and only then can the officer come back for the other.
    Point<BasePrisonCell>(ORANGE_CELL).CalmPrisoner();
    EXPECT_TRUE(RunUntil([&] { return orange.CurrentCell(); }));
    EXPECT_TRUE(RunUntil([&] { return other.CurrentCell(); }));
}

TEST_F(PrisonTest, AStaffTableWithoutItsFirstLevelEndsTheSetUpBeforeTheDispatchListens) {
    // The edit has to come before the level is opened, because the staff system reads its tables
    // while it is set up.
    EditBalance([](BalanceConfig& balance) {
        for (UpgradeParamConfig& table : balance.UpgradePoliceParamConfig)
            if (table.Type == Param::CashierRoom2)
                std::erase_if(table.ParamValueConfigs, [](const ParamValueConfig& row) { return row.Level == 1; });
    });
    OpenQuietPrison();
    EXPECT_THAT(_errors.Take(), testing::ElementsAre("Can`t find ParamValueConfig 1 level for type CashierRoom2"));
    auto& police = Get<AIPoliceSystem>();
    // Tables are set up in order. The one before the damaged table has its first level, while
    // those after it stay at 0.
    EXPECT_EQ(police.GetLevel(Param::SecurityCapacity), 1);
    EXPECT_EQ(police.GetLevel(Param::ClerkCount), 0) << "nor any table after it";

    Upgrade({Param::SecurityCount});
    AIUnit& prisoner = BringPrisoner();
    EXPECT_FALSE(RunUntil([&] { return prisoner.State() == UnitState::Following; }, 15))
        << "an idle officer is not told that a prisoner sat down";
}

// Two more prisoners are released than the register has places for. With five places, seven come
// out, five take a place and two are left without one; all seven must have paid in the end.
TEST_F(PrisonTest, ThoseWhoFindTheQueueFullAreServedInTheEnd) {
    OpenQuietPrison();
    const int places = Count(Get<PointsFactory>().GetCashierPointById(0)->PrisonerStayPoints());
    for (int i = 0; i < places + 2; ++i) {
        AIUnit& unit = LockUpPrisoner(BLUE_CELL, Skin::Prisoner2);
        unit.SetSkin(Skin::Prisoner1);
        // The stay is cut so short that the cell is empty again within the following second, which
        // lets the next round use the same cell.
        unit.UpdateSeatSpeed(0.1f);
        Run(1);
    }
    Run(5);
    EXPECT_EQ(CountIf(Factory().GetAllUnit(), [](const Ref<AIUnit>& unit) { return !unit->CurrentPoint(); }), 2);

    // Only now is a cashier hired. Before that nobody served the register, so the queue could not
    // shrink while it was being filled.
    Upgrade({Param::CashierRoom1});
    EXPECT_TRUE(RunUntil([&] { return Factory().GetAllUnit().empty(); }, 90));
    EXPECT_EQ(Payments(0), places + 2);
}

// Four prisoners are locked up but only two may be angry at a time. Nobody turns angry before the
// configured 2 seconds.
TEST_F(PrisonTest, AngerIsLimitedFreezesTheStayAndComesOncePerPrisoner) {
    EditBalance([](BalanceConfig& balance) {
        balance.AggressiveProgress = 0.5f;
        balance.CanBeAggressiveAfter = 2;
    });
    Open({ORANGE_CELL, SECOND_ORANGE_CELL, THIRD_ORANGE_CELL});
    for (const int cell : {ORANGE_CELL, SECOND_ORANGE_CELL, THIRD_ORANGE_CELL})
        LockUpPrisoner(cell, Skin::Prisoner1);
    LockUpPrisoner(BLUE_CELL, Skin::Prisoner2);
    Run(1.9f);
    EXPECT_EQ(AngryCount(), 0);
    Run(40);
    ASSERT_EQ(AngryCount(), 2);

    const Ref<AIUnit> unit = Factory().GetAngryPrisoners().front();
    unit->CurrentCell()->CalmPrisoner();
    // He turned angry about 2 seconds into a stay of 12, and the clock stood still until he was
    // calmed. Some 10 seconds remain, so he is still inside after 8 and gone by 11. The angry
    // count must not rise above the one who is left, either.
    EXPECT_FALSE(RunUntil([&] { return !unit->CurrentCell() || AngryCount() > 1; }, 8));
    EXPECT_TRUE(RunUntil([&] { return !unit->CurrentCell(); }, 3)) << "only the rest of his 12 seconds";
}

TEST_F(PrisonTest, AWardenServesTheOldestCellFirstAndGivesWayToThePlayer) {
    OpenQuietPrison({SECOND_ORANGE_CELL, THIRD_ORANGE_CELL});
    // The cells turn angry in the order 7, 8, 6, so serving by age gives another result than
    // serving by id. The warden is hired afterwards and finds all three waiting.
    for (const int cell : {SECOND_ORANGE_CELL, THIRD_ORANGE_CELL, ORANGE_CELL})
        LockUpPrisoner(cell, Skin::Prisoner1).StartAggressiveBehaviour();
    AIPolicemanWarden& warden = HireWarden();
    EXPECT_EQ(warden.AssignedCell()->ID(), SECOND_ORANGE_CELL);

    ASSERT_TRUE(RunUntil([&] { return warden.WardenState() == AIWardenState::Progress; }));
    // Stops in the middle of the warden's work and lets the player calm the cell instead. The
    // warden has to drop it and move on at once.
    Run(1.3f);
    warden.AssignedCell()->CalmPrisoner();
    EXPECT_EQ(warden.AssignedCell()->ID(), THIRD_ORANGE_CELL);
    // Long enough for the work he had begun to run out. Had it not been cancelled, it would calm
    // cell 8 before he got there, and only one angry prisoner would be left.
    Run(1);
    EXPECT_EQ(AngryCount(), 2) << "the claim that he had begun must not calm the next cell";

    // His time ends while cell 8 is assigned to him. That cell goes behind cell 6, so the next
    // warden starts with cell 6.
    warden.LifetimeIsOver();
    EXPECT_EQ(HireWarden().AssignedCell()->ID(), ORANGE_CELL) << "the cell that he left goes to the back";
    EXPECT_TRUE(RunUntil([&] { return AngryCount() == 0; }));
}

TEST_F(PrisonTest, StaffUpgradesAnswerQueriesAndSurviveARestart) {
    Open(Everything());
    auto& police = Get<AIPoliceSystem>();
    EXPECT_FALSE(police.CanUpgrade(Param::ClerkSpeed)) << "no clerk yet";
    // Money is no staff upgrade. A query for such a type has to answer quietly, with no cap and
    // level 0.
    EXPECT_FALSE(police.IsCap(Param::Soft));
    EXPECT_EQ(police.GetLevel(Param::Soft), 0);

    // Level 1 stands for nobody hired, so two steps of SecurityCount lead to level 3 and two
    // officers.
    Upgrade({Param::ClerkCount, Param::SecurityCount, Param::SecurityCount, Param::CashierRoom1, Param::CashierRoom1});
    EXPECT_TRUE(police.CanUpgrade(Param::ClerkSpeed));
    EXPECT_TRUE(police.IsCap(Param::CashierRoom1));
    EXPECT_EQ(Factory().GetAllCashiers().size(), 2u) << "a step past the top hires nobody";

    Get<SaveSystem>().Save();
    // The save has to be written first. The new run has nothing but the saved levels to tell it
    // whom to hire again.
    Restart();
    EXPECT_EQ(Get<AIPoliceSystem>().GetLevel(Param::SecurityCount), 3);
    EXPECT_EQ(Factory().GetAllSecurityPoliceman().size(), 2u);
    EXPECT_EQ(Factory().GetAllClerkPoliceman().size(), 1u);
    EXPECT_TRUE(Get<PointsFactory>().GetCashierPointById(3)->HasCashier());
}

// Anger on a level loaded later waits for the tutorial to start it, as on the first.
TEST_F(PrisonTest, NothingOfADestroyedLevelIsKeptButBusesOnTheRoadAndAngerStartsAgain) {
    EditBalance([](BalanceConfig& balance) { balance.AggressiveProgress = 1; });
    Open(Everything());
    Upgrade({Param::SecurityCount, Param::ClerkCount, Param::AssistantCount, Param::PoliceRoom4Count,
             Param::DogSecurityCount, Param::CashierRoom1});
    Get<SaveSystem>().Save();
    // Starts anger by hand after each load and returns how many timers are running, so that two
    // reloads can be compared.
    const auto reload = [this] {
        Get<LevelSystem>().DestroyLevel();
        Get<LevelSystem>().LoadLevel(1);
        AggressiveView& anger = *Get<LevelSystem>().CurrentLevel()->GetAggressiveView();
        anger.Init();
        anger.PlayNormalAggressive();
        return Get<GameProgressFactory>().ProgressCount();
    };
    // The baseline comes from a reload as well, so both counts are taken in the same way. A timer
    // left over from the old level would make the second one larger.
    const int timers = reload();
    // The level is destroyed at its busiest, with a prisoner angry and a bus on the road, as these
    // are what could leak into the next one.
    ASSERT_TRUE(RunUntil([&] { return AngryCount() > 0 && !Get<BusSystem>().GetBuses().empty(); }, 120));
    HireWarden();
    const Ref<PrisonerBus> bus = Get<BusSystem>().GetBuses().front();

    EXPECT_EQ(reload(), timers);
    EXPECT_TRUE(Factory().GetAllUnit().empty());
    EXPECT_TRUE(Contains(Get<BusSystem>().GetBuses(), bus)) << "it drives on";
    EXPECT_TRUE(RunUntil([&] { return !Contains(Get<BusSystem>().GetBuses(), bus); }, 5))
        << "and is taken back at a way point of the old level";
    // No cell of the new level is angry yet. An assignment here would have to come from the old
    // one.
    EXPECT_FALSE(HireWarden().AssignedCell());
    // He is sent away so that he cannot calm anyone before the counts below are taken.
    Factory().GetAllWardens().front()->LifetimeIsOver();
    ASSERT_TRUE(RunUntil([&] { return Factory().GetAllUnit().size() > 3; }));
    EXPECT_EQ(AngryCount(), 0) << "an angry prisoner came back from the pool";
    EXPECT_TRUE(RunUntil([&] { return AngryCount() > 0; }, 120));
}

// ---- Half an hour of a staffed prison, with the player only calming

/// Room 1 and its expansion: the stop, the benches, the cells and the expansion with its cells.
const std::vector<int> WHOLE_PRISON{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18};

TEST_F(PrisonTest, StaffedItIsPaidForHalfAnHourWhileThePlayerOnlyCalms) {
    constexpr int SECONDS = 30 * 60, STRETCH = 5 * 60, PATIENCE = 240;
    // Stored before the session is created, as the session loads it when it starts.
    StoreStation(WHOLE_PRISON);
    Session session(_platform, {.FramesPerSecond = 30});
    ASSERT_TRUE(session.WaitUntil(30, [&] { return session.Get<GameSystem>().State() == GameState::Play; }));
    // Brings the first register room and the security tables to their top. The first row is the
    // level they start at, so a table of four rows takes three steps.
    for (const UpgradeParamConfig& table : session.Get<GameBalanceConfigs>().DefaultBalance().UpgradePoliceParamConfig)
        if (table.Type == Param::CashierRoom1 || NameOf(table.Type).starts_with("Security"))
            for (size_t step = 1; step < table.ParamValueConfigs.size(); ++step)
                session.Get<AIPoliceSystem>().UpgradeParam(table.Type);
    for (int step = 0; step < 4; ++step)
        for (const auto type : {Param::BusCapacity, Param::BusCircle})
            session.Get<UpgradePointSystem>().UpgradeParam(PointType::BusPoint, 1, type);
    ASSERT_EQ(session.Get<UnitFactory>().GetAllSecurityPoliceman().size(), 4u);
    ASSERT_EQ(session.Get<UnitFactory>().GetAllCashiers().size(), 2u);

    // Both registers are entered from the start, because the lookup with at() below throws for a
    // missing one.
    std::map<int, int> payments{{0, 0}, {3, 0}};
    // Counts a payment each time somebody leaves the first place at a register, the one where
    // people are served.
    for (const int placeId : {0, 3})
        session.Get<PointsFactory>().GetCashierPointById(placeId)->PrisonerStayPoints().front()->OnLiving.Add(
            &session, [&payments, placeId] { ++payments[placeId]; });
    Bot bot(session);
    bot.LeaveWorkToStaff();
    StuckWatch watch(PATIENCE);
    int calmed = 0;
    for (int stretch = 0; stretch < SECONDS / STRETCH; ++stretch) {
        const std::map<int, int> before = payments;
        for (int second = stretch * STRETCH; second < (stretch + 1) * STRETCH; ++second) {
            const int angry = Count(session.Get<UnitFactory>().GetAngryPrisoners());
            // The condition lets the bot act and then always yields false, so the wait lasts its
            // full second with the bot acting throughout.
            session.WaitUntil(1, [&] { return bot.Act(), false; });
            // Compares the angry before and after each second, with a rise counted as zero: from 2
            // to 3 adds nothing. One calmed in the same second as another turns angry is missed,
            // so the total is a lower bound.
            calmed += std::max(0, angry - Count(session.Get<UnitFactory>().GetAngryPrisoners()));
            // Looks once a second and ends the test at the first failure, instead of playing on
            // with somebody stuck.
            ASSERT_NO_FATAL_FAILURE(watch.Look(session.GetEngine().Root(), second));
        }
        // Each register has to earn in every stretch of five minutes. A total at the end would
        // hide a queue that jammed halfway.
        for (const int placeId : {0, 3})
            EXPECT_GT(payments[placeId], before.at(placeId)) << "register " << placeId << ", minutes " << stretch * 5;
    }
    EXPECT_GT(calmed, 0);
    EXPECT_EQ(session.ErrorCount(), 0);
    RecordProperty("register0", payments[0]);
    RecordProperty("register3", payments[3]);
    RecordProperty("calmed", calmed);
}

} // namespace
} // namespace sh
