/*
 * Plays the windows that hand out rewards in the running game and checks the money, flags and
 * buttons that follow. The fixture's constructor prepares level, save and balance, and the Begin
 * methods then launch the game and note the money that Earned counts from. Each Begin kills the
 * game before it and starts on the same store and clock, so a second one in a test shows what had
 * been saved. The tests of RewardedAdTest run once for each way an ad can end.
 */
#include <set>

#include "core/balance/BalanceConfig.h"
#include "core/loading/LoadingSystem.h"
#include "core/state/BonusSystem.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "progression/offers/OfferSystem.h"
#include "progression/offers/RewardOfferUISystem.h"
#include "progression/rewards/RewardCase.h"
#include "progression/rewards/RewardFactory.h"
#include "progression/skins/SkinSystem.h"
#include "progression/swat/SWATMissionsSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "services/boosts/Boost.h"
#include "services/boosts/BoostSystem.h"
#include "support/GameTest.h"
#include "ui/hud/RewardAnimalOffer.h"
#include "ui/levelup/LevelUpRewardWindow.h"
#include "ui/rewards/DailyRewardsWindow.h"
#include "ui/rewards/ReturnToGameWindow.h"
#include "ui/rewards/RewardAnimalWindow.h"
#include "ui/rewards/RewardOfferWindow.h"
#include "ui/rewards/RewardWindow.h"
#include "ui/skins/SkinsWindow.h"
#include "ui/upgrades/UpgradePointWindow.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/clients/AIUnit.h"
#include "world/offers/RewardPoint.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

constexpr int DAILY_MONEY = 100;
// What the two hours of BeginAfterTwoHoursAway bring under the constructor's offline values, so
// these have to change together.
constexpr int OFFLINE_MONEY = 120;
constexpr int CARD_MONEY = 30;
constexpr int MACHINE_MONEY = 25;
// Far from MACHINE_MONEY, so that a test can tell which of the two was paid.
constexpr int MACHINE_AD_MONEY = 400;

/// A game that has just loaded, and so offers the first daily reward.
class RewardWindowsTest : public GameTest, public Object {
protected:
    // The edits are only recorded here and run at each launch. A test's own edits come later in
    // the list and so win over these.
    RewardWindowsTest() {
        Set("SkipTutorial=true");
        UseLevel("test_levels/bare");
        HoldTasks();
        StoreFlags({GameFlag::TutorialSaveStep10, GameFlag::Room2Opened});
        EditBalance([](BalanceConfig& balance) {
            balance.OfflineValue = 2;
            balance.MinOfflineValue = 100;
            balance.DailyRewards.front().Reward.Type = GameParamType::Soft;
            balance.DailyRewards.front().Reward.Amount = DAILY_MONEY;
            // The pool holds a single card, so whichever slot is tapped pays CARD_MONEY.
            balance.LevelUpRewardConfig = {{},
                                           {{.Type = GameParamType::Soft, .Value = CARD_MONEY, .IconToken = "Soft"}}};
        });
    }

    void Begin() {
        Start();
        Run(1);
        // Noted after loading and a second of play, so Earned leaves out whatever the game held by
        // then.
        _startMoney = Soft();
    }

    void BeginAfterTwoHoursAway() {
        // A game from an earlier round may still exist here, but it takes no further step and is
        // killed without a last save, so it cannot overwrite this time.
        Store().Set("LastPlayedTime", _platform.Clock.Now.AddHours(-2).ToString());
        Begin();
    }

    void BeginWithNoWindow() {
        Begin();
        // Gets rid of the daily reward that greets a new game. Closing it this way pays nothing,
        // so tests can still expect Earned to be 0.
        Get<WindowsSystem>().CloseAllWindows();
        Run(1);
    }

    template <class T>
    void BeginWith(const Arguments& arguments = {}) {
        BeginWithNoWindow();
        Get<WindowsSystem>().OpenWindow<T>(arguments);
        Run(1);
    }

