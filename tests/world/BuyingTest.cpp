// Paying on pads, and what the purchases open.
#include "core/level/LevelSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "progression/ranks/RankSystem.h"
#include "progression/swat/SWATMissionData.h"
#include "progression/swat/SWATMissionsSystem.h"
#include "ui/flow/LoadingWindow.h"
#include "ui/flow/NextLevelWindow.h"
#include "ui/levelup/LevelUpRewardWindow.h"
#include "ui/rewards/RewardOfferWindow.h"
#include "ui/rewards/RewardWindow.h"
#include "ui/skins/SkinsWindow.h"
#include "ui/upgrades/UpgradePointWindow.h"
#include "world/YardTest.h"
#include "world/areas/AdsBuyPointInteractive.h"
#include "world/areas/NewAreaPoint.h"
#include "world/garage/SWATPoint.h"
#include "world/offers/RewardPoint.h"
#include "world/player/PlayerInputSystem.h"
#include "world/points/UpgradeMeshPoint.h"

namespace sh {
namespace {

// Hall, GetWindow and the At lookups search again on every call. Start kills a running game and
// builds another, so a reference that a test keeps is good only until the next Start.
class BuyingTest : public YardTest {
protected:
    NewAreaPoint& Hall() { return At<NewAreaPoint>("Hall"); }
    std::string PriceOn(const std::string& point) { return At<Text>(point + "/Pad/Price").GetText(); }

    // The result is dereferenced unchecked, so the window has to exist in the running game.
    template <class Window>
    Window& GetWindow() {
        return *Get<WindowsSystem>().GetWindow<Window>();
    }

    // The money is set after the start, so it replaces whatever a saved game brought back. What
    // was already paid into pads is not reset here.
    void StartWith(int soft) {
        Start();
        SetSoft(soft);
    }

    // He gets the exact price and is left with nothing once the Hall is his. A failed ASSERT_TRUE
    // ends only this helper, and the calling test goes on.
    void BuyTheHall() {
        StartWith(HALL_PRICE);
        StandOn("Hall/Pad", 2);
        StandOn("PlayerStart", 8); // the camera shows the helipad
        ASSERT_TRUE(Hall().IsBought());
    }

