/*
 * Tests what surrounds play: ads, the analytics they and other events leave, boosts and phone
 * notifications. The fixture starts a bare level with no tutorial and with interstitials put so
 * far off that only tests which set shorter times see them. Ad tests collect the answers of the ad
 * system in a list, so that their number and order can be checked as well as their values.
 * Settings, assets and platform parts have to be in place before the game starts, which is why
 * each test calls Start itself.
 */
#include <fstream>

#include "core/balance/BalanceConfig.h"
#include "core/level/LevelSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/scene/Time.h"
#include "services/ads/AdSystem.h"
#include "services/ads/AdTypeAssociation.h"
#include "services/ads/HouseAd.h"
#include "services/analytics/AnalyticsSystem.h"
#include "services/boosts/BoostSystem.h"
#include "services/boosts/OffersFactory.h"
#include "services/notifications/PushNotificationSystem.h"
#include "support/GameTest.h"
#include "ui/hud/MainWindowOffer.h"

namespace sh {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Type = GameParamType;

class ServicesTest : public GameTest {
protected:
    // Does not start the game, so a test can still change the balance, the flags or the options.
    // Its own EditBalance comes after this one and overrides it.
    ServicesTest() {
        UseLevel("test_levels/bare");
        Set("SkipTutorial=true");
        HoldTasks();
        EditBalance([](BalanceConfig& balance) {
            // The starting money enters the totals that the analytics test expects.
            balance.StartSoft = 100;
            balance.AdTimerDuration = 2;
            // 1000 seconds each, longer than any test here runs, so no interstitial cuts in
            // uninvited.
            balance.InterstitialRepeatConfig = {.FirstInterDelay = 1000, .InteractTimeout = 1000, .AFKTimeout = 1000};
        });
    }

    // Listens before it asks: when no ad is available, the answer comes while ShowReward is still
    // running and would be missed otherwise.
    void AskForAd() {
        Get<AdSystem>().OnCompleted.Add(&_listener, [this](bool watched) { _answers.push_back(watched); });
        Get<AdSystem>().ShowReward(AdPlacement::RewardedCase);
    }

    // Measures in game time, which stands still while an ad is on the screen. The ad before has to
    // be over when this is called, or the result is 0 at once.
    float SecondsToNextAd() {
        const double start = Get<Time>().Elapsed();
        const HouseAd& ad = Find<HouseAd>();
        RunUntil([&] { return ad.IsShowing(); });
        return static_cast<float>(Get<Time>().Elapsed() - start);
    }

