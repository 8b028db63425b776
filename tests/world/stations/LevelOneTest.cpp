/*
 * Plays the first level and a small walk-in level to check that they can be worked through. One
 * fixture buys every pad that is on show until none is left, then restarts to see the purchases
 * restored. Another stores one room as bought, prices everything else out of reach and lets a bot
 * work until that room's register holds money. The last watches prisoners fill two benches before
 * and after an activation point is bought.
 */
#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/params/GameParam.h"
#include "core/state/GameSystem.h"
#include "engine/base/Lists.h"
#include "playtest/Session.h"
#include "playtest/bot/Bot.h"
#include "units/StationTest.h"
#include "units/staff/StaffUnit.h"
#include "world/points/BuyablePoint.h"
#include "world/points/InteractiveView.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatsPoint.h"

namespace sh {
namespace {

class LevelOneTest : public GameTest {
protected:
    void SetUp() override {
        Set("SkipTutorial=true");
        // Or the rooms' tutorials would hide some pads meanwhile.
        StoreFlags({GameFlag::Room3TutorialFinished, GameFlag::DogRoomTutorialFinished});
        Start();
    }

    // Inactive points are included, since a pad that nothing has revealed yet must be counted too.
    std::vector<Ref<BuyablePoint>> Unbought() {
        return Filter(Root().GetComponentsInChildren<BuyablePoint>(Inactive::Include),
                      [](const Ref<BuyablePoint>& point) { return !point->IsBought(); });
    }

    // A running buy pad is one that the player could use now. The result is null when no unbought
    // point has one, which ends the buying loop.
    Ref<BuyablePoint> NextOnShow() {
        return FirstOf(Unbought(), [](const Ref<BuyablePoint>& point) { return point->BuyPad()->IsRunning(); });
    }
};

TEST_F(LevelOneTest, EveryPadHasAPriceAndIsRevealedByAnother) {
    EXPECT_GE(Unbought().size(), 44u);
    // Every purchase may reveal further pads, so the search starts afresh each time. The
    // assertions end the test at a pad without a price or a refused purchase, which would
    // otherwise come up again without end.
    while (const Ref<BuyablePoint> point = NextOnShow()) {
        ASSERT_GT(point->PriceLeft(), 0) << point->GetNode().Path();
        ASSERT_TRUE(point->Buy(GameParamType::Soft, point->Prices.at(0).Target));
    }
    // Whatever is still unbought when nothing is on show has no purchase leading to it, and each
    // such pad is reported by its path.
    for (const auto& point : Unbought())
        ADD_FAILURE() << "nothing reveals " << point->GetNode().Path();

    Run(4);
    Restart();
    EXPECT_TRUE(Unbought().empty());
}

// So that the bot neither hires nor opens another room.
constexpr int FORTUNE = 1000000;

void PutStaffOutOfReach(BalanceConfig& balance) {
    for (UpgradeParamConfig& staff : balance.UpgradePoliceParamConfig)
        for (ParamValueConfig& level : staff.ParamValueConfigs)
            level.Price = FORTUNE;
}

/// Most pads have a price of their own in the level, so this waits until it has loaded.
void PutPadsOutOfReach(PointsFactory& points) {
    // Changes the price lines of the loaded points themselves, so it has no effect on points
    // created afterwards.
    for (const Ref<BasePointView>& point : points.GetPoints())
        for (PointPrice& line : point->Prices)
            line.Target = FORTUNE;
}

// Pads are stored as already bought, and Register is the id of the till where the money must
// appear.
struct HandWork {
    std::string Room;
    std::vector<int> Pads;
    int Register;

    // PrintToStringParamName builds the test's name from this output, so Room has to be unique and
    // made of letters, digits or underscores.
    friend std::ostream& operator<<(std::ostream& out, const HandWork& work) { return out << work.Room; }
};

class WorkByHandTest : public StationTest, public testing::WithParamInterface<HandWork> {};

INSTANTIATE_TEST_SUITE_P(Level1, WorkByHandTest,
                         testing::Values(HandWork{"Prison", {1, 2, 6, 10}, 0}, HandWork{"Garage", {20}, 1},
                                         HandWork{"Court", {30}, 2}, HandWork{"Visitors", {40}, 6},
                                         HandWork{"Dogs", {60, 61, 62}, 4}),
                         testing::PrintToStringParamName());

TEST_P(WorkByHandTest, IsPaidAtTheRoomsRegister) {
    StoreStation(GetParam().Pads);
    Session session(_platform, {.FramesPerSecond = 30});
    // The order matters: the station is stored before the session exists, the staff prices change
    // before the level is loaded, and the pads follow once the game is in play and its points are
    // there.
    PutStaffOutOfReach(session.Get<GameBalanceConfigs>().DefaultBalance());
    GameSystem& game = session.Get<GameSystem>();
    ASSERT_TRUE(session.WaitUntil(30, [&] { return game.State() == GameState::Play; }));
    PutPadsOutOfReach(session.Get<PointsFactory>());
    game.AddPrisonersCount(GameParamType::DogSpawnCountZone0, 2); // restored pens let no dogs in
    const Ref<CashRegisterPoint> till = session.Get<PointsFactory>().GetCashierPointById(GetParam().Register);

    Bot bot(session);
    ASSERT_TRUE(bot.PlayUntil(300, [&] { return till->CurrentSoftCount() > 0; })) << bot.LastErrand();
    // With no cashier and no hired worker about, the money in the till can only come from the
    // bot's own work.
    EXPECT_FALSE(till->HasCashier());
    for (const Ref<StaffUnit>& worker : session.GetEngine().Root().GetComponentsInChildren<StaffUnit>())
        EXPECT_EQ(worker->GetUnitType(), UnitType::AIDogWalker) << "only he comes unhired";

    // Money in the till is not yet the player's. He is steered onto the money pad, and his own
    // amount must rise from there.
    const int before = game.Soft()->IntValue();
    Thumb thumb(session);
    ASSERT_TRUE(session.WaitUntil(10, [&] { return thumb.SteerTo(Flat(till->MoneyPad()->Position())); }));
    EXPECT_GT(game.Soft()->IntValue(), before);
}

class WalkInTest : public GameTest {
protected:
    void SetUp() override {
        Set("SkipTutorial=true");
        UseLevel("test_levels/walk_ins");
        Start();
    }

    PrisonerSeatsPoint& Bench(std::string_view name) {
        return *Root().FindDescendant(name)->GetComponent<PrisonerSeatsPoint>();
    }
};

TEST_F(WalkInTest, OnTheFirstLevelOnlyTheSecondZoneWaitsForItsActivationPoint) {
    // The first bench gets its prisoners without any purchase, while the second must stay empty
    // until the activation point is bought.
    Run(21);
    EXPECT_EQ(Bench("Bench1").GetBusySeatsCount(), 2);
    EXPECT_EQ(Bench("Bench2").GetBusySeatsCount(), 0);

    Bench("Activation").CompleteBuy(true);
    Run(90);
    const auto prisoners = Get<UnitFactory>().GetAllUnit();
    EXPECT_EQ(Bench("Bench1").GetFreeSeatsCount() + Bench("Bench2").GetFreeSeatsCount(), 0);
    // As many units as taken seats, with no seat free, means that nobody was sent without a place
    // to sit.
    EXPECT_EQ(Count(prisoners), Bench("Bench1").GetBusySeatsCount() + Bench("Bench2").GetBusySeatsCount());
    for (const Ref<AIUnit>& prisoner : prisoners)
        EXPECT_EQ(prisoner->State(), UnitState::Waiting);
}

} // namespace
} // namespace sh