    // SetSoft replaces his money instead of adding to it, so paying the whole price leaves him
    // with 0. Stepping aside ends the visit, and a later StandOn counts as a new one.
    void Buy(const std::string& point, int price) {
        SetSoft(price);
        StandOn(point + "/Pad", 1);
        StepAside();
    }
};

// A step is twice SpendMoneyValue percent of the full price, rounded, but never more than what is
// still owed or what he has left. For a price of 125 and a value of 15 that is 37.5, rounded to
// 38: three steps make 114, and the last one takes the remaining 11.
TEST_F(BuyingTest, APriceIsPaidInStepsThatNeverOverpay) {
    struct Case {
        int Price;
        float SpendMoneyValue;
        int Money;
        std::vector<int> Steps;
    };
    // The first price lies below UseSpendMoneyValueAfter, which the yard sets to 20, and is paid
    // in single coins. The last lies just above it: one percent of 21 is 0.21, which rounds to 0,
    // so the step has to be raised to 1 or the payment would stall.
    const Case cases[] = {
        {3, 5, 9, {1, 1, 1}},             // cheap: one at a time
        {125, 15, 200, {38, 38, 38, 11}}, // a share, and then the rest
        {1000, 5, 137, {100, 37}},        // what he has left
        {21, 0.5f, 3, {1, 1, 1}},         // a share that rounds to nothing
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Price);
        EditBalance([=](BalanceConfig& balance) {
            SetPrice(balance, PointType::NewAreaPoint, static_cast<float>(test.Price));
            balance.SpendMoneyValue = test.SpendMoneyValue;
        });
        // Without this the next case would restore the pad as the previous one left it, partly or
        // wholly paid.
        Store().Delete("snapshot");
        StartWith(test.Money);
        PlacePlayer(At("Hall/Pad").Position());
        std::vector<int> steps;
        // The money is sampled before every frame, so each recorded difference is what a single
        // frame took. Frames between two steps change nothing and are left out.
        for (int frame = 0, before = Soft(); frame < 60; ++frame, before = Soft()) {
            Step();
            if (Soft() != before)
                steps.push_back(before - Soft());
        }
        EXPECT_EQ(steps, test.Steps);
    }
}

// The second Start in each half is the kill. First 150 of the 500 are paid, so 350 must still be
// owed afterwards and neither the opened area nor the Till may show yet.
TEST_F(BuyingTest, AHalfPaidPadAndThenABoughtAreaSurviveAKill) {
    StartWith(150);
    ASSERT_TRUE(WalkTo(At("Hall/Pad").Position()));
    Run(5);
    Start();
    EXPECT_EQ(PriceOn("Hall"), "350");
    EXPECT_TRUE(IsShown("Hall/Closed") && IsShown("Hall/AdPad"));
    EXPECT_FALSE(IsShown("Till/Pad"));

    // With 400 in hand the remaining 350 are paid and 50 stay. The counter is read before the
    // kill, because restoring a bought area must neither raise it nor report a second unlock.
    SetSoft(400);
    StandOn("Hall/Pad", 5);
    const float expands = Param(GameParamType::BoughtExpands);
    Start();
    EXPECT_EQ(Soft(), 50);
    EXPECT_TRUE(IsShown("Hall/Opened") && IsShown("Till/Pad"));
    EXPECT_FALSE(IsShown("Hall/Closed") || IsShown("Hall/Pad"));
    EXPECT_EQ(Param(GameParamType::BoughtExpands), expands);
    EXPECT_EQ(AnalyticsOf("unlock").size(), 1u);
}

// 300 were paid and the price falls to 200, so the pad is overpaid by 100 when it is restored. One
// coin in hand must be enough to complete the purchase.
TEST_F(BuyingTest, APadWhosePriceDroppedBelowWhatWasPaidCanStillBeBought) {
    StartWith(300);
    StandOn("Hall/Pad", 5);
    EditBalance([](BalanceConfig& balance) { SetPrice(balance, PointType::NewAreaPoint, 200); });
    Start();
    Buy("Hall", 1);
    EXPECT_TRUE(Hall().IsBought());
}

// The threshold is strict. One step of 50 is exactly a tenth of 500 and leaves the ad pad hidden;
// the single coin that follows brings the sum to 51 and reveals it.
TEST_F(BuyingTest, TheAdPadComesAfterATenthAndBuysOnlyForAWatchedAd) {
    StartWith(HALL_PRICE / 10);
    StandOn("Hall/Pad", 1);
    EXPECT_FALSE(IsShown("Hall/AdPad"));
    SetSoft(1);
    Run(1);
    ASSERT_TRUE(IsShown("Hall/AdPad"));

    // Two stays of 1.8 seconds add up to more than the 2.5 that suffice below, yet no ad opens:
    // the hold starts from zero on each visit.
    for (int visit = 0; visit < 2; ++visit) {
        StandOn("Hall/AdPad", 1.8f);
        StepAside();
    }
    EXPECT_FALSE(FindButton("Ads/Close"));
    // This stay is long enough to bring up the ad, but closing it early must not give the area
    // away.
    StandOn("Hall/AdPad", 2.5f);
    CloseAd();
    EXPECT_FALSE(Hall().IsBought());

    // He has to leave the pad and come back before the hold can run a second time.
    StepAside();
    StandOn("Hall/AdPad", 2.5f);
    WatchAd();
    EXPECT_TRUE(Hall().IsBought());
}

// Nine steps of 50 leave him with 50 and with one last step due. The ad buys the area at that
// moment, so the step must be dropped, and the purchase has to count once and not twice.
TEST_F(BuyingTest, AStepThatWaitsWhileAnAdBuysTheAreaIsNotCharged) {
    StartWith(HALL_PRICE);
    PlacePlayer(At("Hall/Pad").Position());
    ASSERT_TRUE(RunUntil([&] { return Soft() == HALL_PRICE / 10; }));
    const float expands = Param(GameParamType::BoughtExpands);
    Hall().BuyForAds();
    Run(1);
    EXPECT_EQ(Soft(), HALL_PRICE / 10);
    EXPECT_EQ(Param(GameParamType::BoughtExpands), expands + 1);
}

// The level is destroyed in the middle of a payment, with him still on the pad, and the money must
// stand still from then on.
TEST_F(BuyingTest, PayingAndTimersEndWithTheLevel) {
    StartWith(HALL_PRICE);
    StandOn("Hall/Pad", 0.3f);
    const int left = Soft();
    ASSERT_LT(left, HALL_PRICE);
    const Ref<GameProgress> hold =
        Get<GameProgressFactory>().GetProgress(&At<AdsBuyPointInteractive>("Hall/AdPad"), GameParamType::Timer);
    // A null timer would pass the last check of this test without proving anything, so it has to
    // exist before the level goes.
    ASSERT_TRUE(hold);

    Get<LevelSystem>().DestroyLevel();
    Run(1);
    EXPECT_EQ(Soft(), left);
    EXPECT_FALSE(hold && hold->Owner) << "a timer without an owner is never ticked";
}

// He stands on the pad with exactly its price of 10 while the level-up window is open, and nothing
// is taken. Closing the window is enough to start the payment, without stepping off and on again.
TEST_F(BuyingTest, ARankLockOpensWhenTheLevelUpWindowCloses) {
    StartWith(10);
    EXPECT_EQ(At<Text>("Annexe/Lock/Rank").GetText(), "Level 2");
    Get<GameSystem>().AddExp(Get<RankSystem>().GetTargetExp());
    ASSERT_TRUE(RunUntil([&] { return GetWindow<LevelUpRewardWindow>().IsOpened(); }));
    StandOn("Annexe/Pad", 2);
    EXPECT_EQ(Soft(), 10);

    Get<WindowsSystem>().CloseWindow<LevelUpRewardWindow>();
    EXPECT_TRUE(RunUntil([&] { return Has(GameFlag::Room4Unlocked); }));
    EXPECT_EQ(Soft(), 0);
}

// Three seconds on the pad would be time enough for both upgrades, so the single level per visit
// comes from the pad and not from the clock. The prices are 3 and 4, which leaves 93 of the 100.
TEST_F(BuyingTest, AnUpgradePadTakesOneLevelPerVisitAndGoesAtItsLast) {
    StartWith(100);
    std::vector<int> announced;
    UpgradeMeshPoint& statue = At<UpgradeMeshPoint>("Statue");
    statue.OnUpgradedPoint.Add(&statue, [&](PointType, int, int level) { announced.push_back(level); });
    StandOn("Statue", 3);
    EXPECT_EQ(PriceOn("Statue"), "level 2\n 4<sprite name=Soft>");
    StepAside();
    StandOn("Statue", 3);
    EXPECT_THAT(announced, testing::ElementsAre(2, 3));
    EXPECT_EQ(Soft(), 93);
    EXPECT_FALSE(IsShown("Statue"));
}

TEST_F(BuyingTest, PlainPadsSwitchWhatTheySellOnAndRestoreIt) {
    // Both pads bring their own price of 5 through overrideConfig and localConfig. The Desk
    // reveals a child of its own, while the Patio swaps Weeds for Tiles, named by preBuy and body.
    PutAsset("test_levels/shop", R"({"template": "test_levels/bare", "children": [
      {"name": "Desk", "position": [3, 0, 0],
       "BuyPointView": {"globalId": 3, "interactiveView": "Pad", "storageView": "Storage", "overrideConfig": true,
                        "localConfig": {"Prices": [{"Level": 1, "Prices": [{"ParamType": "Soft", "BaseValue": 5}]}]}},
       "children": [{"name": "Pad", "template": "templates/pads/buy"},
                    {"name": "Register", "template": "templates/points/register", "position": [0, 0, 3]}]},
      {"name": "Patio", "position": [-3, 0, 0],
       "NewAreaView": {"globalId": 4, "interactiveView": "Pad", "storageView": "Storage", "body": "Tiles", "preBuy": "Weeds",
                       "overrideConfig": true,
                       "localConfig": {"Prices": [{"Level": 1, "Prices": [{"ParamType": "Soft", "BaseValue": 5}]}]}},
       "children": [{"name": "Pad", "template": "templates/pads/buy"}, {"name": "Tiles"}, {"name": "Weeds"}]}]})");
    UseLevel("test_levels/shop");
    Start();
    EXPECT_EQ(PriceOn("Desk"), "Buy5<sprite name=Soft>");
    EXPECT_FALSE(IsShown("Register") || IsShown("Tiles"));
    Buy("Desk", 5);
    Buy("Patio", 5);
    // The first pass looks at the purchases themselves, the second at what the restart restored
    // from them.
    for (int session = 0; session < 2; ++session) {
        EXPECT_TRUE(IsShown("Register") && IsShown("Tiles"));
        EXPECT_FALSE(IsShown("Desk/Pad") || IsShown("Weeds"));
        Run(3);
        Start();
    }
}