    Object _listener;
    std::vector<bool> _answers;
};

// An ad watched to its end answers twice, first yes and then no. Whoever gives the reward has to
// act on the first answer and must not let the second take it back.
TEST_F(ServicesTest, AWatchedAdAnswersYesThenNoWhileGameTimeStandsStill) {
    Start();
    const double before = Get<Time>().Elapsed();
    AskForAd();
    Run(2);
    EXPECT_EQ(Get<Time>().Elapsed(), before);
    WatchAd();
    EXPECT_THAT(_answers, ElementsAre(true, false));
    EXPECT_EQ(Get<Time>().Scale, 1);
}

TEST_F(ServicesTest, AnAdClosedEarlyAnswersNo) {
    Start();
    AskForAd();
    Run(1);
    CloseAd();
    // Far longer than the ad would have taken, to show that no late yes follows the no.
    Run(10);
    EXPECT_THAT(_answers, ElementsAre(false));
}

TEST_F(ServicesTest, WithoutAnAdTheAnswerComesAtOnce) {
    // Set before Start, so that the game comes up without ads.
    _options.AdsAvailable = false;
    Start();
    AskForAd();
    // No time runs between asking and this check, so the answer must come within the call itself.
    EXPECT_THAT(_answers, ElementsAre(false));
}

TEST_F(ServicesTest, OtherAdsFailuresDoNotAnswerForTheOneBeingWatched) {
    Start();
    AskForAd();
    // The rewarded ad is already on the screen; from here on new ads fail to load. The
    // interstitial asked for next logs its error, but must add no answer to the list of the ad
    // being watched.
    Find<HouseAd>().SetHasAds(false);
    Get<AdSystem>().ShowInter(AdPlacement::PlayerAFK);
    WatchAd();
    EXPECT_THAT(_answers, ElementsAre(true, false));
    EXPECT_THAT(_errors.Take(), ElementsAre("<color=Red>==[ERROR]==</color>: Ads UnAvailable "));

    Find<HouseAd>().SetHasAds(false);
    // The two answers from before and two more. Without an ad on the screen, failures are no
    // longer held back.
    EXPECT_EQ(_answers.size(), 4u) << "with nothing on the screen, each failed load is an answer";
}

TEST_F(ServicesTest, InterstitialsRepeatAfterTheirCountdownAndARewardedAdPutsThemOff) {
    // Interstitials begin only once this flag is set, so it is stored beforehand.
    StoreFlags({GameFlag::FreeRewardedCase});
    // In order: the delay before the first one, the timeout after interaction and the timeout
    // while the player is away. The middle one is out of reach here.
    EditBalance([](BalanceConfig& balance) { balance.InterstitialRepeatConfig = {9, 1000, 8}; });
    Start();
    // An open window would hold the interstitials back and spoil the measured times.
    Get<WindowsSystem>().CloseAllWindows();
    // 9 seconds of first delay and 2 of AdTimerDuration, the countdown shown before the ad.
    EXPECT_NEAR(SecondsToNextAd(), 9 + 2, 0.2);
    EXPECT_FALSE(FindButton("Ads/Close"));
    WatchAd();
    EXPECT_NEAR(SecondsToNextAd(), 8, 0.4);
    WatchAd();

    // 4 of the 8 seconds have passed when the rewarded ad comes. It starts the wait anew, so the
    // next interstitial is 8 + 2 seconds away and not just the rest of the old wait.
    Run(4);
    AskForAd();
    WatchAd();
    EXPECT_NEAR(SecondsToNextAd(), 8 + 2, 0.4);
}

TEST_F(ServicesTest, TheFreeCaseStartsInterstitialsAndAnOpenWindowHoldsThemUntilItCloses) {
    // Only the interaction timeout of 5 seconds is within reach in this test.
    EditBalance([](BalanceConfig& balance) { balance.InterstitialRepeatConfig = {1000, 5, 20}; });
    Start();
    Run(1);
    ASSERT_TRUE(Get<WindowsSystem>().IsWindowOpened()) << "the daily rewards";
    Get<GameFlags>().Set(GameFlag::FreeRewardedCase);
    // Longer than the timeout of 5, yet nothing shows as long as the window is open.
    Run(6);
    EXPECT_FALSE(Find<HouseAd>().IsShowing());
    Get<WindowsSystem>().CloseAllWindows();
    // The timeout has already run out behind the window, so only the countdown of 2 seconds is
    // left after closing it.
    EXPECT_NEAR(SecondsToNextAd(), 2, 0.2);
}

// From 15 to 62 a placement and its reward type bear the same name, so renaming one side alone
// breaks the reports. Values below that may map to another name, as BoostSpeedUp does to
// boost_speed, and 63 falls back to other.
TEST_F(ServicesTest, PlacementsHaveTheirAnalyticsNames) {
    EXPECT_EQ(AdTypeAssociation::PlacementToRewardType(AdPlacement::BoostSpeedUp), AdRewardType::boost_speed);
    EXPECT_EQ(AdTypeAssociation::PlacementToRewardType(AdPlacement::PlayerAFK), AdRewardType::other);
    EXPECT_EQ(AdTypeAssociation::PlacementToRewardType(AdPlacement{63}), AdRewardType::other);
    for (int value = 15; value <= 62; ++value)
        EXPECT_EQ(NameOf(AdTypeAssociation::PlacementToRewardType(AdPlacement{value})), NameOf(AdPlacement{value}));
}

TEST_F(ServicesTest, AnUpgradeForAdsCountsThemUp) {
    // Three ads buy one upgrade.
    EditBalance([](BalanceConfig& balance) { balance.UpgradeParamForAdConfig = {{1, 3}}; });
    Start();
    auto& game = Get<GameSystem>();
    for (const char* label : {"0/3", "1/3", "2/3", "0/3"}) {
        EXPECT_EQ(game.GetUpgradeParamByAdInfo(Type::PlayerSpeed), label);
        // The first two tries only count up, the third upgrades and sets the count back, so the
        // fourth starts at "0/3" again and answers no. The list serves as plain storage here; no
        // ad is asked for.
        _answers.push_back(game.TryUpgradeParamForAd(Type::PlayerSpeed));
    }
    EXPECT_THAT(_answers, ElementsAre(false, false, true, false));
    // A parameter that cannot be upgraded for ads is refused.
    EXPECT_FALSE(game.TryUpgradeParamForAd(Type::Hard));
}

TEST_F(ServicesTest, TheAnalyticsFileHoldsTheEventsInOrder) {
    const TemporaryFolder folder;
    // Only the analytics come from a platform that writes into the folder; the rest of the
    // fixture's platform stays as it was.
    _platform.Analytics = HeadlessPlatform(folder.Path()).Analytics;
    PutAsset("config/attribution", R"({"AndroidKey": "TESTKEY"})");
    Start();
    auto& events = Get<AppEventProvider>();
    events.TriggerEvent(GameEvents::AdOffer, {AdRewardType::vehicle});
    events.TriggerEvent(GameEvents::BuyPoint, {2, 7});
    events.TriggerEvent(GameEvents::BuyUpgrade, {Type::Room1Income, 3});
    events.TriggerEvent(GameEvents::TutorialStepComplete, {1, 2, 3, 4, TutorialStepAction::Wait});
    events.TriggerEvent(GameEvents::BuySkin, {AdPlacement::skin_santa});
    events.TriggerEvent(GameEvents::ChangeLocation);
    // Leaves no line in the file: not every game event is reported.
    events.TriggerEvent(GameEvents::TakePrisoner);
    Get<GameSystem>().AddCurrency(Type::Soft, 40, SoftReceivedPlace::swat_mission);
    // Has no column of its own in the income line, but is part of the total.
    Get<GameSystem>().AddCurrency(Type::Soft, 5, SoftReceivedPlace::task);
    Get<LevelSystem>().UpdateCurrentRoom(2);
    // Booked to room 2, the current room, and cut to -12 rather than rounded to -13. The total is
    // 100 + 40 + 5 - 12.7 = 132.3, written as 132.
    Get<GameSystem>().SpendCurrency(Type::Soft, 12.7f);
    // Income and spending are summed up and written later, not on each change: the income line
    // already shows the total after the spending.
    Run(30.1f);

    // The game is still running while the file is read, so the events must have reached the disk
    // by now and not only at shutdown.
    std::ifstream file(folder.Path() + "/analytics.jsonl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              R"({"event":"attribution_start","params":{"store":"android","has_key":true}}
{"event":"level_start","params":{"level_id":"level_1"}}
{"event":"user_property","params":{"location":"location-1"}}
{"event":"ad_offer","params":{"reward_type":"vehicle"}}
{"event":"unlock","params":{"content_id":"point_2_7","condition":"buy"}}
{"event":"upgrade","params":{"content_id":"Room1Income","level":3,"condition":"buy"}}
{"event":"tutorial","params":{"step_name":"level_1_room_2_part_3","step_num":4}}
{"event":"unlock","params":{"content_id":"skin_santa","condition":"buy"}}
{"event":"new_location","params":{}}
{"event":"transaction","params":{"type":"income","room_1":0,"room_2":0,"room_3":0,"room_4":0,"swat_mission":40,"auto_income_room_1":0,"auto_income_room_2":0,"reward_case":0,"soft_total":132}}
{"event":"transaction","params":{"type":"spend","room_1":0,"room_2":-12,"room_3":0,"room_4":0,"swat_mission":null,"auto_income_room_1":null,"auto_income_room_2":null,"reward_case":null,"soft_total":132}}
)");
}

// The levels in these events count minutes of play: at 60 seconds level_1 ends as won and level_2
// starts, though the game has not changed its level.
TEST_F(ServicesTest, EachMinuteOfPlayIsReportedAsALevel) {
    Start();
    Run(59);
    EXPECT_THAT(AnalyticsOf("level_end"), testing::IsEmpty());
    Run(1.1f);
    EXPECT_THAT(AnalyticsOf("level_end"), ElementsAre(R"({"level_id":"level_1","result":"win"})"));
    EXPECT_THAT(AnalyticsOf("level_start"), ElementsAre(HasSubstr("level_1"), HasSubstr("level_2")));
}

TEST_F(ServicesTest, ABoostIsOfferedRunsAndWaitsAgain) {
    Start();
    auto& boosts = Get<BoostSystem>();
    // The values after the type are the boost's size 2, its 3 seconds of running and the 1 second
    // until it is offered. The reference is still read after the second AddBoost, so adding a
    // boost must not move the ones already there.
    const Boost& boost = boosts.AddBoost({1, AdPlacement::BoostIncome, Type::BoostIncome, 2, 3, 1, 30});
    boosts.AddBoost({2, AdPlacement::BoostPrisoner, Type::BoostIncome, 1.5f});
    Run(1.1f);
    EXPECT_TRUE(Get<OffersFactory>().TryGetOfferByPlacement(AdPlacement::BoostIncome));
    EXPECT_THAT(AnalyticsOf("ad_offer"), ElementsAre(HasSubstr("boost_income")));
    // An offer alone changes nothing; with no boost running the value is 1.
    EXPECT_EQ(boosts.GetBoostValue(Type::BoostIncome), 1);

    boosts.RunAdBoost(AdPlacement::BoostIncome);
    boosts.RunAdBoost(AdPlacement::BoostPrisoner);
    // Running boosts of one type add up, 2 + 1.5, and their sum takes the place of the 1.
    EXPECT_EQ(boosts.GetBoostValue(Type::BoostIncome), 3.5f);
    Run(3.1f);
    // The first has run out after its 3 seconds, and the second goes on alone.
    EXPECT_EQ(boosts.GetBoostValue(Type::BoostIncome), 1.5f);
    EXPECT_EQ(boost.State(), BoostState::Wait);
}

TEST_F(ServicesTest, AdsAreReportedToAttributionOnlyWhenTrackingIsAllowed) {
    // Either a limit on tracking or a consent flow is enough to report nothing. The case that does
    // report comes last, so its two impressions cannot be counted in another.
    const std::pair<const char*, size_t> cases[] = {{R"({"IsIrldEnabled": true, "LimitUserTracking": true})", 0},
                                                    {R"({"IsIrldEnabled": true, "UseCMPConsentFlow": true})", 0},
                                                    {R"({"IsIrldEnabled": true})", 2}};
    for (const auto& [settings, impressions] : cases) {
        PutAsset("config/attribution", settings);
        Start();
        Get<AdSystem>().ShowReward(AdPlacement::RewardedCase);
        EXPECT_EQ(AnalyticsOf("attribution_impression").size(), impressions) << settings;
    }
}

TEST_F(ServicesTest, AnAddedWrapperHearsAdEventsAndLoggedErrors) {
    Start();
    auto owned = std::make_unique<KeyValueAnalyticsWrapper>();
    // Taken before the move, which leaves the pointer empty. The analytics system owns the wrapper
    // from then on, so the reference holds only as long as that system keeps it.
    const KeyValueAnalyticsWrapper& wrapper = *owned;
    Get<AnalyticsSystem>().AddWrapper(std::move(owned));
    Get<AdSystem>().ShowReward(AdPlacement::vehicle);
    // The wrapper remembers just its latest event, so each one is checked before the next is
    // raised.
    EXPECT_EQ(wrapper.LastParameters().Dump(), R"({"placement":"vehicle"})");
    Log::Error("oops");
    EXPECT_EQ(wrapper.LastParameters().Dump(), R"({"condition":"oops","stacktrace":""})");
    EXPECT_THAT(_errors.Take(), ElementsAre("oops"));
}

TEST_F(ServicesTest, ANotificationIsScheduledOnTheGamesChannel) {
    // Stands in for the phone and notes down what it is told to schedule: id, time and channel.
    struct Phone : Device {
        void ScheduleNotification(int id, const Notification& notification, const std::string& channel) override {
            Scheduled = fmt::format("{} {} {}", id, notification.FireTime.ToString(), channel);
        }
        std::string Scheduled;
    };
    // Put in place before Launch, so that the game comes up with it.
    _platform.Device = std::make_unique<Phone>();
    Launch();
    const auto notifications = Root().GetContainer().Make<PushNotificationAndroid>();
    notifications->Init();
    notifications->SendNotification(5, "Title", "Text", 3600);
    // The delay is in seconds, so 3600 moves noon to 13:00. The cast holds because the device was
    // set to a Phone above.
    EXPECT_EQ(static_cast<Phone&>(*_platform.Device).Scheduled, "5 01/01/2026 13:00:00 game.stationhouse");
}

} // namespace

} // namespace sh