    void BeginWithPoints(std::string_view children) {
        // The new template is the bare level plus the given children. The doubled braces are fmt's
        // escape for single ones.
        PutAsset("test_levels/points",
                 fmt::format(R"({{"template": "test_levels/bare", "children": [{}]}})", children));
        UseLevel("test_levels/points");
        BeginWithNoWindow();
    }

    /// Stays until a pop-up shows its late button too.
    void StandOn(std::string_view path) {
        PlacePlayer(Root().FindDescendant(path)->Position());
        Run(Balance().RewardCaseConfig.NoThanksTime + 1);
    }

    void BeginAtTheVipSpot() {
        EditBalance([](BalanceConfig& balance) { balance.ElitePrisoners.SpawnInterval = 1; });
        BeginWithPoints(R"({"name": "Carpet", "template": "templates/points/vip_spot", "position": [3, 0, 0]})");
        // Set in the running game, since the stored save does not hold this flag.
        Get<GameFlags>().Set(GameFlag::TutorialSaveStep5);
        StepOntoTheVipSpot();
    }

    void StepOntoTheVipSpot() {
        // The player leaves first, so that each call is a new arrival, even if the last one ended
        // on the spot.
        StandOn("PlayerStart");
        StandOn("Carpet");
    }

    int VipsTaken() {
        return CountIf(Root().GetComponentsInChildren<AIUnit>(), [](const AIUnit* unit) { return unit->IsWasVip(); });
    }

    void BeginAtAFullCashMachine() {
        EditBalance([](BalanceConfig& balance) {
            SetPrice(balance, PointType::RewardPoint, 1);
            balance.RewardPointConfig = {{1, MACHINE_AD_MONEY}};
            for (BasePointConfig& point : balance.Points)
                if (point.Type == PointType::RewardPoint)
                    point.Levels = {
                        {1, {{GameParamType::RewardTime, 0.05f}, {GameParamType::RewardCount, MACHINE_MONEY}}}};
        });
        BeginWithPoints(
            R"({"name": "Till", "template": "templates/points/reward", "with": {"id": 1}, "position": [3, 0, 0]})");
        // Completes the purchase directly, without a walk or a payment by the player. The money
        // may have changed by the time this method ends, so callers measure from then on and not
        // with Earned.
        Find<RewardPoint>().CompleteBuy(false);
        Run(3);
        StandOn("Till/RewardPad");
    }

    int Earned() { return Soft() - _startMoney; }

private:
    int _startMoney = 0;
};

TEST_F(RewardWindowsTest, TheDailyRewardIsPaidOnceADayEvenIfTheGameIsKilledAtOnce) {
    Begin();
    TapButton("DailyRewardsWindow/Receive");
    EXPECT_EQ(Earned(), DAILY_MONEY);
    const int money = Soft();

    // Nothing quits the game in between, so the payment and the day of the claim must have reached
    // the store by the time the tap's wait was over.
    Begin();
    EXPECT_EQ(Soft(), money);
    EXPECT_TRUE(Find<DailyRewardsWindow>().IsClosed());

    // The old game is not stepped through this day; the next launch simply finds a later clock.
    _platform.Clock.Advance(DateTime::SECONDS_PER_DAY);
    Begin();
    EXPECT_TRUE(Find<DailyRewardsWindow>().IsOpened());
    EXPECT_EQ(Param(GameParamType::DailyRewardCurrentDay), 2);
}

TEST_F(RewardWindowsTest, OfflineIncomeIsPaidOnceAndComesBeforeTheDailyReward) {
    BeginAfterTwoHoursAway();
    TapButton("ReturnToGameWindow/Collect");
    Run(1);
    EXPECT_EQ(Earned(), OFFLINE_MONEY);
    EXPECT_TRUE(Find<DailyRewardsWindow>().IsOpened());

    const int money = Soft();
    // A plain Begin leaves the stored time alone. If the game had not renewed it, the same two
    // hours would be paid again.
    Begin();
    EXPECT_TRUE(Find<ReturnToGameWindow>().IsClosed());
    EXPECT_EQ(Soft(), money);
}

