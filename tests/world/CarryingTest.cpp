// The player, the items that he carries, and the points that give and take them.
#include "core/widgets/MaxText.h"
#include "engine/assets/Templates.h"
#include "engine/physics/Collider.h"
#include "services/boosts/BoostSystem.h"
#include "world/YardTest.h"
#include "world/doors/SlidingDoorAnimator.h"
#include "world/items/CollectableItem.h"
#include "world/items/Transaction.h"
#include "world/player/PlayerInputSystem.h"
#include "world/points/PointStorageView.h"

namespace sh {
namespace {

using enum GameParamType;

// Every test begins in a running yard. The helpers go straight to the items factory, so an item
// can be handed over without a visit to a pad.
class CarryingTest : public YardTest {
protected:
    // The extra two seconds let Cuffs/Stock fill up to STOCK, which several tests count on.
    void SetUp() override {
        Start();
        Run(2);
    }

    CollectableItemsFactory& Items() { return Get<CollectableItemsFactory>(); }
    PlayerView& Player() { return Get<PlayerView>(); }
    // None as the type counts the items of all types, just as it does in Carried.
    int CountIn(std::string_view path) { return Items().GetItemCountFromStorage(At<PointStorageView>(path), None); }

    // The item jumps from the tray to the player and needs time to land, so callers run the game
    // on before they look at the stack.
    void Give(GameParamType type) {
        Items().MoveItem(ItemBehaviorType::MoveJump, Items().SpawnItem(At<PointStorageView>("Till/Tray"), type),
                         Player(), false);
    }

