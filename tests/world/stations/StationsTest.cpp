/*
 * Plays out short scenes on a small test level and checks what its stations do to prisoners,
 * visitors, money, goods and dogs. The fixture edits the balance, starts the game and offers
 * helpers that bring the player to a place, fill his hands or give him a prisoner to lead. The
 * tests then let game time pass with Step, Run or RunUntil and read the outcome from the station,
 * the unit or the player's purse. Stations react to the player's arrival, so the order of
 * spawning, carrying and stepping matters in nearly every scene.
 */
#include "core/balance/BalanceConfig.h"
#include "core/state/GameFlags.h"
#include "engine/assets/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"
#include "support/GameTest.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/cells/BasePrisonCell.h"
#include "world/court/JudgePoint.h"
#include "world/dogs/DogTrainingPoint.h"
#include "world/doors/Path.h"
#include "world/garage/PoliceCarPoint.h"
#include "world/garage/PoliceCarView.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"
#include "world/registers/AIUnitStayPoint.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatsPoint.h"
#include "world/spawners/VIPPrisonerSpawnPoint.h"
#include "world/staff/UpgradePolicePointView.h"
#include "world/visitors/VisitorPoint.h"

namespace sh {
namespace {

// Holds no state of its own: the helpers look everything up in the running game, so they work
// after a Restart too.
class StationsTest : public GameTest {
protected:
    void SetUp() override {
        // The option, the level and the balance are set before Start, so that the game comes up
        // with them already in place.
        Set("SkipTutorial=true");
        UseLevel("test_levels/stations");
        EditBalance([](BalanceConfig& balance) {
            balance.RewardCaseConfig.SpawnChance = -1;
            TaskConfig serve;
            serve.ID = serve.Region = serve.TaskPart = 1;
            serve.TaskType = GameEvents::ServeCriminal;
            // The goal lies far above the one criminal a test serves, so the task stays unfinished
            // and its counter can be read at the end.
            serve.ActionCount = 100;
            balance.Tasks = {serve};
        });
        Start();
        Get<GameFlags>().Set(GameFlag::FirstTask);
    }

    // Reads the first task, which is the ServeCriminal one, since SetUp leaves no other in the
    // balance.
    int Served() { return static_cast<int>(Get<TaskSystem>().Tasks().front()->CurrentCount()); }

    // Goes by way of the origin and gives the game two steps there, so that a player who already
    // stands on the place leaves it and enters it again. Without the detour a second visit to the
    // same pad would not count as an arrival.
    void StepOnto(Vec3 place) {
        PlacePlayer(Vec3(0));
        Step(2);
        PlacePlayer(place);
        Step(2);
    }

    // Puts the items straight into the player's hands, with no pad or storage involved. Repeated
    // calls add up, so two kinds can be carried at once.
    void Carry(GameParamType type, int count) {
        for (int i = 0; i < count; ++i)
            Get<CollectableItemsFactory>().SpawnItem(Get<PlayerView>(), type);
    }