TEST_F(BuyingTest, TheBusStopOpensItsWindowOncePerVisit) {
    PutAsset("test_levels/street", R"({"template": "test_levels/bare", "children": [
      {"name": "BusStop", "template": "templates/points/bus_stop", "position": [3, 0, 0]},
      {"name": "Line", "template": "templates/units/bus_line", "with": {"activationPoint": "BusStop"}}]})");
    UseLevel("test_levels/street");
    // The flag has to be stored before the start, since the stop is already expected to be bought
    // when the level comes up.
    StoreFlags({GameFlag::TutorialSaveStep3});
    Start();
    EXPECT_TRUE(IsShown("Shelter")) << "past the tutorial's first step the stop counts as bought";
    UpgradePointWindow& window = GetWindow<UpgradePointWindow>();
    // After the window is closed he stays on the pad for two more seconds, and it must not open
    // again. Only stepping aside makes the next stay a new visit.
    for (int visit = 0; visit < 2; ++visit) {
        StandOn("UpgradePad", 1.5f);
        EXPECT_TRUE(window.IsOpened());
        window.Close();
        Run(2);
        EXPECT_TRUE(window.IsClosed());
        StepAside();
    }
}

// The Hall comes first because the Till's pad is hidden until then. Buying the Till leaves him
// with 0, so the amounts below are purely what the machine paid.
TEST_F(BuyingTest, TheCashMachinePaysWhatItGatheredAndWhenFullOffersMoreForAnAd) {
    BuyTheHall();
    Buy("Till", 5);
    const RewardPoint& till = At<RewardPoint>("Till");
    ASSERT_TRUE(RunUntil([&] { return till.CurrentReward() == 14; }));
    // The payout arrives in parts: 4 of the 14 after a tenth of a second and the rest within the
    // next second. The sum is exactly 14, so what is gathered meanwhile is not added to it.
    StandOn("Till/RewardPad", 0.1f);
    EXPECT_EQ(Soft(), 4);
    Run(1);
    EXPECT_EQ(Soft(), 14);

    // Eight seconds away let the machine fill up to its limit of 25. The watched ad then pays six
    // times that, so 14 becomes 14 + 150 = 164.
    StandOn("PlayerStart", 8);
    StandOn("Till/RewardPad", 1);
    ASSERT_TRUE(GetWindow<RewardWindow>().IsOpened());
    GetWindow<RewardWindow>().GetAdReward();
    Run(0.5f);
    WatchAd();
    Run(1);
    EXPECT_EQ(Soft(), 14 + TILL_LIMIT * 6);
}

