#include "core/level/LevelSystem.h"
#include "core/save/SaveSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "units/StationTest.h"
#include "units/buses/BusSystem.h"
#include "units/buses/BusVisual.h"
#include "units/buses/PrisonerBus.h"
#include "units/staff/AIPolicemanSecurity.h"
#include "units/staff/AIPolicemanWarden.h"
#include "world/cells/BasePrisonCell.h"
#include "world/player/PlayerView.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatsPoint.h"

namespace sh {
namespace {

using Param = GameParamType;
using Skin = UnitSkinType;
constexpr int ORANGE_CELL = 6, SECOND_ORANGE_CELL = 7, THIRD_ORANGE_CELL = 8, BLUE_CELL = 10;

class PrisonTest : public StationTest {
protected:
    AIPolicemanSecurity& Officer() { return *Factory().GetAllSecurityPoliceman().front(); }
    int AngryCount() { return Count(Factory().GetAngryPrisoners()); }

    AIPolicemanWarden& HireWarden() {
        EXPECT_FALSE(Get<AIPoliceSystem>().SpawnPoliceMan(UnitType::AIPolicemanWarden, true, true));
        return *Factory().GetAllWardens().back();
    }
};

TEST_F(PrisonTest, BusesFillTheBenchesAndThenDriveOnEmpty) {
    Open(PRISON);
    auto& buses = Get<BusSystem>();
    ASSERT_TRUE(RunUntil([&] { return buses.GetFreeSeatsCount(1) == 0; }, 60));
    Get<UpgradePointSystem>().UpgradeParam(PointType::BusPoint, 1, Param::BusCapacity);
    ASSERT_TRUE(RunUntil([&] { return buses.GetBuses().empty(); }));

    ASSERT_TRUE(RunUntil([&] { return !buses.GetBuses().empty(); }));
    EXPECT_EQ(buses.GetBuses().front()->GetNode().GetComponent<BusVisual>()->CurrentConfig()->Level, 2);
    ASSERT_TRUE(RunUntil([&] { return buses.GetBuses().empty(); }));
    ASSERT_EQ(Factory().GetAllUnit().size(), 3u);
    for (const Ref<AIUnit>& unit : Factory().GetAllUnit())
        EXPECT_EQ(unit->State(), UnitState::Waiting);
}

TEST_F(PrisonTest, EveryThirdArrivalIsOrange) {
    OpenQuietPrison({3});
    for (const Skin expected :
         {Skin::Prisoner2, Skin::Prisoner2, Skin::Prisoner1, Skin::Prisoner2, Skin::Prisoner2, Skin::Prisoner1})
        EXPECT_EQ(BringPrisoner().Skin(), expected);
    BringPrisoner();
    EXPECT_EQ(Factory().GetAllUnit().size(), 6u) << "both benches are full";
}

TEST_F(PrisonTest, ThePlayerTakesAPrisonerAllTheWay) {
    OpenQuietPrison();
    AIUnit& first = BringPrisoner();
    AIUnit& second = BringPrisoner();
    ASSERT_TRUE(RunUntil([&] { return second.State() == UnitState::Waiting && first.State() == UnitState::Waiting; }));
    for (AIUnit* unit : {&first, &second}) {
        PlacePlayer(unit->Position() - FORWARD * 0.2f);
        Run(0.2f);
    }
    EXPECT_TRUE(first.IsFollowing(Get<PlayerView>()));
    EXPECT_EQ(second.State(), UnitState::Waiting) << "he can lead only one";

    PlacePlayer(Point<BasePrisonCell>(BLUE_CELL).Position());
    ASSERT_TRUE(RunUntil([&] { return first.CurrentCell(); }, 1));
    EXPECT_FALSE(RunUntil([&] { return first.CanStartTake(); }, 25)) << "not even as he is let out";
    PlacePlayer(Get<PointsFactory>().GetCashierPointById(0)->GetPosition());
    ASSERT_TRUE(RunUntil([&] { return first.State() == UnitState::Leaving; }));
    EXPECT_EQ(first.Skin(), Skin::Civil2);
    EXPECT_EQ(Payments(0), 1);
    EXPECT_TRUE(RunUntil([&] { return Factory().GetAllUnit().size() == 1; }));
}

TEST_F(PrisonTest, AnOfficerCollectsOneKindUpToHisCapacityAndWaitsForACell) {
    OpenQuietPrison();
    AIUnit& jailed = LockUpPrisoner(ORANGE_CELL, Skin::Prisoner1);
    jailed.StartAggressiveBehaviour(); // keeps the only orange cell full
    AIUnit& blue1 = BringPrisoner();
    AIUnit& blue2 = BringPrisoner();
    Run(5);
    Upgrade({Param::SecurityCapacity, Param::SecurityCount});
    ASSERT_TRUE(RunUntil([&] { return Officer().Criminals().size() == 2; }));
    ASSERT_TRUE(RunUntil([&] { return blue1.CurrentCell() && blue2.CurrentCell(); }));

    AIUnit& orange = BringPrisoner();
    orange.SetSkin(Skin::Prisoner1);
    ASSERT_TRUE(RunUntil([&] { return Officer().PolicemanSecurityState() == AIPolicemanSecurityState::WaitFreeCell; }));
    AIUnit& other = BringPrisoner();
    other.SetSkin(Skin::Prisoner2);
    Run(10);
    EXPECT_EQ(other.State(), UnitState::Waiting);

    Point<BasePrisonCell>(ORANGE_CELL).CalmPrisoner();
    EXPECT_TRUE(RunUntil([&] { return orange.CurrentCell(); }));
    EXPECT_TRUE(RunUntil([&] { return other.CurrentCell(); }));
}

TEST_F(PrisonTest, ThoseWhoFindTheQueueFullAreServedInTheEnd) {
    OpenQuietPrison();
    const int places = Count(Get<PointsFactory>().GetCashierPointById(0)->PrisonerStayPoints());
    for (int i = 0; i < places + 2; ++i) {
        AIUnit& unit = LockUpPrisoner(BLUE_CELL, Skin::Prisoner2);
        unit.SetSkin(Skin::Prisoner1);
        unit.UpdateSeatSpeed(0.1f);
        Run(1);
    }
    Run(5);
    EXPECT_EQ(CountIf(Factory().GetAllUnit(), [](const Ref<AIUnit>& unit) { return !unit->CurrentPoint(); }), 2);

    Upgrade({Param::CashierRoom1});
    EXPECT_TRUE(RunUntil([&] { return Factory().GetAllUnit().empty(); }, 90));
    EXPECT_EQ(Payments(0), places + 2);
}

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
    EXPECT_FALSE(RunUntil([&] { return !unit->CurrentCell() || AngryCount() > 1; }, 8));
    EXPECT_TRUE(RunUntil([&] { return !unit->CurrentCell(); }, 3)) << "only the rest of his 12 seconds";
}

TEST_F(PrisonTest, AWardenServesTheOldestCellFirstAndGivesWayToThePlayer) {
    OpenQuietPrison({SECOND_ORANGE_CELL, THIRD_ORANGE_CELL});
    for (const int cell : {SECOND_ORANGE_CELL, THIRD_ORANGE_CELL, ORANGE_CELL})
        LockUpPrisoner(cell, Skin::Prisoner1).StartAggressiveBehaviour();
    AIPolicemanWarden& warden = HireWarden();
    EXPECT_EQ(warden.AssignedCell()->ID(), SECOND_ORANGE_CELL);

    ASSERT_TRUE(RunUntil([&] { return warden.WardenState() == AIWardenState::Progress; }));
    Run(1.3f);
    warden.AssignedCell()->CalmPrisoner();
    EXPECT_EQ(warden.AssignedCell()->ID(), THIRD_ORANGE_CELL);
    Run(1);
    EXPECT_EQ(AngryCount(), 2) << "the claim that he had begun must not calm the next cell";

    warden.LifetimeIsOver();
    EXPECT_EQ(HireWarden().AssignedCell()->ID(), ORANGE_CELL) << "the cell that he left goes to the back";
    EXPECT_TRUE(RunUntil([&] { return AngryCount() == 0; }));
}

TEST_F(PrisonTest, StaffUpgradesAnswerQueriesAndSurviveARestart) {
    Open(Everything());
    auto& police = Get<AIPoliceSystem>();
    EXPECT_FALSE(police.CanUpgrade(Param::ClerkSpeed)) << "no clerk yet";
    EXPECT_FALSE(police.IsCap(Param::Soft));
    EXPECT_EQ(police.GetLevel(Param::Soft), 0);

    Upgrade({Param::ClerkCount, Param::SecurityCount, Param::SecurityCount, Param::CashierRoom1, Param::CashierRoom1});
    EXPECT_TRUE(police.CanUpgrade(Param::ClerkSpeed));
    EXPECT_TRUE(police.IsCap(Param::CashierRoom1));
    EXPECT_EQ(Factory().GetAllCashiers().size(), 2u) << "a step past the top hires nobody";

    Get<SaveSystem>().Save();
    Restart();
    EXPECT_EQ(Get<AIPoliceSystem>().GetLevel(Param::SecurityCount), 3);
    EXPECT_EQ(Factory().GetAllSecurityPoliceman().size(), 2u);
    EXPECT_EQ(Factory().GetAllClerkPoliceman().size(), 1u);
    EXPECT_TRUE(Get<PointsFactory>().GetCashierPointById(3)->HasCashier());
}

TEST_F(PrisonTest, NothingOfADestroyedLevelIsKeptAndAngerStartsAgain) {
    EditBalance([](BalanceConfig& balance) { balance.AggressiveProgress = 1; });
    Open(Everything());
    Upgrade({Param::SecurityCount, Param::ClerkCount, Param::AssistantCount, Param::PoliceRoom4Count,
             Param::DogSecurityCount, Param::CashierRoom1});
    Get<SaveSystem>().Save();
    const auto reload = [this] {
        Get<LevelSystem>().DestroyLevel();
        Get<LevelSystem>().LoadLevel(1);
        return Get<GameProgressFactory>().ProgressCount();
    };
    const int timers = reload();
    ASSERT_TRUE(RunUntil([&] { return AngryCount() > 0 && !Get<BusSystem>().GetBuses().empty(); }, 120));
    HireWarden();

    EXPECT_EQ(reload(), timers);
    EXPECT_TRUE(Factory().GetAllUnit().empty());
    EXPECT_TRUE(Get<BusSystem>().GetBuses().empty());
    EXPECT_FALSE(HireWarden().AssignedCell());
    Factory().GetAllWardens().front()->LifetimeIsOver();
    ASSERT_TRUE(RunUntil([&] { return Factory().GetAllUnit().size() > 3; }));
    EXPECT_EQ(AngryCount(), 0) << "an angry prisoner came back from the pool";
    EXPECT_TRUE(RunUntil([&] { return AngryCount() > 0; }, 120));
}

} // namespace
} // namespace sh