TEST_F(RewardWindowsTest, NeitherAPauseNorTheNextLevelPaysTheSameAbsenceAgain) {
    BeginAfterTwoHoursAway();
    TapButton("ReturnToGameWindow/Collect");
    Run(1);
    TapButton("DailyRewardsWindow/Receive");
    const int money = Soft();

    Get<Application>().SetPaused(true);
    // Two hours pass while paused, as long as the absence already paid for.
    _platform.Clock.Advance(2 * 60 * 60);
    Get<Application>().SetPaused(false);
    // Loads a level inside the same game, so this covers what it keeps in memory, where a restart
    // would cover the store.
    Get<LoadingSystem>().StartLoader(LoaderState::LevelLoading);
    FinishLoading();
    Run(2);
    EXPECT_TRUE(Find<ReturnToGameWindow>().IsClosed());
    EXPECT_EQ(Soft(), money);
}

TEST_F(RewardWindowsTest, OfflineIncomeIsAlsoPaidWhenTheGameClosesItsWindow) {
    // Neither call presses a button, yet the income must arrive. Each round writes a new absence,
    // so the second is owed its own 120.
    for (const auto close : {&WindowsSystem::ClearWindows, &WindowsSystem::CloseAllWindows}) {
        BeginAfterTwoHoursAway();
        (Get<WindowsSystem>().*close)();
        Run(1);
        EXPECT_EQ(Earned(), OFFLINE_MONEY);
    }
}

TEST_F(RewardWindowsTest, TheFirstVipIsFreeAndALaterOneCanBeSentAway) {
    BeginAtTheVipSpot();
    // StandOn has waited past NoThanksTime, so a button to decline would be showing by now if the
    // first VIP had one.
    EXPECT_FALSE(FindButton("RewardWindow/Get") || FindButton("RewardWindow/Close"));
    // No ad is watched after this tap, and the VIP still counts: the first is free even through
    // the ad button.
    TapButton("RewardWindow/Ad");
    EXPECT_EQ(VipsTaken(), 1);

    StepOntoTheVipSpot();
    // Here Get turns the offer down, so the count stays at 1. At the cash machine the same button
    // takes the money.
    TapButton("RewardWindow/Get");
    Run(1);
    EXPECT_TRUE(Find<RewardWindow>().IsClosed());
    EXPECT_EQ(VipsTaken(), 1);
}

TEST_F(RewardWindowsTest, AFullCashMachinePaysWhatItHoldsWithoutAnAd) {
    BeginAtAFullCashMachine();
    const int before = Soft();
    TapButton("RewardWindow/Get");
    Run(2);
    EXPECT_EQ(Soft() - before, MACHINE_MONEY);
}

TEST_F(RewardWindowsTest, ClaimingFreeAndForAnAdAtOncePaysOneOfThem) {
    BeginAfterTwoHoursAway();
    for (const auto& [free, ad] :
         {std::pair{"Collect", "ReturnToGameWindow/Ad"}, {"Receive", "DailyRewardsWindow/Ad"}}) {
        // Found before the free claim, because the button may no longer be pressable after it. The
        // two taps then follow each other within a few frames.
        const Vec2 adButton = FindButton(ad).value();
        Tap(FindButton(free).value());
        Tap(adButton);
        Run(0.5f);
        WatchAd();
        Run(1);
    }
    // Both ads do play, since WatchAd throws without a close button, but they add nothing: 120 +
    // 100 = 220, where the doubled rewards would make 440.
    EXPECT_EQ(Earned(), OFFLINE_MONEY + DAILY_MONEY);
}

