/*
 * Opens level 1 with chosen pads bought, hires staff through upgrades and lets the game run until
 * a condition holds or the time is up. Payments counted per register are the usual proof that a
 * room still works after a full queue, empty generators or a prisoner taken by the player. Other
 * cases place the player or drive judges, dogs and factories directly, to see who is served and in
 * which order. The last suite plays 1800 seconds with pads 1 to 72 bought, looks for motionless
 * units once a second and compares the payments near the end.
 */
#include "engine/assets/Templates.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "units/StationTest.h"
#include "units/StuckWatch.h"
#include "units/customers/AIAssistant.h"
#include "units/customers/AICustomer.h"
#include "units/customers/AIFactory.h"
#include "units/customers/AIUnitSpawner.h"
#include "units/dogs/AIDogSecurity.h"
#include "units/dogs/AIDogWalker.h"
#include "units/dogs/DogFactory.h"
#include "units/dogs/DogRoomControlSystem.h"
#include "units/staff/AIPolicemanAssistant.h"
#include "world/cells/BasePrisonCell.h"
#include "world/court/JudgePoint.h"
#include "world/dogs/DogTrainingPoint.h"
#include "world/items/BaseGeneratorView.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/PointStorageView.h"
#include "world/registers/AIUnitStayPoint.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatView.h"
#include "world/visitors/VisitorPoint.h"

namespace sh {
namespace {

using Param = GameParamType;

class RoomsTest : public StationTest {
protected:
    /// Takes whatever the generators hold, frame after frame.
    void KeepGeneratorsEmpty(float seconds) {
        PointStorageView& bin = Root().CreateChild("Bin").AddComponent<PointStorageView>();
        // The list is taken once, so a generator that is added later is not emptied.
        const auto generators = Get<PointsFactory>().GetPointsTypeOf<BaseGeneratorView>(PointType::BaseGenerator);
        // The condition serves as a hook for each check. It returns false, so the run lasts the
        // full time and its result says nothing.
        RunUntil(
            [&] {
                // One generator may hold several items, so each is drained until it refuses to
                // give another.
                for (const Ref<BaseGeneratorView>& generator : generators)
                    while (generator->TryTakeItem(bin)) {
                    }
                return false;
            },
            seconds);
    }

    /// Fills the register's queue with nobody, or empties it again.
    void BlockQueue(int placeId, bool blocked) {
        // Unblocking marks all places free, whoever may stand there, so it belongs at a moment
        // when nobody has queued yet.
        for (const Ref<AIUnitStayPoint>& place :
             Get<PointsFactory>().GetCashierPointById(placeId)->PrisonerStayPoints())
            place->SetIsFree(!blocked);
    }
};

// One row of the table below: the pads to buy, the two upgrades that hire the room's worker and
// its cashier, and the place id whose payments are counted.
struct Room {
    std::vector<int> Pads;
    Param Worker, Cashier;
    int Register;
};

class StaffedRoomTest : public RoomsTest, public testing::WithParamInterface<Room> {
protected:
    // The upgrades go through a service of the running game, so the station has to be open first.
    void SetUp() override {
        Open(GetParam().Pads);
        Upgrade({GetParam().Worker, GetParam().Cashier});
    }