    /// The first two of a level are blue.
    Ref<AIUnit> LeadNewPrisoner() {
        PrisonerSeatsPoint& bench = Find<PrisonerSeatsPoint>();
        // The result of the spawn is not looked at. The new prisoner is taken to be the last unit
        // in the list, so nothing else may be spawned between these two calls.
        Get<UnitFactory>().TrySpawnPrisoner(bench.GetNode(), {&bench});
        const Ref<AIUnit> prisoner = Get<UnitFactory>().GetAllUnit().back();
        // The player becomes the owner before the prisoner starts to walk after his node; the cell
        // test relies on both when it expects a refused prisoner to be still Following.
        prisoner->SetOwner(&Get<PlayerView>(), true);
        prisoner->StartTake(&Get<PlayerView>().GetNode());
        return prisoner;
    }
};

TEST_F(StationsTest, CellTakesItsOwnKindWhileItHasFreeSeats) {
    BasePrisonCell& cell = Find<BasePrisonCell>();
    // With two seats marked busy the cell has room for exactly one more, so two prisoners of the
    // right kind compete for a single seat.
    cell.Seats()[0]->SetBusy();
    cell.Seats()[1]->SetBusy();
    const Ref<AIUnit> first = LeadNewPrisoner();
    const Ref<AIUnit> second = LeadNewPrisoner();

    StepOnto(cell.Position());
    EXPECT_EQ(first->CurrentCell(), &cell);
    EXPECT_EQ(second->State(), UnitState::Following);
    EXPECT_FALSE(cell.HaveEmptyPlace());

    // These two seats were taken without a hand-over.
    cell.Seats()[0]->SetFree(true);
    cell.Seats()[1]->SetFree(true);
    EXPECT_EQ(cell.EmptyPlace(), 2);
    // Room is no longer the obstacle, as two seats are free again. Changing the skin makes the
    // kind the only reason left for the refusal.
    second->SetSkin(UnitSkinType::Prisoner1);
    EXPECT_FALSE(cell.TryPutCriminal(Get<PlayerView>()));
}

TEST_F(StationsTest, RegisterCountsEachCustomerOnceAndPaysForHim) {
    CashRegisterPoint& till = Find<CashRegisterPoint>();
    // He has to pass through the cell first: the player hands him over there, and only then goes
    // to stand at the till.
    const Ref<AIUnit> prisoner = LeadNewPrisoner();
    StepOnto(Find<BasePrisonCell>().Position());
    StepOnto(till.Position());

    ASSERT_TRUE(RunUntil([&] { return prisoner->State() == UnitState::Leaving; }, 90));
    // The scene runs up to 90 seconds, so a register that counted him once per serving period
    // would show more than 1 here.
    EXPECT_EQ(Served(), 1) << "he was at the head of the queue for many serving periods";
    EXPECT_TRUE(till.Prisoners().empty());

    Run(2);
    // Worked out before the player reaches the money pad, because the collection changes both the
    // purse and the bill count. With 3 bills worth 10 each and 50 in the purse, 80 is expected.
    const int expected = Soft() + till.CurrentSoftCount() * static_cast<int>(Balance().SoftValue);
    // Guards the comparison below, which would also hold if the prisoner had paid nothing.
    ASSERT_GT(expected, Soft());
    StepOnto(till.MoneyPad()->Position());
    Run(1);
    EXPECT_EQ(Soft(), expected);
    EXPECT_TRUE(till.CashList().empty());
}

// The late bill leaves the pile with the others, but its money waits for a collection that a payment re-arms.
TEST_F(StationsTest, BillsThatLandDuringACollectionAreCreditedAfterTheNextPayment) {
    CashRegisterPoint& till = Find<CashRegisterPoint>();
    const int bill = static_cast<int>(Balance().SoftValue);
    const int before = Soft();
    // The first bill lies on the pile when the player arrives and starts the collection; the
    // second is spawned after that arrival, so it comes too late to be credited with it.
    till.SpawnBill(till.Position(), false);
    StepOnto(till.MoneyPad()->Position());
    till.SpawnBill(till.Position(), false);
    Run(1);
    EXPECT_EQ(Soft() - before, bill);
    // The count and the list part ways here: no bill is left to see, yet one is still owed to the
    // player.
    EXPECT_EQ(till.CurrentSoftCount(), 1);
    EXPECT_TRUE(till.CashList().empty());

    // The player has not moved from the pad, so the payment alone sets off the second credit,
    // which brings the sum to two bills.
    till.PrisonerStayPoints().front()->SpawnMoney(till.Position()); // nobody stands there, so it brings no bills
    Run(1);
    EXPECT_EQ(Soft() - before, 2 * bill);
}

TEST_F(StationsTest, ABillSentToThePlayerIsNoLongerOnThePile) {
    CashRegisterPoint& till = Find<CashRegisterPoint>();
    till.SpawnBill(till.Position(), false);
    till.SpawnBill(till.Position(), false);
    Run(1);
    // Called for its side effect, which is to take one bill off the pile, so 1 of the 2 remains.
    // The value it returns is of no interest here.
    till.GetRewardDelay();
    EXPECT_EQ(till.CashList().size(), 1u);
}

// The staff take nobody to him until his saved record marks him bought.
TEST_F(StationsTest, JudgeWhoStartsBoughtIsFreeOfChargeAndTakesOnlyWhatHeAskedFor) {
    JudgePoint& judge = Find<JudgePoint>();
    const int before = Soft();
    // An empty purse could not show that the judge was free of charge, as there would be nothing
    // to take from it.
    ASSERT_GT(before, 0);
    StepOnto(judge.Position());
    Run(2);
    // The qualified call is needed because JudgePoint has a data member of the same name that
    // hides the base method. The two differ at this point: the base already reports him bought,
    // while the member turns true only after the restart.
    EXPECT_TRUE(judge.BasePointView::IsBought());
    EXPECT_FALSE(judge.IsBought);
    EXPECT_EQ(Soft(), before);

    // He asks for Res3 and is offered Res5, so the item must be refused and the request must stay
    // open.
    judge.ItemStorage()->SetStorageParamType(GameParamType::Res3);
    judge.SetCanSpendResource(true);
    Carry(GameParamType::Res5, 1);
    EXPECT_FALSE(judge.PlaceItem(Get<PlayerView>(), GameParamType::Res5));
    EXPECT_TRUE(judge.CanSpendResource());

    Run(3); // the autosave
    Restart();
    // Looked up afresh, since the reference taken before the restart belongs to the earlier run of
    // the game.
    EXPECT_TRUE(Find<JudgePoint>().IsBought);
}

// The judge hears an accused for as long as he stays on the entry pad, which reaches over the dock.
TEST_F(StationsTest, AJudgeGivesHisVerdictOnAnAccusedWhoWalkedFromThePadToTheDock) {
    JudgePoint& judge = Find<JudgePoint>();
    const Ref<AIUnit> accused = LeadNewPrisoner();
    accused->SetSkin(UnitSkinType::Convicted);
    StepOnto(judge.EntryPad()->Position());
    // The player waits with empty hands until the judge is ready for an item, and only then is the
    // wanted kind read from the storage and handed over.
    ASSERT_TRUE(RunUntil([&] { return judge.CanSpendResource(); }, 60));
    Carry(judge.ItemStorage()->ParamType(), 1);
    ASSERT_TRUE(judge.PlaceItem(Get<PlayerView>(), judge.ItemStorage()->ParamType()));
    const auto effect = [&](std::string_view name) {
        return judge.GetNode().FindDescendant(name)->GetComponent<ParticleEffect>()->IsPlaying();
    };
    // Either verdict will do, so the test does not depend on which one is given.
    EXPECT_TRUE(RunUntil([&] { return effect("Convicted") || effect("Justified"); }, 60));
}

TEST_F(StationsTest, JudgeTakesTheItemHeAsksForOnlyFromAPlayerWhoStepsOntoThePad) {
    JudgePoint& judge = Find<JudgePoint>();
    // Two of each kind are carried, and the checks count the items without naming the kind that
    // was asked for.
    Carry(GameParamType::Res3, 2);
    Carry(GameParamType::Res5, 2);
    // The player has to be on the pad before the request is made. Four seconds of standing there
    // must then leave all 4 items in his hands.
    StepOnto(judge.ItemPad()->Position());
    judge.SetJudgeResource();
    judge.SetCanSpendResource(true);
    Run(4);
    EXPECT_TRUE(judge.CanSpendResource()) << "he was on the pad before it was asked for";
    EXPECT_EQ(Get<CollectableItemsFactory>().GetResourceCountFromPlayer(), 4);

    // The same pad again, but now as a new arrival with the request open, so exactly one item goes
    // and 3 remain.
    StepOnto(judge.ItemPad()->Position());
    Run(4);
    EXPECT_FALSE(judge.CanSpendResource());
    EXPECT_EQ(Get<CollectableItemsFactory>().GetResourceCountFromPlayer(), 3);
}

TEST_F(StationsTest, DeskServesOneVisitorAtATimeFromItsOnlyStorage) {
    VisitorPoint& desk = Find<VisitorPoint>();
    // Set before the visitors are spawned, as the desk's room counts as open only with this flag.
    Get<GameFlags>().Set(GameFlag::Room4Unlocked);
    const Node& street = Find<CashRegisterPoint>().GetNode();
    Get<UnitFactory>().SpawnVisitor(street);
    Get<UnitFactory>().SpawnVisitor(street);
    // Two visitors were asked for and one came, because the desk has a single place to give.
    ASSERT_EQ(Get<UnitFactory>().GetAllUnit().size(), 1u);

    const Ref<AIUnit> visitor = desk.CurrentUnit();
    // Both conditions are awaited, since the order and the seat need not come in the same step.
    ASSERT_TRUE(RunUntil([&] { return desk.HasOrder() && visitor->State() == UnitState::VisitorSeat; }));
    EXPECT_EQ(desk.CurrentNeedRes(), GameParamType::Res6);

    Carry(GameParamType::Res6, 1);
    StepOnto(desk.Position());
    EXPECT_EQ(visitor->State(), UnitState::Register);
    // Once served, he moves on to the register and the desk has a place to offer again.
    EXPECT_NE(desk.GetFreePoint(), nullptr);
}

TEST_F(StationsTest, CarLeavesWithItsOrderAndOrdersAgainWhenItsDriverHasPaid) {
    PoliceCarPoint& car = Find<PoliceCarPoint>();
    car.GetNeedResources(GameParamType::Res1, 2);
    // One more than the order of 2, so the item left over shows that the car takes no more than it
    // needs.
    Carry(GameParamType::Res1, 3);
    StepOnto(car.Position());
    ASSERT_TRUE(RunUntil([&] { return !car.HasOrder(); }, 5));
    // Gives the goods that are still on their way time to leave the player before they are
    // counted.
    Run(1);
    EXPECT_EQ(Get<CollectableItemsFactory>().GetResourceCountFromPlayer(), 1);

    CashRegisterPoint& till = *Root().FindDescendant("CarsRegister")->GetComponent<CashRegisterPoint>();
    StepOnto(till.Position());
    // The next order appears only after the driver has been served at the till, so this wait
    // covers his walk and his payment as well.
    ASSERT_TRUE(RunUntil([&] { return car.HasOrder(); }, 40));
    EXPECT_GT(till.CurrentSoftCount(), 0);
    EXPECT_EQ(Served(), 1);
}

// It sets out from the first waypoint, where it stands, faces each next one as it gets there, keeps its exhaust
// going when it stops, and is parked at once.
TEST_F(StationsTest, ACarFacesEachNextWaypointAndIsParkedAtOnce) {
    // The car stands on the first waypoint and is turned by 90 degrees, so it faces RIGHT, which
    // is neither of the directions it will drive in. A heading seen later therefore comes from the
    // route.
    Node& car = Get<Templates>().Build(Json::Parse(R"({"position": [0, 0, -6], "rotation": 90,
      "PoliceCarView": {"particle": "Exhaust", "moveDuration": 1}, "children": [{"name": "Exhaust", "active": false}]})"),
                                       Root());
    Node& route = Get<Templates>().Build(Json::Parse(R"({"children": [
      {"position": [0, 0, -6]}, {"position": [0, 0, -8]}, {"position": [-2, 0, -8]}]})"),
                                         Root());
    PoliceCarView& view = *car.GetComponent<PoliceCarView>();
    const Node& exhaust = *car.FindChild("Exhaust");
    view.Init();
    // Init and the path come before Run, which starts the drive along whatever path is set.
    view.SetPath(Path{&route});
    int arrivals = 0;
    view.OnDestinationReached.Add(&view, [&] { ++arrivals; });
    const auto heading = [&] { return car.Rotation() * FORWARD; };

    view.Run();
    Step();
    // The first leg goes from z -6 to z -8, against FORWARD. One step is enough for the turn, so
    // it does not wait for the car to arrive anywhere.
    EXPECT_NEAR(glm::distance(heading(), -FORWARD), 0, 1e-4f);
    EXPECT_TRUE(exhaust.ActiveSelf());
    // A negative x means the car has left the corner at (0, 0, -8) and is on the leg towards x -2.
    ASSERT_TRUE(RunUntil([&] { return car.Position().x < -0.05f; }, 1));
    EXPECT_NEAR(glm::distance(heading(), -RIGHT), 0, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }, 1));
    EXPECT_TRUE(exhaust.ActiveSelf());

    view.Reset();
    // Reset takes effect without a further step: the heading is back at the 90 degrees the car was
    // built with and the exhaust is off.
    EXPECT_NEAR(glm::distance(heading(), RIGHT), 0, 1e-4f);
    EXPECT_FALSE(exhaust.ActiveSelf());
}