TEST_F(RewardWindowsTest, OnlyOneLevelUpCardIsFreeAndTheLastClosesTheWindow) {
    BeginWith<LevelUpRewardWindow>();
    EXPECT_FALSE(FindButton("LevelUpRewardWindow/Close"));
    const Vec2 second = FindButton("Card2").value();
    Tap(FindButton("Card1").value());
    Tap(second);
    // The second tap opened an ad, which is closed early here. That leaves the free card's 30 and
    // the other two cards still to be had.
    Run(0.5f);
    CloseAd();
    Run(1);
    EXPECT_EQ(Earned(), CARD_MONEY);
    EXPECT_FALSE(Get<GameFlags>().Has(GameFlag::LevelUpRewardWindowOpen));

    for (const char* card : {"Card2", "Card3"}) {
        TapButton(card);
        WatchAd();
        Run(1.5f);
    }
    // One free card and two for ads make 3 * 30 = 90. The window stays open until the last is
    // taken.
    EXPECT_EQ(Earned(), 3 * CARD_MONEY);
    EXPECT_TRUE(Find<LevelUpRewardWindow>().IsClosed());
}

TEST_F(RewardWindowsTest, ARanksFixedCardsArePlacedAtOnceAndStayStill) {
    EditBalance([](BalanceConfig& balance) {
        LevelUpRewardConfig& config = balance.LevelUpRewardConfig;
        // Copies the card that the constructor's edit put into the pool, so this edit depends on
        // running after it.
        config.ConcreteRewardsData = {{.Level = 0, .Data = {config.Data.front(), config.Data.front()}}};
    });
    BeginWithNoWindow();
    // Opened without BeginWith, which would run a second first: the next two checks are about the
    // moment of opening.
    Get<WindowsSystem>().OpenWindow<LevelUpRewardWindow>();
    const auto card = [&](int slot) -> Node& { return *Root().FindDescendant(fmt::format("Cards/Card{}", slot)); };
    EXPECT_EQ(card(1).LocalScale(), Vec3(1));
    // Two fixed cards leave the third slot unused.
    EXPECT_FALSE(card(3).ActiveSelf());
    Run(2);
    EXPECT_EQ(RectTransform::Of(card(2)).AnchoredPosition(), Vec2(200, 0));
    EXPECT_EQ(RectTransform::Of(*card(1).FindDescendant("Body")).AnchoredPosition(), Vec2(0)) << "not floating";
}

TEST_F(RewardWindowsTest, ALevelUpWithoutCardsClosesItself) {
    EditBalance([](BalanceConfig& balance) { balance.LevelUpRewardConfig = {}; });
    BeginWith<LevelUpRewardWindow>();
    EXPECT_TRUE(Find<LevelUpRewardWindow>().IsClosed());
    EXPECT_FALSE(Get<GameFlags>().Has(GameFlag::LevelUpRewardWindowOpen));
}

TEST_F(RewardWindowsTest, AWorkerOfferOpenedFromTheHudIsForTheRoomOfItsRow) {
    // This first opening names Room4. The claim further down has to report the room of the offer's
    // own row, not one left from here.
    BeginWith<RewardOfferWindow>({RewardType::Default, false, PartTarget::Room4});
    const RewardOfferConfig& offer = *Get<OfferSystem>().TryGetConfig(RewardType::Worker);
    std::vector<PartTarget> rooms;
    Get<OfferSystem>().OnStartOffer.Clear(); // the bare level has no place for a worker
    Get<OfferSystem>().OnStartOffer.Add(this, [&](RewardType, PartTarget room) { rooms.push_back(room); });

    Find<RewardOfferWindow>().Open({&offer, false});
    Run(1);
    // An offer closed without a claim stays available behind the Offers button, which leads back
    // to the same window.
    TapButton("RewardOfferWindow/Close");
    Run(1);
    TapButton("Offers");
    Run(1);
    TapButton("RewardOfferWindow/Ad");
    WatchAd();
    Run(1);
    // Comparing the whole list also shows that the offer started exactly once.
    EXPECT_EQ(rooms, std::vector{offer.RoomType});
    EXPECT_FALSE(FindButton("Offers"));
    EXPECT_FALSE(Get<PlayerInputSystem>().IsBlocked());
}