    // The count is read once, when the lambda is made, and three more payments must follow within
    // 300 seconds. With 2 payments already made, the fifth one ends the wait.
    bool KeepsEarning() {
        return RunUntil(
            [this, before = Payments(GetParam().Register)] { return Payments(GetParam().Register) >= before + 3; },
            300);
    }
};

// Each test is named after the room's worker. GoogleTest needs unique names within a suite, so two
// rows must not share a Worker.
INSTANTIATE_TEST_SUITE_P(Level1, StaffedRoomTest,
                         testing::Values(Room{{20}, Param::ClerkCount, Param::CashierRoom2, 1},
                                         Room{{30, 31}, Param::AssistantCount, Param::CashierRoom3, 2},
                                         Room{{40}, Param::PoliceRoom4Count, Param::CashierRoom4, 6},
                                         Room{{60, 61, 62}, Param::DogSecurityCount, Param::DogCashier, 4}),
                         [](const auto& room) { return std::string(NameOf(room.param.Worker)); });

TEST_P(StaffedRoomTest, GoesOnAfterItsQueueWasFull) {
    BlockQueue(GetParam().Register, true);
    Run(90);
    // Proves that the block really held for the 90 seconds. Without it the payments below could
    // come from a queue that was never full.
    ASSERT_EQ(Payments(GetParam().Register), 0);
    BlockQueue(GetParam().Register, false);
    EXPECT_TRUE(KeepsEarning());
}

TEST_P(StaffedRoomTest, GoesOnAfterItsGeneratorsRanOut) {
    // Both workers are already hired, so they spend these 45 seconds with nothing to take.
    // Payments made meanwhile are part of the starting count in KeepsEarning.
    KeepGeneratorsEmpty(45);
    EXPECT_TRUE(KeepsEarning());
}

TEST_F(RoomsTest, AnAssistantWorksOnAfterThePlayerTakesHisMan) {
    Open(COURT);
    Upgrade({Param::AssistantCount, Param::CashierRoom3, Param::SecurityCount});
    AIPolicemanAssistant& assistant = *Factory().GetAllAssistantPoliceman().front();
    ASSERT_TRUE(RunUntil([&] { return assistant.CurrentCriminal(); }));
    // Kept in a variable of its own, because the assistant's current criminal is expected to
    // change below.
    const Ref<AIUnit> claimed = assistant.CurrentCriminal();
    assistant.WaitForEmptyJudge(); // he has a claim, but is not on his way

    // Standing this close makes the prisoner follow the player, which must happen within a second
    // and take him from the assistant.
    PlacePlayer(claimed->Position() - FORWARD * 0.15f);
    ASSERT_TRUE(RunUntil([&] { return claimed->IsFollowing(Get<PlayerView>()); }, 1));
    EXPECT_NE(assistant.CurrentCriminal(), claimed);
    // The player leaves, and the assistant has to bring somebody else. Register 2 is the one that
    // the table of rooms pairs with pads 30 and 31.
    PlacePlayer(OUT_OF_THE_WAY);
    EXPECT_TRUE(RunUntil([&] { return Payments(2) > 0; }, 90));
}

TEST_F(RoomsTest, AnAssistantFetchesFirstForTheJudgeWhoHasWaitedLongest) {
    Open({30, 31, 34, 35, 36, 38});
    // The last judge in the room asks first; by the room's order the first would be served for ever before him.
    JudgePoint& first = Point<JudgePoint>(38);
    JudgePoint& second = Point<JudgePoint>(31);
    // Judge 38 asks a tenth of a second before judge 31, so the waiting times differ. The
    // assistant is hired only after both have asked, and so has a real choice.
    for (JudgePoint* judge : {&first, &second}) {
        judge->SetJudgeResource();
        judge->SetCanSpendResource(true);
        Run(0.1f);
    }
    Upgrade({Param::AssistantCount});
    // Waits for either judge to be chosen, so that a wrong choice fails at the next check and not
    // as a timeout.
    ASSERT_TRUE(RunUntil([&] { return first.Assistant() || second.Assistant(); }, 2));
    EXPECT_TRUE(first.Assistant());
    EXPECT_TRUE(second.IsCanCame()) << "still asking";
}

TEST_F(RoomsTest, ADeskKeepsNothingThatItsPolicemanBrings) {
    Open({40});
    Upgrade({Param::PoliceRoom4Count, Param::CashierRoom4});
    // Three payments show that the policeman has made his deliveries, so empty storages afterwards
    // mean that the items were used up and not that none came.
    ASSERT_TRUE(RunUntil([&] { return Payments(6) >= 3; }, 300));
    const auto& items = Get<CollectableItemsFactory>();
    for (const Ref<VisitorPoint>& desk : Get<PointsFactory>().GetPointsTypeOf<VisitorPoint>(PointType::VisitorPoint))
        for (const Ref<PointStorageView>& storage : desk->GetNode().GetComponentsInChildren<PointStorageView>())
            EXPECT_EQ(items.GetParentItems(*storage).size(), 0u) << desk->GetNode().Path();
}

TEST_F(RoomsTest, ADogThatIsFedTwicePaysOnlyAtTheRegister) {
    Open(DOGS);
    auto& dogs = Get<DogFactory>();
    ASSERT_TRUE(RunUntil([&] { return !dogs.GetAllDogsByState(DogState::Wait).empty(); }));
    AIDog& dog = *dogs.GetAllDogsByState(DogState::Wait).front();
    PlacePlayer(dog.Position() - FORWARD * 0.2f);
    ASSERT_TRUE(RunUntil([&] { return dog.CurrentState() == DogState::Follow; }, 1));
    PlacePlayer({-12, 0, 2});
    // A big dog goes to training point 62 and any other to 63, so the test does not depend on
    // which dog came first.
    dog.MoveToCell(Point<DogTrainingPoint>(dog.GetDogType() == DogType::Big ? 62 : 63));
    ASSERT_TRUE(RunUntil([&] { return dog.CurrentState() == DogState::WaitRes; }));

    PointStorageView& sack = Root().CreateChild("Sack").AddComponent<PointStorageView>();
    // Both items are handed over without a frame in between, so the second arrives before the dog
    // has had time to act on the first.
    for (int i = 0; i < 2; ++i) {
        Get<CollectableItemsFactory>().SpawnItem(sack, dog.CurrentNeedRes());
        dog.PlaceItem(sack, dog.CurrentNeedRes());
    }
    // No cashier is hired yet, so after 15 seconds the dog must still be waiting at the register,
    // however often it was fed.
    Run(15);
    EXPECT_EQ(dog.CurrentState(), DogState::Register);

    // Fetched before the cashier is hired, while he is still free. Place 4 is the dog room's
    // register in the table of rooms.
    const Ref<AIDogWalker> walker = Factory().GetFreeDogWalker(4);
    Upgrade({Param::DogCashier});
    ASSERT_TRUE(RunUntil([&] { return !walker->IsFree(); }));
    Run(0.6f);
    EXPECT_TRUE(Factory().GetFreeDogWalker(4)) << "his successor";
    EXPECT_TRUE(RunUntil([&] { return !Contains(dogs.GetAllDogs(), &dog); }));
    // Once the dog is gone, the list must be back to one walker and not hold the first beside his
    // successor.
    EXPECT_EQ(Factory().GetAllDogWalkers().size(), 1u);
}

TEST_F(RoomsTest, AHandlerFetchesTheDogThatCameFirst) {
    Open(DOGS);
    auto& dogs = Get<DogFactory>();
    // With three dogs waiting before the handler is hired, taking the first is a choice and not
    // the only possibility.
    ASSERT_TRUE(RunUntil([&] { return dogs.GetAllDogsByState(DogState::Wait).size() >= 3; }, 120));
    const Ref<AIDog> first = dogs.GetAllDogsByState(DogState::Wait).front();
    Upgrade({Param::DogSecurityCount});
    const Ref<AIDogSecurity> handler = Factory().GetAllDogSecurities().front();
    ASSERT_TRUE(RunUntil([&] { return !handler->Dogs().empty(); }, 30));
    EXPECT_EQ(handler->Dogs().front(), first);
}

TEST_F(RoomsTest, DogRoomControlNamesTheLastFreeHandler) {
    Open({60});
    Upgrade({Param::DogSecurityCount, Param::DogSecurityCount});
    // Made after both handlers were hired, so it has to know of staff who were there before it.
    const auto control = Root().GetContainer().Make<DogRoomControlSystem>();
    control->Init();
    const Units<AIDogSecurity>& handlers = Factory().GetAllDogSecurities();
    EXPECT_EQ(control->GetFreeAssistant(), handlers[1]);
    handlers[1]->MakeBusy();
    EXPECT_EQ(control->GetFreeAssistant(), handlers[0]);
    // The other handler is busy and this one is still free, so an empty answer can only come from
    // his removal.
    control->OnRemoveAssistant(*handlers[0]);
    EXPECT_FALSE(control->GetFreeAssistant());
}

// A destination that accepts an assistant at any time and counts both callbacks.
// SetIsAssistantFree does nothing, so a visit never closes it to others.
struct Depot : Object, IAssistantPoint {
    int Coming = 0, Came = 0;

