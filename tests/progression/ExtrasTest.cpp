/*
 * Exercises reward and bonus features end to end through a running game: each test edits the
 * balance, starts from stored flags, acts as the player or calls a system directly, lets game time
 * pass with Run and checks money, units or windows. The fixture removes the other sources of
 * money, so a sum read by Soft() comes from the feature under test. Durations are shortened to a
 * few seconds, and the waits are chosen to fall just before or after them. Persistence is checked
 * by saving, restarting and asking freshly fetched systems again.
 */
#include "core/balance/BalanceConfig.h"
#include "core/level/LevelSystem.h"
#include "core/save/SaveSystem.h"
#include "core/state/BonusSystem.h"
#include "core/state/GameSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "engine/physics/Physics.h"
#include "progression/offers/OfferSystem.h"
#include "progression/offers/RewardOfferUISystem.h"
#include "progression/offers/SuperAssistantsControlSystem.h"
#include "progression/rewards/RewardCase.h"
#include "progression/rewards/RewardFactory.h"
#include "progression/skins/SkinSystem.h"
#include "progression/swat/SWATMissionsSystem.h"
#include "support/GameTest.h"
#include "units/UnitFactory.h"
#include "units/staff/AIPolicemanSecurity.h"
#include "world/player/PlayerView.h"

// Offers, reward cases and animals, SWAT missions and skins.

namespace sh {

namespace {

class ExtrasTest : public GameTest {
protected:
    ExtrasTest() {
        Set("SkipTutorial=true");
        EditBalance([](BalanceConfig& balance) {
            balance.StartSoft = 0;
            // With no starting money and no task rewards, exact sums can be asserted; a task
            // finished by chance would otherwise add to them.
            for (TaskConfig& task : balance.Tasks)
                task.Reward = {};
        });
    }

    // Flags are stored before Start so that the game begins from them. Windows open at the start
    // are closed, and half a second passes before the test acts, which counts when working out
    // later times.
    void StartWith(GameFlag flag) {
        StoreFlags({flag, GameFlag::RateGameCompleted});
        Start();
        Get<WindowsSystem>().CloseAllWindows();
        Run(0.5f);
    }

    void SaveAndRestart() {
        Get<SaveSystem>().Save();
        Restart();
    }

    PlayerView& Player() { return Get<PlayerView>(); }
    // Returns a reference into the live balance, so writing to it changes the running game's
    // offer. The type must have a row, since the search result is dereferenced unchecked.
    RewardOfferConfig& Offer(RewardType type) {
        return *FindIf(Balance().RewardOfferConfigs, [&](const auto& row) { return row.RewardType == type; });
    }