TEST_F(RewardWindowsTest, CardsAreDrawnWithoutRepeatsFromTheRoomsThatAreOpen) {
    using enum GameParamType;
    Begin();
    // Changes the running game's balance directly. Unlike EditBalance, this would be lost at the
    // next launch.
    auto& pool = Balance().LevelUpRewardConfig.Data;
    for (const GameParamType type : {SecurityCount, SecuritySpeed, SecurityCapacity, DogSecurityCount})
        pool.push_back({.Type = type, .Chance = 50});
    // Gives the money card the same chance as the four added ones. With even odds, a card that can
    // be drawn is all but certain to turn up in 30 hands of three.
    pool.front().Chance = 50;
    const auto helper = Root().GetContainer().Make<LevelUpRewardHelper>();

    std::set<GameParamType> seen;
    for (int draw = 0; draw < 30; ++draw) {
        std::set<GameParamType> hand;
        for (const LevelUpRewardItemData* card : helper->ChooseCards(5, 3))
            hand.insert(card->Type);
        // The set drops duplicates, so a size of 3 means three different cards.
        EXPECT_EQ(hand.size(), 3u);
        seen.merge(hand);
    }
    // DogSecurityCount is in the pool with the same chance, but must not come up with the rooms
    // that the fixture's save has open.
    EXPECT_EQ(seen, (std::set{Soft, SecurityCount, SecuritySpeed, SecurityCapacity}));
}

TEST_F(RewardWindowsTest, ASwatRewardIsCollectedOnceTheMissionIsComplete) {
    EditBalance([](BalanceConfig& balance) {
        balance.SwatMissionSettings = {.MissionInterval = 2, .MissionTime = 60, .Reward = {{1, 500, 500}}};
    });
    // Replaces the constructor's save, so its two flags no longer hold in this test.
    StoreFlags({GameFlag::VisitorsUnlocked});
    BeginWithNoWindow();
    auto& missions = Get<SWATMissionsSystem>();
    ASSERT_TRUE(RunUntil([&] { return missions.CurrentMission() != nullptr; }));
    // Reports the arrival directly instead of waiting for the car to drive up.
    missions.CarArrived();
    TapButton("GameWindow/Swat");
    Run(1);
    EXPECT_FALSE(FindButton("SwatWindow/Collect"));

    missions.MissionComplete();
    TapButton("SwatWindow/Collect");
    Run(1);
    EXPECT_EQ(Earned(), 500);
    EXPECT_FALSE(FindButton("GameWindow/Swat"));
}

TEST_F(RewardWindowsTest, ASkinIsPaidOnceAndTryingOneOnDoesNotChooseIt) {
    EditBalance([](BalanceConfig& balance) { balance.SkinsConfig.Data.at(2).Price = 300; });
    BeginWith<SkinsWindow>();
    TapButton("Skin2");
    TapButton("SkinsWindow/Buy");
    // The button can be pressed without enough money, but then it neither charges nor hands over
    // the skin.
    EXPECT_EQ(Earned(), 0);
    EXPECT_FALSE(Get<SkinSystem>().IsBought(Balance().SkinsConfig.Data.at(2)));
    Get<GameSystem>().AddCurrency(GameParamType::Soft, 1000);
    TapButton("SkinsWindow/Buy");
    // 1000 added less the price of 300.
    EXPECT_EQ(Earned(), 700);
    EXPECT_FALSE(FindButton("SkinsWindow/Buy"));

    TapButton("Skin0");
    TapButton("SkinsWindow/Equip");
    // Skin 3 is tapped but neither bought nor equipped, so closing the window must leave skin 0
    // selected.
    TapButton("Skin3");
    TapButton("SkinsWindow/Close");
    EXPECT_EQ(Get<SkinSystem>().SelectedSkinId(), 0);
}