TEST_F(StationsTest, UpgradePadOpensItsWindowOncePerStayAndClosesItOnLeaving) {
    Run(1);
    // The daily rewards window comes up by itself after the start and has to be closed before the
    // pad's own window can be tested.
    TapButton("DailyRewardsWindow/Receive");
    Run(2);
    const Vec3 pad = Find<UpgradePolicePointView>().Position();
    UpgradePoliceWindow& window = Find<UpgradePoliceWindow>();
    const auto opens = [&] { return RunUntil([&] { return window.IsOpened(); }, 3); };
    // The visit lasts only the two steps that StepOnto runs, too short for the window, which opens
    // after a longer stay.
    StepOnto(pad);
    PlacePlayer(Vec3(0));
    EXPECT_FALSE(opens());

    StepOnto(pad);
    ASSERT_TRUE(opens());
    Run(1);
    TapButton("UpgradePoliceWindow/Close");
    Run(1);
    // The player has not left the pad since he closed the window, so it must stay shut until he
    // comes back.
    EXPECT_FALSE(opens());

    StepOnto(pad);
    ASSERT_TRUE(opens());
    PlacePlayer(Vec3(0));
    Run(1);
    EXPECT_FALSE(window.IsOpened());
}

TEST_F(StationsTest, FirstVipIsFreeAndTheNextComesAFullIntervalLaterForAnAd) {
    VIPPrisonerSpawnPoint& spot = Find<VIPPrisonerSpawnPoint>();
    Get<GameFlags>().Set(GameFlag::ContinueGame);
    const Ref<AIUnit> first = spot.SpawnForTutorial();
    ASSERT_NE(first, nullptr);
    // The free VIP is given once; asking again while he waits yields null.
    EXPECT_EQ(spot.SpawnForTutorial(), nullptr);
    spot.ShowAd();
    // He follows at once, with no call to WatchAd, unlike the second one below.
    EXPECT_TRUE(first->IsFollowing(Get<PlayerView>()));

    // Stops one second short of the interval, then runs two more, so the spawn is pinned to a
    // window of two seconds round the configured time.
    Run(static_cast<float>(Balance().ElitePrisoners.SpawnInterval) - 1);
    EXPECT_EQ(spot.CurrentUnit(), nullptr);
    Run(2);
    const Ref<AIUnit> second = spot.CurrentUnit();
    ASSERT_NE(second, nullptr);
    spot.ShowAd();
    // Asking for the ad is not enough: the VIP stays on his spot until the ad has been watched.
    EXPECT_EQ(spot.CurrentUnit(), second);
    WatchAd();
    EXPECT_TRUE(second->IsFollowing(Get<PlayerView>()));
}