    bool CanAssistantComeOver() const override { return true; }
    void OnAssistantComing(AIAssistant&) override { ++Coming; }
    Vec3 GetPosition() const override { return {6, 0, -1.5f}; }
    void OnAssistantCame(AIAssistant&) override { ++Came; }
    bool IsAssistantFree() const override { return true; }
    void SetIsAssistantFree(bool) override {}
};

TEST_F(RoomsTest, GenericCustomersAndCollectorsWorkOnceBound) {
    Open({});
    Container& services = Root().GetContainer();
    // The pools and the factory are all bound before ConstructAll, which builds them together.
    services.Bind<AICustomer::Pool>("prefabs/AICustomer", 1, "AICustomers");
    services.Bind<AIAssistant::Pool>("prefabs/AIAssistant", 1, "AIAssistants");
    AIFactory& factory = services.Bind<AIFactory>();
    services.ConstructAll();
    // The comma first ticks the factory by one frame and then gives the condition's result, so the
    // customers and collectors advance with each check.
    const auto runUntil = [&](const std::function<bool()>& condition, float seconds) {
        return RunUntil([&] { return factory.Tick(FRAME), condition(); }, seconds);
    };

    // The gate is at x = 8 and the depot at x = 6 with the same z, which leaves the collector 2
    // units to walk.
    const Json gate = Json::Parse(R"({"position": [8, 0, -1.5], "AIUnitSpawner": {"spawnPoint": "."}})");
    AIUnitSpawner& spawner = *Get<Templates>().Build(gate, Root()).GetComponent<AIUnitSpawner>();
    AIUnitStayPoint& place = *Get<PointsFactory>().GetCashierPointById(0)->GetFirstFreePoint();
    spawner.SpawnCustomer(place);
    AICustomer& customer = *factory.GetAllCustomers().front();
    ASSERT_TRUE(runUntil([&] { return customer.CurrentState() == CustomerState::Idle; }, 30));
    EXPECT_LT(glm::distance(customer.Position(), place.GetPosition()), 0.02f);
    customer.SetState(CustomerState::Shoot);
    // The two waits bracket the length of the state: it must last through 2.9 seconds and end in
    // IdleCase within 0.3 more, so by about 3.2.
    EXPECT_FALSE(runUntil([&] { return customer.CurrentState() != CustomerState::Shoot; }, 2.9f));
    EXPECT_TRUE(runUntil([&] { return customer.CurrentState() == CustomerState::IdleCase; }, 0.3f));
    factory.RemoveCustomer(customer);
    EXPECT_FALSE(customer.CheckActive());

    Depot depot;
    AIAssistant& collector = factory.SpawnAssistant();
    collector.SetPosition(spawner.GetPosition());
    collector.MoveTo(depot, AIAssistantState::MovingToSource);
    EXPECT_FALSE(collector.IsFreeAssistant());
    ASSERT_TRUE(runUntil([&] { return collector.IsFreeAssistant(); }, 5));
    int collected = 0;
    collector.OnCollectEnd.Add(&depot, [&] { ++collected; });
    collector.StartCollect(1);
    // Runs the full 3 seconds instead of stopping at the first callback, so a second one would be
    // counted too.
    runUntil([] { return false; }, 3);
    EXPECT_EQ(std::tuple(depot.Coming, depot.Came, collected), std::tuple(1, 1, 1));
}

// ---- Half an hour with every room staffed

class LongPlayStation : public StationTest, public testing::WithParamInterface<int> {
protected:
    /// Nobody but a cashier, an idle worker or a VIP stays this many seconds in one place and state.
    /// A lone clerk keeps the drivers of five cars waiting for minutes.
    static int Patience() { return GetParam() == 1 ? 600 : 240; }