// The parameter of the ad tests. Only Watched pays; the checks expect nothing from any other
// value, so a new outcome would count as unpaid.
enum class AdOutcome { Watched, ClosedEarly, NotReady };

class RewardedAdTest : public RewardWindowsTest, public testing::WithParamInterface<AdOutcome> {
protected:
    // Set in the constructor because Launch hands the options to the game when it builds it.
    RewardedAdTest() { _options.AdsAvailable = GetParam() != AdOutcome::NotReady; }

    /// `received` must grow by `reward` for a watched ad. Otherwise it stays, and the button can be tried again.
    void ExpectAdPays(std::string_view button, int reward, const std::function<int()>& received) {
        ExpectOneTryPays(button, reward, received);
        EXPECT_TRUE(GetParam() == AdOutcome::Watched || FindButton(button));
    }

    // Compares the value before and after, so it need not start at zero. Used alone where the
    // button is not expected to come back after a failed try, such as a pop-up's.
    void ExpectOneTryPays(std::string_view button, int reward, const std::function<int()>& received) {
        const int before = received();
        TapButton(button);
        // With no ad ready, nothing opens over the game, so there is nothing to watch or close.
        if (GetParam() == AdOutcome::Watched)
            WatchAd();
        else if (GetParam() == AdOutcome::ClosedEarly)
            CloseAd();
        Run(2);
        EXPECT_EQ(received() - before, GetParam() == AdOutcome::Watched ? reward : 0);
    }

    void ExpectAdPaysMoney(std::string_view button, int amount) {
        ExpectAdPays(button, amount, [this] { return Soft(); });
    }
};

TEST_P(RewardedAdTest, DoublesTheDailyReward) {
    Begin();
    // The ad pays 200 in all, in place of the free 100 and not on top of it.
    ExpectAdPaysMoney("DailyRewardsWindow/Ad", 2 * DAILY_MONEY);
}

TEST_P(RewardedAdTest, DoublesTheOfflineIncome) {
    BeginAfterTwoHoursAway();
    ExpectAdPaysMoney("ReturnToGameWindow/Ad", 2 * OFFLINE_MONEY);
}

TEST_P(RewardedAdTest, BuysASecondCard) {
    BeginWith<LevelUpRewardWindow>();
    // Uses up the free card, so that the next one asks for an ad. Its money is in before the
    // measuring starts.
    TapButton("Card1");
    Run(1);
    ExpectAdPaysMoney("Card2", CARD_MONEY);
}

TEST_P(RewardedAdTest, BuysAnUpgrade) {
    BeginWith<UpgradePoliceWindow>({0});
    ExpectAdPays("PlayerSpeed/Ad", 1,
                 [this] { return Get<UpgradePlayerSystem>().GetLevel(GameParamType::PlayerSpeed); });
    // The upgrade was paid for with the ad, so the money must not have moved.
    EXPECT_EQ(Earned(), 0);
}

TEST_P(RewardedAdTest, BuysABusUpgrade) {
    BeginWith<UpgradePointWindow>();
    ExpectAdPays("BusCapacity/Ad", 1, [this] {
        return Get<UpgradePointSystem>().GetLevel(PointType::BusPoint, 1, GameParamType::BusCapacity);
    });
    EXPECT_EQ(Earned(), 0);
}

TEST_P(RewardedAdTest, BuysASkin) {
    // A price of one ad, so that a single watched one completes the purchase.
    EditBalance([](BalanceConfig& balance) { balance.SkinsConfig.Data.at(1).AdsPrice = 1; });
    BeginWith<SkinsWindow>();
    TapButton("Skin1");
    // Buying also selects the skin, so the selected id goes from 0 to 1 and serves as the growth
    // of 1. Another skin would need another number.
    ExpectAdPays("SkinsWindow/Ad", 1, [this] { return Get<SkinSystem>().SelectedSkinId(); });
}