TEST_F(StationsTest, APenLetsMoreDogsInOnceAndIsFencedWhenItsBuyerHasLeft) {
    const auto caps = [&] {
        return Vec2(Param(GameParamType::DogSpawnCountZone0), Param(GameParamType::DogSpawnCountZone1));
    };
    // Finds the pen anew on each call, because it is used on both sides of the restart.
    const auto isFenced = [&] {
        return Find<DogBigTrainingPoint>().GetNode().FindDescendant("Block")->GetComponent<Collider>()->IsRunning();
    };
    // Buying both pens must raise the caps by 2 and 3. The sum is kept and compared again after
    // the restart, where a bonus applied twice would show.
    const Vec2 expected = caps() + Vec2(2, 3);
    // The buyer stands inside the large pen when it is bought, so the fence has to wait until he
    // is out or it would shut him in.
    StepOnto(Find<DogBigTrainingPoint>().Position());
    Find<DogBigTrainingPoint>().CompleteBuy(true);
    Find<DogSmallTrainingPoint>().CompleteBuy(true);
    Step(3);
    EXPECT_EQ(caps(), expected);
    EXPECT_FALSE(isFenced());
    StepOnto(Vec3(0));
    EXPECT_TRUE(isFenced());

    Run(4);
    Restart();
    EXPECT_EQ(caps(), expected);
    EXPECT_TRUE(isFenced());
}