    // The factory's Sort puts the items in stack order first, so the heights read from the bottom
    // up. They are relative to the parent and do not depend on where he stands.
    std::vector<float> StackHeights() {
        ItemList stack = Items().GetParentItems(Player());
        CollectableItemsFactory::Sort(stack);
        std::vector<float> heights;
        for (const Ref<CollectableItem>& item : stack)
            heights.push_back(item->GetNode().LocalPosition().y);
        return heights;
    }
};

// Pointwise also compares the lengths, so a missing or an extra item fails as well as a wrong
// height.
auto AreNear(std::vector<float> values) {
    return testing::Pointwise(testing::FloatNear(1e-4f), values);
}

TEST_F(CarryingTest, ASlightPushWalksAtFullSpeedAndBlockedControlIsNotStanding) {
    // The thumb moves only 20 units to the right, yet he must cover the distance of his full
    // speed.
    Press({270, 760});
    Drag({290, 760});
    const Vec3 start = Player().Position();
    Run(0.5f);
    EXPECT_NEAR(Player().Position().x - start.x, Player().MoveSpeed() * 0.5f, 0.05f);

    // The event is raised in every frame in which he stands, not once per stop: none in five
    // frames of walking, none in five of blocked control, and five in the five after it. The thumb
    // is never lifted, so a blocked drag does not resume either.
    int stops = 0;
    Player().OnPlayerStop.Add(&Player(), [&] { ++stops; });
    Step(5);
    Get<PlayerInputSystem>().InputOff();
    Step(5);
    EXPECT_EQ(stops, 0);
    Get<PlayerInputSystem>().InputOn();
    Step(5);
    EXPECT_EQ(stops, 5);
}

// The boost doubles the speed for one second. Half a second in it is running, and at one and a
// half the speed must be back to exactly what it was.
TEST_F(CarryingTest, ASpeedBoostLastsAsLongAsItRuns) {
    const float usual = Player().MoveSpeed();
    BoostConfig config;
    config.Placement = AdPlacement::BoostSpeedUp;
    config.ParamType = PlayerSpeed;
    config.K = 2;
    config.Duration = 1;
    Get<BoostSystem>().AddBoost(config);
    Get<BoostSystem>().RunAdBoost(AdPlacement::BoostSpeedUp);
    Run(0.5f);
    EXPECT_EQ(Player().MoveSpeed(), usual * 2);
    Run(1);
    EXPECT_EQ(Player().MoveSpeed(), usual);
}

// The generator holds back twice: it gives nothing while he is still being steered, and it makes
// nothing while he stands at a stocked counter. So 4 of the 6 items go and 2 stay, until he walks
// off to the bin and the stock fills up again.
TEST_F(CarryingTest, ThePlayerFillsUpAtAGeneratorAndEmptiesAtTheBin) {
    EXPECT_EQ(CountIn("Cuffs/Stock"), STOCK);
    ASSERT_TRUE(WalkTo(At("Cuffs/Pad").Position()));
    EXPECT_EQ(Carried(), 0) << "nothing is handed out while the stick is held";
    Run(2);
    EXPECT_EQ(Carried(Res1), CARRY_LIMIT);
    EXPECT_EQ(CountIn("Cuffs/Stock"), STOCK - CARRY_LIMIT) << "nothing is made while he stands at a stocked counter";
    EXPECT_EQ(Player().GetAnimatorFloat(AnimationFloat::Hand), 1);

    ASSERT_TRUE(WalkTo(At("Bin/Pad").Position()));
    Run(1);
    EXPECT_EQ(Carried(), 0);
    EXPECT_EQ(Player().GetAnimatorFloat(AnimationFloat::Hand), 0);
    EXPECT_EQ(CountIn("Cuffs/Stock"), STOCK);
}

TEST_F(CarryingTest, TheStackIgnoresFlyingBillsAndClosesItsGaps) {
    PlacePlayer({1, 0, -1});
    Give(Res1);
    // The bill is sent off between the first item and the next ones, where it would leave a gap if
    // it counted as part of the stack.
    CollectableItem& bill = *Items().SpawnItems(Player(), GameParamType::Soft, 1, ItemBehaviorType::None).front();
    bill.OnCollected(bill);
    Give(Res2);
    Give(Res2);
    Run(1);
    // The Res1 item at the bottom is 0.045 high and a Res2 item 0.05, which puts the third at
    // 0.095. With the bottom one taken away the others move down at once, without a frame in
    // between.
    EXPECT_THAT(StackHeights(), AreNear({0, 0.045f, 0.095f}));

    Items().MoveItemsFromPlayerToPoint(At<PointStorageView>("Till/Tray"), Res1, 1, true, false);
    EXPECT_THAT(StackHeights(), AreNear({0, 0.05f}));
}

// Two items along x and two along z make a layer of four, so item 4 is the first of the second
// layer. Mind the names: PositionStep is the spacing along x and PositionStepX the one along z.
// FuturePosition is an item's slot, whether or not it has arrived.
TEST_F(CarryingTest, PilesGrowAlongXThenZThenUp) {
    const ItemList stock = Items().GetParentItems(At<PointStorageView>("Cuffs/Stock"));
    const ItemConfig& config = stock[0]->GetItemConfig();
    EXPECT_EQ(stock[0]->FuturePosition(), Vec3(0));
    EXPECT_EQ(stock[1]->FuturePosition(), Vec3(-config.PositionStep, 0, 0));
    EXPECT_EQ(stock[2]->FuturePosition(), Vec3(0, 0, -config.PositionStepX));
    EXPECT_EQ(stock[4]->FuturePosition(), Vec3(0, stock[4]->YScale(), 0));
}

TEST_F(CarryingTest, ACentredGridFillsRowByRowAndThenPilesAtItsOrigin) {
    const Json json = Json::Parse(
        R"({"PointStorageView": {"storageType": "Center", "inputStorageRows": 3, "inputStorageColumns": 3}})");
    PointStorageView& grid = *Get<Templates>().Build(json, Root()).GetComponent<PointStorageView>();
    // The slots are given in multiples of PositionStep. The grid holds nine, so the tenth item
    // finds them taken and goes to the origin, where the fifth already lies.
    const Vec2 slots[] = {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, 0}, {0, -1}, {-3, 1}, {-3, 0}, {-3, -1}, {0, 0}};
    for (const Vec2 slot : slots) {
        CollectableItem& item = Items().SpawnItem(Player(), Res1);
        Items().MoveItem(ItemBehaviorType::LocalMove, item, grid, false);
        EXPECT_EQ(item.FuturePosition(), Unflat(slot * item.GetItemConfig().PositionStep));
    }
}

// Only a drop arms the pick-up trigger, landing on the floor whatever the height it fell from; handing an item on
// leaves the trigger as it was. The player stands aside, since his collector disarms what it touches.
TEST_F(CarryingTest, OnlyADropArmsThePickUpTrigger) {
    PointStorageView& tray = At<PointStorageView>("Till/Tray");
    const auto armed = [](const CollectableItem& item) { return item.GetNode().GetComponent<Collider>()->IsEnabled(); };
    PlacePlayer({-8, 0, -8});
    // Passing a position makes this a drop from above the tray. The second item gets none and goes
    // straight into the tray's pile.
    CollectableItem& dropped = Items().SpawnItem(tray, Res1, tray.Position() + UP);
    CollectableItem& kept = Items().SpawnItem(tray, Res1);
    Run(1);
    EXPECT_TRUE(armed(dropped));
    EXPECT_NEAR(dropped.Position().y, 0.02f, 1e-4f);
    EXPECT_FALSE(armed(kept));

    PointStorageView& stock = At<PointStorageView>("Cuffs/Stock");
    Items().MoveItem(ItemBehaviorType::MoveJump, dropped, stock, false);
    Items().MoveItem(ItemBehaviorType::LocalMove, kept, stock, false);
    Run(1);
    EXPECT_TRUE(armed(dropped));
    EXPECT_FALSE(armed(kept));
}

// The transaction is limited to two items. One has arrived after 0.7 seconds, and after 2.7 there
// are still only two, although his hands would take four.
TEST_F(CarryingTest, ATimedTransferMovesOneItemPerWaitAndAChainStopsAtFullHands) {
    PointStorageView& stock = At<PointStorageView>("Cuffs/Stock");
    Items().CreateTransaction(stock, Player(), Res1, ItemBehaviorType::MoveJump, 2).Start();
    Run(0.7f);
    EXPECT_EQ(Carried(), 1);
    Run(2);
    EXPECT_EQ(Carried(), 2);

    // The whole stock is offered, but with two items in hand there is room for only two more. The
    // rest must stay behind.
    Items().MoveItemsToPlayer(Items().GetParentItems(stock), Player(), false);
    Run(1);
    EXPECT_EQ(Carried(), CARRY_LIMIT);
}

TEST_F(CarryingTest, TheMaxLabelShowsWhileHisHandsAreFull) {
    const Node& label = Get<MaxText>().GetNode();
    // Every item gets a second to land before the label is read. It must stay hidden for 1 to 3
    // items and appear with the fourth.
    for (int count = 1; count <= CARRY_LIMIT; ++count) {
        Give(Res1);
        Run(1);
        EXPECT_EQ(label.ActiveSelf(), count == CARRY_LIMIT);
    }
    // Three items are left after this one, so the label has to go.
    Items().MoveItemsFromTo(Player(), At<PointStorageView>("Till/Tray"), Res1, 1, true);
    Run(1);
    EXPECT_FALSE(label.ActiveSelf());

    // Emptied hands leave the label free for the other reason: a limit of no prisoners is always reached.
    Give(Res1);
    Run(1);
    Player().RemoveItems();
    Player().ChangeParamValue(CriminalCapacity, 0);
    Step();
    EXPECT_TRUE(label.ActiveSelf());
}

// Both bills lie at his feet. The one with the enabled collider is touched and sweeps up what is
// near, but the one that AutoDestroy is fading must not be counted: he gets 1 and not 2, and the
// tray ends up empty.
TEST_F(CarryingTest, AFadingBillIsNotSweptUpAndThenGoes) {
    const ItemList bills =
        Items().SpawnItems(At<PointStorageView>("Till/Tray"), GameParamType::Soft, 2, ItemBehaviorType::None);
    for (const Ref<CollectableItem>& bill : bills)
        bill->SetPosition(Player().Position());
    Items().AutoDestroy(*bills[0]);
    bills[1]->EnableCollider(true);
    Run(1.5f);
    EXPECT_EQ(Soft(), 1);
    EXPECT_EQ(CountIn("Till/Tray"), 0);
}

// Nothing in the game starts the steady walk, and it has no speed of its own: an item already at its target stops on
// the next tick, once, while one elsewhere waits; a removed item is ticked no more, and a recycled one stands still.
TEST_F(CarryingTest, AStepByStepMoverStopsOnceAtItsTarget) {
    PointStorageView& tray = At<PointStorageView>("Till/Tray");
    const ItemList items = Items().SpawnItems(tray, GameParamType::Soft, 3, ItemBehaviorType::None);
    int stops = 0;
    for (const Ref<CollectableItem>& item : items)
        item->OnStop.Add(&tray, [&](CollectableItem&) { ++stops; });
    // An offset of 0.005 already counts as being at the target. The order is given twice to show
    // that a repeated MoveTo does not bring a second stop.
    items[0]->MoveTo(items[0]->Position() + Vec3(0.005f, 0, 0));
    items[0]->MoveTo(items[0]->Position() + Vec3(0.005f, 0, 0));
    items[1]->MoveTo(items[1]->Position() + Vec3(1, 0, 0));
    // This one would stop on the next tick too, but it is removed before that, so the expected
    // count stays at 1.
    items[2]->MoveTo(items[2]->Position());
    Items().RemoveItem(*items[2]);
    Step();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(items[0]->IsMoving());
    EXPECT_TRUE(items[1]->IsMoving());
    Step(3);
    EXPECT_EQ(stops, 1);

    // The new item must not inherit a walk from the one removed above. It gets a counter of its
    // own and has to stop once like any fresh item.
    CollectableItem& recycled = Items().SpawnItem(tray, GameParamType::Soft);
    EXPECT_FALSE(recycled.IsMoving());
    int recycledStops = 0;
    recycled.OnStop.Add(&tray, [&](CollectableItem&) { ++recycledStops; });
    recycled.MoveTo(recycled.Position());
    Step();
    EXPECT_EQ(recycledStops, 1);
}

// The sweep reaches one unit: the loose bill at 0.9 comes along and the one at 1.1 stays. The
// piled bill is only 0.5 away but belongs to the tray's pile, so he gets 2.
TEST_F(CarryingTest, ATouchedBillSweepsUpLooseBillsNearbyButNoPile) {
    PointStorageView& tray = At<PointStorageView>("Till/Tray");
    const Vec3 place = Player().Position();
    CollectableItem& piled = Items().SpawnItem(tray, GameParamType::Soft);
    piled.SetPosition(place + RIGHT * 0.5f);
    const ItemList loose = Items().SpawnItems(tray, GameParamType::Soft, 3, ItemBehaviorType::None);
    loose[0]->SetPosition(place);
    loose[1]->SetPosition(place + RIGHT * 0.9f);
    loose[2]->SetPosition(place + RIGHT * 1.1f);
    loose[0]->EnableCollider(true);
    Run(1);
    EXPECT_EQ(Soft(), 2);
    EXPECT_THAT(Items().GetParentItems(tray), testing::ElementsAre(&piled, loose[2].Get()));
}

TEST_F(CarryingTest, TheBeltTurnsEachItemIntoOneProductHoweverOftenItsPadIsStepped) {
    StandOn("Cuffs/Pad", 2);
    // Each stay of 0.2 seconds hands over one of his four items, so three visits put three on the
    // belt and leave him with one. The three products then fill his hands up to the limit.
    for (int visit = 0; visit < 3; ++visit) {
        StandOn("Belt/InputPad", 0.2f);
        StandOn("PlayerStart", 0.1f);
    }
    Run(12);
    EXPECT_EQ(CountIn("Belt/Input"), 0);
    EXPECT_EQ(CountIn("Belt/Output"), 3);
    StandOn("Belt/OutputPad", 1);
    EXPECT_EQ(Carried(Res1), CARRY_LIMIT - 3);
    EXPECT_EQ(Carried(Res2), 3);
}

// Each clip moves its own child from 0 to 1 along x, so the positions tell which clip was played
// and which was not.
TEST_F(CarryingTest, ADoorWithoutSlidingLeavesPlaysItsClips) {
    Node& door = Get<Templates>().Build(Json::Parse(R"({"position": [7, 0, 7], "BoxCollider": {"isTrigger": true},
      "DoorView": {"doorType": "Room", "animationOpen": "Open", "animationClose": "Close"}, "children": [
        {"name": "Open", "ClipAnimation": {"clips": {"Swing": {"length": 0.5, "tracks": {".x": {"0": 0, "0.5": 1}}}}}},
        {"name": "Close", "ClipAnimation": {"clips": {"Swing": {"length": 0.5, "tracks": {".x": {"0": 0, "0.5": 1}}}}}}]})"),
                                        Root());
    PlacePlayer(door.Position());
    Run(1);
    EXPECT_EQ(door.FindChild("Open")->LocalPosition().x, 1);
    EXPECT_EQ(door.FindChild("Close")->LocalPosition().x, 0);
    StandOn("PlayerStart", 1);
    EXPECT_EQ(door.FindChild("Close")->LocalPosition().x, 1);
}

// When the player leaves, the door is shut within the half second of StepAside. When the unit
// leaves, it is still open after half a second and shut after one and a half.
TEST_F(CarryingTest, ADoorStaysOpenForAUnitAndShutsAfterItsCooldown) {
    const SlidingDoorAnimator& door = At<SlidingDoorAnimator>("Door");
    StandOn("Door", 0.5f);
    EXPECT_EQ(door.OpenShare(), 1);
    StepAside();
    EXPECT_EQ(door.OpenShare(), 0);

    // The unit is nothing but a collider on layer 9, which is enough to hold the door open after
    // the player has gone.
    Node& unit = Get<Templates>().Build(Json::Parse(R"({"layer": 9, "CapsuleCollider": {"radius": 0.1}})"), Root());
    unit.SetPosition(At("Door").Position());
    StandOn("Door", 0.5f);
    StepAside();
    EXPECT_EQ(door.OpenShare(), 1);
    unit.SetPosition({7, 0, 7});
    Run(0.5f);
    EXPECT_EQ(door.OpenShare(), 1);
    Run(1);
    EXPECT_EQ(door.OpenShare(), 0);
}

} // namespace
} // namespace sh