TEST_P(RewardedAdTest, GrantsAnOffer) {
    BeginWith<RewardOfferWindow>({RewardType::Vehicle});
    int granted = 0;
    Get<OfferSystem>().OnStartRepeatableOffer.Add(this, [&] { ++granted; });
    ExpectAdPays("RewardOfferWindow/Ad", 1, [&] { return granted; });
}

TEST_P(RewardedAdTest, OpensAMoneyCase) {
    EditBalance([](BalanceConfig& balance) { balance.RewardCaseConfig.Reward = {{1, 200}}; });
    // Stored so that the case asks for an ad, as FreeVIPPrisoner does for the VIP below.
    StoreFlags({GameFlag::FreeRewardedCase});
    BeginWithNoWindow();
    auto& player = Get<PlayerView>();
    // The case appears where the player stands, so no walk is needed to reach it.
    ASSERT_TRUE(Get<RewardFactory>().SpawnCase(player, player.Position(), player.Position(), false));
    Run(2);
    ExpectOneTryPays("RewardWindow/Ad", 200, [this] { return Soft(); });
}

TEST_P(RewardedAdTest, TakesAVip) {
    // Without this flag the first VIP would be free, and there would be no ad to watch or close.
    StoreFlags({GameFlag::FreeVIPPrisoner});
    BeginAtTheVipSpot();
    ExpectOneTryPays("RewardWindow/Ad", 1, [this] { return VipsTaken(); });
}

TEST_P(RewardedAdTest, MultipliesAFullCashMachine) {
    BeginAtAFullCashMachine();
    // A watched ad pays 400 in place of the 25 in the machine, not 425.
    ExpectOneTryPays("RewardWindow/Ad", MACHINE_AD_MONEY, [this] { return Soft(); });
}

TEST_P(RewardedAdTest, KeepsTheRewardAnimal) {
    EditBalance([](BalanceConfig& balance) {
        balance.RewardAnimalConfig.FirstDelay = 3;
        balance.RewardAnimalConfig.IncomePercentIncrease = 20;
    });
    StoreFlags({GameFlag::TutorialSaveStep9});
    BeginWithPoints(R"({"template": "templates/building/room_zone"})");
    ASSERT_TRUE(RunUntil([this] { return Find<RewardAnimalWindow>().IsOpened(); }));
    ExpectOneTryPays("RewardAnimalWindow/Ad", 20,
                     [this] { return RoundToInt(100 * Get<BonusSystem>().GetBonusValue(GameParamType::BoostIncome)); });
    // The animal stays exactly when the ad was watched; the other two outcomes end its offer.
    EXPECT_EQ(Find<RewardAnimalOffer>().IsRunning(), GetParam() == AdOutcome::Watched);
}

TEST_P(RewardedAdTest, StartsABoostFromItsSideOffer) {
    BeginWithNoWindow();
    const Boost& boost =
        Get<BoostSystem>().AddBoost({.Placement = AdPlacement::BoostIncome, .Duration = 60, .FirstDelay = 0});
    Run(1);
    TapButton("Offers");
    Run(1);
    ExpectOneTryPays("RewardWindow/Ad", 1, [&] { return boost.Counter(); });
    // Holds for all three outcomes: unlike the worker's, this offer keeps its button even after it
    // was granted.
    EXPECT_TRUE(FindButton("Offers"));
}

// The values come from the enum itself, so a new outcome is run without a change here, and each
// test is named after its outcome.
INSTANTIATE_TEST_SUITE_P(, RewardedAdTest, testing::ValuesIn(EnumValues<AdOutcome>()),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

} // namespace

} // namespace sh