TEST_F(StationsTest, ABeltTurnsWhatThePlayerBringsIntoProductsOneByOne) {
    const Node& belt = *Root().FindDescendant("Belt");
    auto& items = Get<CollectableItemsFactory>();
    Carry(GameParamType::Res10, 2);
    // The numbers are what remains in the player's hands after each visit: 2 becomes 1, then 0.
    for (const int left : {1, 0}) {
        StepOnto(belt.FindDescendant("InputPad")->Position());
        EXPECT_TRUE(RunUntil([&] { return items.GetItemCountFromPlayer(GameParamType::Res10) == left; }, 1))
            << "one at each visit";
    }
    PlacePlayer(Vec3(0));
    const PointStorageView& output = *belt.FindDescendant("Output")->GetComponent<PointStorageView>();
    const auto made = [&] { return items.GetItemFromParent(output, GameParamType::Res1).size(); };
    ASSERT_TRUE(RunUntil([&] { return made() == 1; }, 3));
    // The half second starts when the first product appears, so a press that ran without a pause
    // would fail here.
    EXPECT_FALSE(RunUntil([&] { return made() == 2; }, 0.5f)) << "the press rests between runs";
    ASSERT_TRUE(RunUntil([&] { return made() == 2; }, 3));
    Run(0.5f); // the last settles on the stack

    StepOnto(belt.FindDescendant("OutputPad")->Position());
    // Unlike the input, which takes one item at each visit, the output hands over both products in
    // a single stay.
    EXPECT_TRUE(RunUntil([&] { return items.GetItemCountFromPlayer(GameParamType::Res1) == 2; }, 3));
}

} // namespace
} // namespace sh