    void StepOnACase() {
        const Vec3 place = Player().Position();
        // The case appears where the player stands, so no walking is needed. A failed ASSERT here
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Get<RewardFactory>().SpawnCase(Player(), place, place, false));
        Run(2);
    }
};

TEST_F(ExtrasTest, PermanentOffersAreGrantedOnceAndKept) {
    StartWith(GameFlag::Room2Opened);
    for (int i = 0; i < 3; ++i) {
        Get<OfferSystem>().ApplyOffer(RewardType::ItemCapacity, PartTarget::ItemCapacity);
        Get<OfferSystem>().ApplyOffer(RewardType::Worker, PartTarget::Room1);
        // Three grants give 1, 2 and 2: the item boost stops at two steps.
        EXPECT_EQ(Player().BoostItem(), std::min(i + 1, 2));
    }
    EXPECT_EQ(Get<UnitFactory>().GetAllSecurityPoliceman().size(), 1u);

    SaveAndRestart();
    EXPECT_EQ(Player().BoostItem(), 2);
    EXPECT_EQ(Player().BoostCriminal(), 0);
    EXPECT_EQ(Get<UnitFactory>().GetAllSecurityPoliceman().size(), 1u);
    // The worker of the first room is taken, which must not close the separate offer for the
    // second room.
    EXPECT_FALSE(Get<OfferSystem>().IsCanOpen(RewardType::Worker, false, PartTarget::Room1));
    EXPECT_TRUE(Get<OfferSystem>().IsCanOpen(RewardType::Worker2, false, PartTarget::Room2));
}

TEST_F(ExtrasTest, ATimedOfferEndsBeforeItCanBeTakenAgain) {
    EditBalance([](BalanceConfig& balance) {
        for (RewardOfferConfig& offer : balance.RewardOfferConfigs) {
            offer.PlayDuration = 2;
            offer.RepeatDuration = 4;
        }
    });
    StartWith(GameFlag::Room2Opened);
    OfferSystem& offers = Get<OfferSystem>();
    offers.ApplyOffer(RewardType::Vehicle, PartTarget::None);
    offers.ApplyOffer(RewardType::Boogeyman, PartTarget::None);
    EXPECT_TRUE(Player().IsVehicleActive());
    EXPECT_EQ(Get<UnitFactory>().GetAllWardens().size(), 1u);

    // Three seconds is past the play time of 2 but short of the repeat time of 4, so the vehicle
    // is gone and applying it again does nothing. At 4.1 seconds it can open, which shows that the
    // repeat time runs from the first grant, not from the end of play at 2.
    Run(3);
    offers.ApplyOffer(RewardType::Vehicle, PartTarget::None);
    EXPECT_FALSE(Player().IsVehicleActive());
    EXPECT_FALSE(offers.IsCanOpen(RewardType::Vehicle, false, PartTarget::None));
    Run(1.1f);
    EXPECT_TRUE(offers.IsCanOpen(RewardType::Vehicle, false, PartTarget::None));
    EXPECT_TRUE(Get<UnitFactory>().GetAllWardens().empty());
}

TEST_F(ExtrasTest, AHudOfferLeavesWithItsLevelAndCountsAfreshWhenReused) {
    StartWith(GameFlag::Room2Opened);
    Offer(RewardType::Vehicle).HoldDuration = 2;
    Offer(RewardType::Worker).HoldDuration = 4;
    RewardOfferUISystem& hud = Get<RewardOfferUISystem>();
    hud.SpawnOffer(Offer(RewardType::Vehicle), false);
    Run(1);
    // Only one of the two hold seconds has passed, so it is the level change that removes the
    // offer.
    Get<LevelSystem>().LoadNextLevel();
    EXPECT_FALSE(hud.IsPlaying(RewardType::Vehicle));

    hud.SpawnOffer(Offer(RewardType::Worker), false);
    // The worker offer is still there at 3.9 seconds and gone at 4.1. Had the second spent by the
    // vehicle offer been carried over, it would have ended at 3.
    Run(3.9f);
    EXPECT_TRUE(hud.IsPlaying(RewardType::Worker));
    Run(0.2f);
    EXPECT_FALSE(hud.TryGetOfferByType(RewardType::Worker));
}

TEST_F(ExtrasTest, TheFirstCaseIsFreeAndTheNextCostsAnAd) {
    StartWith(GameFlag::Room2Opened);
    RewardCaseConfig& config = Balance().RewardCaseConfig;
    config.Cooldown = 5;
    config.BaseRewardAmount = 7;
    config.Reward = {{1, 200}};

    StepOnACase();
    TapButton("RewardWindow/Ad");
    EXPECT_EQ(Soft(), 7);
    EXPECT_FALSE(Get<RewardFactory>().CanSpawnCase(Player()));

    // Outlasts the cooldown of 5, so a second case can be spawned.
    Run(5.5f);
    StepOnACase();
    TapButton("RewardWindow/Ad");
    // The second tap pays nothing until the ad is watched. Then 200 is added to 7, giving 207 and
    // not 214: the ad reward replaces the base amount.
    EXPECT_EQ(Soft(), 7);
    WatchAd();
    Run(1);
    EXPECT_EQ(Soft(), 207);
    EXPECT_TRUE(Get<RewardFactory>().Cases().empty());
}

TEST_F(ExtrasTest, TheCasesPanelInTheWorldHidesAsThePlayerLeavesAndPaysLikeTheWindow) {
    StartWith(GameFlag::Room2Opened);
    Balance().RewardCaseConfig.BaseRewardAmount = 7;
    StepOnACase();
    Get<WindowsSystem>().CloseAllWindows();
    Node& panel = *Get<RewardFactory>().Cases().front()->GetNode().FindDescendant("Choice");
    EXPECT_FALSE(panel.ActiveSelf());

    panel.SetActive(true);
    PlacePlayer(Player().Position() + Vec3(2, 0, 0));
    Run(0.5f);
    EXPECT_FALSE(panel.ActiveSelf());

    // The player still stands two units away, so it is the press that claims the case, not his
    // presence.
    panel.SetActive(true);
    Run(0.1f);
    const Vec3 claim = panel.FindDescendant("Claim")->Position();
    // The press starts one unit above the button and points straight down at it.
    Get<Physics>().PressAt(claim + Vec3(0, 1, 0), Vec3(0, -1, 0));
    Run(0.5f);
    EXPECT_EQ(Soft(), 7);
    EXPECT_TRUE(Get<RewardFactory>().Cases().empty());
}

TEST_F(ExtrasTest, BusyExtraStaffLeaveOnlyWhenTheyGoBackToTheirPool) {
    StartWith(GameFlag::Room2Opened);
    const auto helpers = Root().GetContainer().Make<SuperAssistantsControlSystem>();
    helpers->Init();
    UnitFactory& units = Get<UnitFactory>();
    // Filters the current officers at each call, so later checks see who is left, while the hired
    // list keeps those of the start.
    const auto boosted = [&] {
        return Filter(units.GetAllSecurityPoliceman(), [](const auto& officer) { return officer->IsBoost(); });
    };
    Get<OfferSystem>().OnStartRepeatableOffer(RewardType::SuperAssistants);
    const std::vector<Ref<AIPolicemanSecurity>> hired = boosted();
    ASSERT_GE(hired.size(), 2u);
    ASSERT_TRUE(AllOf(hired, [](const auto& officer) { return officer->IsFree(); }));
    hired.front()->MakeBusy();

    Get<OfferSystem>().OnEndOffer(RewardType::SuperAssistants);
    // The free officers leave as the offer ends, but the busy one stays, even a second later,
    // until he is despawned.
    EXPECT_EQ(boosted(), std::vector{hired.front()});
    Run(1);
    EXPECT_EQ(boosted(), std::vector{hired.front()});
    hired.front()->OnDeSpawn(*hired.front());
    EXPECT_TRUE(boosted().empty());
}

TEST_F(ExtrasTest, TheAnimalsBonusLastsItsLifetime) {
    EditBalance([](BalanceConfig& balance) { balance.RewardAnimalConfig = {.FirstDelay = 1, .Lifetime = 5}; });
    StartWith(GameFlag::TutorialSaveStep9);
    ASSERT_TRUE(RunUntil([&] { return FindButton("RewardAnimalWindow/Ad").has_value(); }));
    Run(1);
    TapButton("RewardAnimalWindow/Ad");
    WatchAd();
    Run(1);
    EXPECT_FLOAT_EQ(Get<BonusSystem>().GetBonusValue(GameParamType::BoostIncome), 1.2f);
    // Six seconds have now passed since the ad, more than the lifetime of 5.
    Run(5);
    EXPECT_FLOAT_EQ(Get<BonusSystem>().GetBonusValue(GameParamType::PlayerSpeed), 1);
}

TEST_F(ExtrasTest, OnlyACompleteMissionIsPaidAndOnlyOnce) {
    EditBalance([](BalanceConfig& balance) {
        balance.SwatMissionSettings = {.MissionInterval = 2, .MissionTime = 3, .Reward = {{1, 500, 500}}};
    });
    StartWith(GameFlag::VisitorsUnlocked);
    SWATMissionsSystem& swat = Get<SWATMissionsSystem>();
    // Waits for a mission to appear or to go; 3.1 seconds covers both the interval of 2 and the
    // mission time of 3.
    const auto awaitMission = [&](bool wanted) {
        return RunUntil([&] { return (swat.CurrentMission() != nullptr) == wanted; }, 3.1f);
    };

    ASSERT_TRUE(awaitMission(true));
    // Claimed while the mission is still incomplete, so nothing is paid, even after its time runs
    // out.
    swat.GetReward();
    ASSERT_TRUE(awaitMission(false));
    EXPECT_EQ(Soft(), 0);

    ASSERT_TRUE(awaitMission(true));
    swat.MissionComplete();
    ASSERT_TRUE(awaitMission(false));
    // Completing and then claiming must pay 500 in total, not 1000.
    swat.GetReward();
    EXPECT_EQ(Soft(), 500);
}

TEST_F(ExtrasTest, SkinsAreBoughtWithMoneyOrWithAdsCountedAcrossRestarts) {
    EditBalance([](BalanceConfig& balance) {
        balance.SkinsConfig.Data[1].AdsPrice = 2;
        balance.SkinsConfig.Data[2].Price = 500;
    });
    StartWith(GameFlag::Room2Opened);
    // The explicit return type keeps this a reference, so its address can be passed on, and the
    // row is looked up anew after a restart.
    const auto skin = [&](int id) -> const SkinConfig& { return Balance().SkinsConfig.Data[id]; };
    const auto watchForSkin = [&] {
        Get<SkinSystem>().PurchaseSkinCharacter(&skin(1), GameParamType::Ads);
        WatchAd();
        Run(1);
    };

    watchForSkin();
    SaveAndRestart();
    EXPECT_EQ(Get<SkinSystem>().GetBuySkinForAdInfo(1), "1/2");
    watchForSkin();
    EXPECT_TRUE(Get<SkinSystem>().IsActiveSkin(skin(1)));

    // At 499 the skin is too dear; one more makes 500 and buys it, leaving 0. The last 500 stays,
    // because a skin already owned is not charged for again.
    for (const int earned : {499, 1, 500}) {
        Get<GameSystem>().AddCurrency(GameParamType::Soft, earned);
        Get<SkinSystem>().PurchaseSkinCharacter(&skin(2), GameParamType::Soft);
    }
    SaveAndRestart();
    EXPECT_EQ(Soft(), 500);
    EXPECT_TRUE(Get<SkinSystem>().IsBought(skin(1)));
    EXPECT_TRUE(Get<SkinSystem>().IsActiveSkin(skin(2)));
}

} // namespace

} // namespace sh