    // GoogleTest sets the parameter before it builds the fixture, so Patience can already read it
    // here.
    StuckWatch _watch{Patience()};
};

// The parameter is the number of upgrade rounds: 1 buys each police upgrade once, 4 buys it four
// times.
INSTANTIATE_TEST_SUITE_P(LongPlay, LongPlayStation, testing::Values(1, 4),
                         [](const auto& steps) { return steps.param == 1 ? "OneOfEach" : "FullStaff"; });

TEST_P(LongPlayStation, NobodyIsStuckAndEveryRegisterIsPaid) {
    constexpr int SECONDS = 30 * 60, LAST_STRETCH = 5 * 60, EXPANDED_PRISON = 3, EXPANDED_DOGS = 5;
    Open(Everything());
    for (int step = 0; step < GetParam(); ++step) {
        for (const UpgradeParamConfig& table : Balance().UpgradePoliceParamConfig)
            Upgrade({table.Type});
        for (const auto type : {GameParamType::BusCapacity, GameParamType::BusCircle})
            Get<UpgradePointSystem>().UpgradeParam(PointType::BusPoint, 1, type);
    }

    std::map<int, int> paidEarlier;
    for (int second = 0; second < SECONDS; ++second) {
        Run(1);
        // The player stays out of the way and calms nobody, so the test does it every tenth
        // second.
        if (second % 10 == 0)
            for (const Ref<AIUnit>& unit : Factory().GetAngryPrisoners())
                unit->CurrentCell()->CalmPrisoner();
        // A fatal failure inside Look only leaves Look. This macro makes it end the test as well.
        ASSERT_NO_FATAL_FAILURE(_watch.Look(Root(), second));
        // True at second 1500 alone, after that second has been played, so 299 seconds remain in
        // which each checked register must be paid again.
        for (int placeId = 0; second == SECONDS - LAST_STRETCH && placeId <= 6; ++placeId)
            paidEarlier[placeId] = Payments(placeId);
    }
    for (int placeId = 0; placeId <= 6; ++placeId) {
        // A lone officer or handler keeps the first room's cells or pens busy, and has nobody left for an expansion.
        if (GetParam() > 1 || (placeId != EXPANDED_PRISON && placeId != EXPANDED_DOGS)) {
            EXPECT_GT(Payments(placeId), paidEarlier[placeId]) << "register " << placeId;
        }
        // Registers 3 and 5 are recorded even when a single round of upgrades exempts them from
        // the check.
        RecordProperty(fmt::format("register{}", placeId), Payments(placeId));
    }
}

} // namespace
} // namespace sh