// Without a row for the level the machine is not for sale at all. A row that gives no count fills it to 1.
TEST_F(BuyingTest, ACashMachineIsForSaleOnlyWithARowForTheLevel) {
    // Replaces the whole table of levels for every point of this type. It reaches the game through
    // the next start, so it is called before StartWith or BuyTheHall.
    const auto useLevels = [this](std::vector<PointLevelConfig> levels) {
        EditBalance([=](BalanceConfig& balance) {
            for (BasePointConfig& point : balance.Points)
                if (point.Type == PointType::RewardPoint)
                    point.Levels = levels;
        });
    };
    useLevels({{2, {{GameParamType::RewardTime, 0.2f}, {GameParamType::RewardCount, TILL_LIMIT}}}});
    StartWith(5);
    StandOn("Till/Pad", 2);
    EXPECT_EQ(Soft(), 5);
    EXPECT_FALSE(At<RewardPoint>("Till").IsBought());

    // The row is now for the level being played but names no RewardCount, so the machine is full
    // as soon as it holds 1.
    useLevels({{1, {{GameParamType::RewardTime, 0.2f}}}});
    Store().Delete("snapshot");
    BuyTheHall();
    Buy("Till", 5);
    Run(2);
    EXPECT_EQ(At<RewardPoint>("Till").CurrentReward(), 1);
    EXPECT_TRUE(At<RewardPoint>("Till").IsFull());
}

// A mission that comes and goes before the purchase must not hide the pad, or the point could no
// longer be bought.
TEST_F(BuyingTest, ASwatMissionLeavesAnUnboughtPadAloneAndIsSuppliedOnceItIsBought) {
    BuyTheHall();
    SWATMissionsSystem& missions = Get<SWATMissionsSystem>();
    SWATMissionData missed;
    missions.MissionCreated(missed);
    missions.MissionRemove(missed);
    ASSERT_TRUE(IsShown("Swat/Pad"));

    Buy("Swat", 5);
    Get<GameFlags>().Set(GameFlag::FirstSwatMission);
    Get<GameFlags>().Set(GameFlag::VisitorsUnlocked);
    const SWATPoint& swat = At<SWATPoint>("Swat");
    // No mission is created by hand after the purchase. The two flags are set, and the game has to
    // send one by itself, hence the long limit.
    ASSERT_TRUE(RunUntil([&] { return swat.IsAvailable(); }, 900));
    // Each trip serves the first resource still wanted. The bin comes before the generator because
    // hands full of another kind could take nothing. The bound of 12 keeps a point that accepts
    // nothing from looping forever.
    for (int trip = 0; trip < 12 && swat.IsAvailable(); ++trip) {
        const GameParamType wanted = swat.RequiredResources().front();
        StandOn("Bin/Pad", 0.6f);
        StandOn(wanted == GameParamType::Res1   ? "Cuffs/Pad"
                : wanted == GameParamType::Res2 ? "Radios/Pad"
                                                : "Shields/Pad",
                1.2f);
        StandOn("Swat/Pad", 1.5f);
    }
    // Tells a finished mission from a loop that merely ran out of trips.
    ASSERT_TRUE(missions.CurrentMission()->IsComplete());
    missions.GetReward();
    EXPECT_FALSE(IsShown("Swat/Pad") || IsShown("Swat/Squad"));
}

// The mission is withdrawn half a second after it was created, while the van is still under way.
// The point must then stay unavailable for the whole 15 seconds.
TEST_F(BuyingTest, AVanThatIsCalledBackOnItsWayNeverArrives) {
    BuyTheHall();
    Buy("Swat", 5);
    SWATMissionData mission;
    Get<SWATMissionsSystem>().MissionCreated(mission);
    Run(0.5f);
    Get<SWATMissionsSystem>().MissionRemove(mission);
    EXPECT_FALSE(RunUntil([&] { return At<SWATPoint>("Swat").IsAvailable(); }, 15));
}

// The flag is set in the running game, so the pad has to react to the change and not only look at
// its flag when the level loads.
TEST_F(BuyingTest, AnOfferPadWaitsForItsFlagAndHidesWhileItsOfferRuns) {
    Start();
    EXPECT_FALSE(IsShown("Scooter"));
    Get<GameFlags>().Set(GameFlag::Room2Opened);
    StandOn("Scooter", 1);
    ASSERT_TRUE(GetWindow<RewardOfferWindow>().IsOpened());
    GetWindow<RewardOfferWindow>().OnPress();
    Run(1);
    EXPECT_TRUE(Get<PlayerView>().IsVehicleActive());
    EXPECT_FALSE(IsShown("Scooter/Offer"));
}

TEST_F(BuyingTest, AnOfferPadWithoutItsWindowSaysSoAndOpensNothing) {
    Start();
    Get<GameFlags>().Set(GameFlag::Room2Opened);
    // The window is removed before he steps on the pad, so the pad has to cope with finding none.
    // ElementsAre with one matcher also demands a single error, not one for every frame that he
    // stands there.
    GetWindow<RewardOfferWindow>().GetNode().Destroy();
    StandOn("Scooter", 1);
    EXPECT_THAT(_errors.Take(), testing::ElementsAre(testing::HasSubstr("Scooter")));
}

// He picks up items first, so that the check for empty hands has something to prove.
TEST_F(BuyingTest, TheWardrobeTakesControlOnlyWhenItsWindowOpens) {
    Start();
    StandOn("Cuffs/Pad", 2);
    StandOn("Wardrobe/Pad", 1);
    EXPECT_TRUE(GetWindow<SkinsWindow>().IsOpened());
    EXPECT_TRUE(Get<PlayerInputSystem>().IsBlocked());
    EXPECT_EQ(Carried(), 0);

    // A window that is open already is refused.
    Get<PlayerInputSystem>().InputOn();
    // Control was just given back by hand while the window stayed open. If the refused second
    // opening blocked it again, the last check would see it.
    StepAside();
    StandOn("Wardrobe/Pad", 1);
    EXPECT_FALSE(Get<PlayerInputSystem>().IsBlocked());
}

// The second level is the yard again under id 2. It must be listed in config/prefabs, and
// MaxLevels raised to 2, for the flight to have somewhere to go.
TEST_F(BuyingTest, TheHelicopterOpensWithTheLastAreaAndFliesThePlayerToTheNextLevel) {
    PutAsset("test_levels/yard2", R"({"template": "test_levels/yard", "LevelView": {"id": 2}})");
    PutAsset("config/prefabs", R"(["prefabs", "test_levels/yard", "test_levels/yard2"])");
    EditBalance([](BalanceConfig& balance) { balance.MaxLevels = 2; });
    Start();
    // Six seconds on the helipad do nothing while the Hall is unbought.
    StandOn("Helipad/Pad", 6);
    EXPECT_FALSE(Has(GameFlag::PlayerJumpToCopter));

    BuyTheHall();
    // He boards with items in his hands, which gives the check of the hand animation at the end
    // its meaning.
    StandOn("Cuffs/Pad", 2);
    StandOn("Helipad/Pad", 0);
    ASSERT_TRUE(RunUntil([&] { return Has(GameFlag::PlayerJumpToCopter); }));
    Run(1.9f);
    // The amount is changed just before the level switches and is looked for in the snapshot, so a
    // save from before the take-off would not do.
    SetSoft(7654);
    ASSERT_TRUE(RunUntil([&] { return Get<GameSystem>().Level() == 2; }));
    EXPECT_THAT(*Store().Get("snapshot"), testing::HasSubstr("7654")) << "the last moments are saved";

    const CanvasGroup& veil = *GetWindow<LoadingWindow>().GetNode().GetComponent<CanvasGroup>();
    // The player's height is read only once the loading veil is fully transparent, which proves
    // that the flight is seen and not just simulated behind it.
    ASSERT_TRUE(RunUntil([&] { return veil.Alpha() == 0; }));
    EXPECT_GT(Get<PlayerView>().Position().y, 2) << "the flight is shown";
    ASSERT_TRUE(RunUntil([&] { return GetWindow<NextLevelWindow>().IsOpened(); }, 40));
    EXPECT_EQ(Get<GameSystem>().Level(), 2);
    EXPECT_EQ(Soft(), 0);
    EXPECT_FALSE(Has(GameFlag::PlayerJumpToCopter));
    EXPECT_LT(glm::length(Get<PlayerView>().Position()), 0.01f);
    EXPECT_EQ(Get<PlayerView>().GetAnimatorFloat(AnimationFloat::Hand), 0);
}

// The stored flag alone stands for the kill in mid take-off. The next start has to clear it and
// keep the helicopter in its place, without announcing a next level.
TEST_F(BuyingTest, AKillDuringTakeOffLeavesThePlayerOnTheGroundOfTheSameLevel) {
    StoreFlags({GameFlag::PlayerJumpToCopter});
    Start();
    Run(3);
    EXPECT_FALSE(Has(GameFlag::PlayerJumpToCopter));
    EXPECT_TRUE(IsShown("Helicopter"));
    EXPECT_TRUE(GetWindow<NextLevelWindow>().IsClosed());
}

} // namespace
} // namespace sh
