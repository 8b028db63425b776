/*
 * Plays the game from launch through loading into play, and checks the windows, the logged errors
 * and the store when loading succeeds, fails or meets bad data. Settings and assets go in before
 * `Launch` or `Start`. Tests that watch the first load add their listeners between `Launch` and
 * `FinishLoading`, while its events are still to come. The network cases wait with `AwaitNetwork`
 * instead, as a loopback server answers them in real time.
 */
#include <thread>

#include "core/SceneData.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/level/EndLevelSystem.h"
#include "core/level/LevelSystem.h"
#include "core/loading/LoadingSteps.h"
#include "core/loading/LoadingSystem.h"
#include "core/state/GameSystem.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "progression/tutorial/TutorialArrow.h"
#include "services/connection/ConnectionSystem.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/flow/LoadingWindow.h"
#include "ui/flow/NoConnectionWindow.h"
#include "ui/hud/GameWindow.h"
#include "ui/settings/RateGameWindow.h"
#include "world/areas/RoomEnterListener.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* DATE_HEADER = "Date: Tue, 15 Nov 1994 08:12:31 GMT\r\n";

class LoadingTest : public GameTest {
protected:
    LoadingTest() {
        UseLevel("test_levels/bare");
        Set("SkipTutorial=true");
    }

    template <class Window>
    bool IsOpen() {
        return Get<WindowsSystem>().GetWindow<Window>()->IsOpened();
    }

    /// The network runs on the wall clock, which the frames would otherwise outrun.
    bool AwaitNetwork(const std::function<bool()>& condition) {
        // Each check sleeps first, so that real time passes for the sockets between frames. A
        // condition not met before the limit of 120 gives false, which callers have to assert on.
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            120);
    }

    bool AwaitPlay() {
        return AwaitNetwork([this] { return !Get<GameSystem>().GamePaused(); });
    }

    void GoOnline(const std::string& host) {
        Set("UseLocalTime=false");
        Set("Host=" + host);
    }

    void UseRemoteConfig(const std::string& url) {
        // The pair of 3 and B stands on both a level variant and a balance, so a matching answer
        // has to switch the two together. The variant takes the rest from the bare level through
        // `template`.
        Set("UseRemoteConfig=true");
        Set("RemoteConfigUrl=" + url);
        PutAsset("config/prefabs", R"(["prefabs", "test_levels/bare", "variant"])");
        PutAsset("variant", R"({"template": "test_levels/bare", "LevelView": {"rConfig": {"Id": 3, "Group": "B"}}})");
        PutAsset("config/balances", R"({"defaultBalance": "balance/default", "remoteConfigBalances": [
            {"RConfig": {"Id": 3, "Group": "B"}, "Balance": "rich_balance"}]})");
    }

    bool PlaysVariant() {
        const bool level = Get<LevelSystem>().CurrentLevel()->RemoteConfig().Id == 3;
        // Level and balance are selected separately, so this also checks that they agree: 777 Soft
        // must go with the variant level and with no other. A mismatch fails the test without
        // ending it, and the level alone decides the result.
        EXPECT_EQ(Soft() == 777, level);
        return level;
    }

    LoopbackServer _server;
    Object _listener;
};

TEST_F(LoadingTest, AColdStartFillsTheBarAndEndsInPlay) {
    Launch();
    std::vector<int> stepsLeft;
    // Progress arrives as one over the steps left, so the inverse gives whole numbers to compare:
    // 0.125 becomes 8, and 1 stays 1.
    Get<LoadingSystem>().OnUpdateProgress.Add(&_listener,
                                              [&](float value) { stepsLeft.push_back(RoundToInt(1 / value)); });
    bool called = false;
    // With a delay of 0 the call is due at once, yet it must still be waiting after a second of
    // loading.
    InvokeSystem::StartInvoke({&_listener, [&] { called = true; }}, 0);
    Run(1);
    EXPECT_TRUE(IsOpen<LoadingWindow>());
    EXPECT_FALSE(called);

    FinishLoading();
    EXPECT_NEAR(Get<Time>().Elapsed(), 6.9, 0.2);
    EXPECT_THAT(stepsLeft, ElementsAre(8, 7, 6, 5, 4, 3, 2, 1));
    Run(1);
    EXPECT_FALSE(IsOpen<LoadingWindow>());
    EXPECT_TRUE(IsOpen<GameWindow>());
    EXPECT_EQ(Soft(), Balance().StartSoft);
}

// A room entered while the old level goes is not the room of the new one.
TEST_F(LoadingTest, ALevelPastTheLastRepeatsItWithTheWholeCycleOfEvents) {
    PutAsset("roomed", R"({"template": "test_levels/bare", "children": [{"name": "Room", "RoomEnterListener": {}}]})");
    UseLevel("roomed");
    EditBalance([](BalanceConfig& balance) { balance.MaxLevels = 1; });
    Start();
    auto& levels = Get<LevelSystem>();
    const Ref<LevelView> old = levels.CurrentLevel();
    const auto enter = [&](int room) { old->RoomEnterListeners().at(0)->RoomChangeEvent(room); };
    std::string heard;
    levels.OnDestroyLevel.Add(&_listener, [&] {
        heard += old ? "destroy " : "too late ";
        // Room 4 must be ignored, as the old level is already going. That is why the load still
        // reports 3, the room entered before, and the new level ends up in room 1.
        enter(4);
    });
    levels.OnLoadedLevel.Add(&_listener, [&] { heard += fmt::format("loaded in {} ", levels.CurrentRoomId()); });
    levels.OnAllInited.Add(&_listener, [&] { heard += "inited "; });
    levels.OnGameStart.Add(&_listener, [&] { heard += "start"; });
    enter(3);
    EXPECT_EQ(levels.CurrentRoomId(), 3);

    // The key moves on to the next level. With `MaxLevels` at 1, the player's level becomes 2
    // while the level shown is number 1 again.
    PressKey("L");
    FinishLoading();
    EXPECT_EQ(heard, "destroy loaded in 3 inited start");
    EXPECT_FALSE(old);
    EXPECT_EQ(Get<GameSystem>().Level(), 2);
    EXPECT_EQ(levels.CurrentLevel()->Id(), 1);
    EXPECT_EQ(levels.CurrentRoomId(), 1);
}

TEST_F(LoadingTest, AMissingLevelIsReportedAndNotWaitedFor) {
    PutAsset("config/prefabs", R"(["prefabs"])");
    StoreFlags({});
    const auto saved = Store().Get("snapshot");
    Start();
    // Four seconds outlast the autosave, which the save tests reach in 3.1, so an unchanged
    // snapshot means that nothing was saved without a level.
    Run(4);
    EXPECT_EQ(Store().Get("snapshot"), saved);
    EXPECT_THAT(_errors.Take(), ElementsAre(HasSubstr("no level")));
}

TEST_F(LoadingTest, ALevelThatFailsHalfwayIsReportedOnceAndLeavesTheSaveAlone) {
    StoreFlags({});
    const auto saved = Store().Get("snapshot");
    Launch();
    // The handler breaks the load after the level has been announced. `ElementsAre` wants exactly
    // two errors in this order, so one repeated in later frames would fail the test.
    Get<LevelSystem>().OnLoadedLevel.Add(&_listener, [] { throw std::runtime_error("broken point"); });
    FinishLoading();
    Run(4);
    EXPECT_EQ(Store().Get("snapshot"), saved);
    EXPECT_THAT(_errors.Take(), ElementsAre("broken point", HasSubstr("no level")));
}

TEST_F(LoadingTest, WrongDataInALaterLevelStopsTheStart) {
    PutAsset("config/prefabs", R"(["prefabs", "test_levels/bare", "second"])");
    PutAsset("second", R"({"template": "test_levels/bare", "LevelView": {"id": 2, "busSpawner": "Nowhere"}})");
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<DataError>(HasSubstr("second")));
}

TEST_F(LoadingTest, APriceThatCouldNeverBePaidStopsTheStartWhereverItIs) {
    PutAsset("config/prefabs", R"(["prefabs", "test_levels/bare", "second"])");
    PutAsset("second", R"({"template": "test_levels/bare", "LevelView": {"id": 2}, "children": [
      {"name": "Stall", "BuyPointView": {"globalId": 1, "overrideConfig": true, "localConfig": {"Prices": [
        {"Level": 1, "Prices": [{"ParamType": "Soft", "BaseValue": 2.5}]}]}}}]})");
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<DataError>(HasSubstr("second:3: expected prices")));

    UseLevel("test_levels/bare");
    PutAsset("balance/default/points", R"({"Points": [
      {"Type": "BusPoint", "Prices": [{"Level": 1, "Prices": [{"ParamType": "Soft", "BaseValue": 0}]}]}]})");
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<DataError>(HasSubstr("balance/default/points:2: expected prices")));
}

TEST_F(LoadingTest, AFailureOnceThePointsAreInPlaceIsLoggedAndPassedOn) {
    StoreFlags({});
    Launch();
    Get<PointsFactory>().OnPointsLoaded.Add(&_listener, [] { throw std::runtime_error("broken point"); });
    FinishLoading();
    // One failure leaves three entries: the note on where it happened, the exception itself as it
    // is passed on, and the missing level that results.
    EXPECT_THAT(_errors.Take(), ElementsAre(HasSubstr("points of the level failed to load: broken point"),
                                            "broken point", HasSubstr("no level")));
}

TEST_F(LoadingTest, ADefeatRestartsTheSameLevel) {
    Set("DevBuild=true");
    Start();
    const Ref<LevelView> level = Get<LevelSystem>().CurrentLevel();
    int loads = 0;
    // Added after the first load, so it counts the restart alone. The handle staying true below
    // means that the same level object was used again, not replaced.
    Get<LevelSystem>().OnLoadedLevel.Add(&_listener, [&] { ++loads; });
    Get<EndLevelSystem>().PlayDefeat();
    Run(3);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(level);
}

// Closing the window writes nothing: only a key that is there already is written again.
TEST_F(LoadingTest, ThePrivacyPolicyIsShownUnlessTheStoreHasItsKey) {
    Start();
    Get<WindowsSystem>().CloseAllWindows();
    Run(1);
    const auto step = Root().GetContainer().Make<PrivacyPolicyComponent>();
    int ends = 0;
    step->OnEnd.Add(&_listener, [&] { ++ends; });
    std::vector<std::string> warnings;
    Log::OnMessage.Add(&_listener, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    step->Start();
    Run(1);
    step->Start();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("privacy policy"))) << "the window is open already";
    EXPECT_EQ(ends, 0);
    TapButton("PrivacyPolicyWindow/Continue");
    Run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Store().Has("privacy_policy"));

    // The presence of the key counts, not its value. The step now ends inside `Start`, before
    // another frame runs, and rewrites the 0 as 1.
    Store().Set("privacy_policy", "0");
    step->Start();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(Store().Get("privacy_policy"), "1");
}

TEST_F(LoadingTest, APlayerPastTheTenthStepIsAskedForARatingAfterFiftyFiveSeconds) {
    StoreFlags({GameFlag::TutorialSaveStep10});
    Start();
    Get<WindowsSystem>().CloseAllWindows();
    // Two waits close in on the moment: no window in the first 54 seconds, then one within the
    // next 2.
    EXPECT_FALSE(RunUntil([this] { return IsOpen<RateGameWindow>(); }, 54));
    EXPECT_TRUE(RunUntil([this] { return IsOpen<RateGameWindow>(); }, 2));
}

TEST_F(LoadingTest, TheServersTimeComesFromItsHeaderAndRunsOnInPlay) {
    _server.Answer("/", "", DATE_HEADER);
    GoOnline(_server.Url());
    Launch();
    ASSERT_TRUE(AwaitPlay());
    // From 08:12:31, 10.5 seconds lead to 08:12:41.5, which prints as 41. The half second leaves
    // room for small shifts in either direction.
    Run(10.5f);
    EXPECT_EQ(Get<ConnectionSystem>().ServerTime().ToString(), "11/15/1994 08:12:41");
}

TEST_F(LoadingTest, EveryFailedCheckEndsInTheWindow) {
    _platform.Http.TimeoutSeconds = 0.3f;
    _server.Answer("/undated", "");
    _server.Answer("/misdated", "", "Date: yesterday\r\n");
    _server.AnswerRaw("/garbled", "\x01\x02 not HTTP");
    // The hosts stand for a refused connection, a reply that does not come in time, one without a
    // date, one whose date cannot be read and one that is not HTTP. The short timeout above keeps
    // the second from holding up the loop.
    for (const std::string& host : {LoopbackServer::RefusedUrl(), _server.Url("/slow"), _server.Url("/undated"),
                                    _server.Url("/misdated"), _server.Url("/garbled")}) {
        GoOnline(host);
        Launch();
        EXPECT_TRUE(AwaitNetwork([this] { return IsOpen<NoConnectionWindow>(); })) << host;
        EXPECT_FALSE(Get<SceneData>().Arrow()->GetNode().ActiveInHierarchy()) << "no stray finger over the window";
    }
}

TEST_F(LoadingTest, TheWindowsButtonTriesAgainUntilLoadingGoesOn) {
    _server.Answer("/", "");
    GoOnline(_server.Url());
    Launch();
    ASSERT_TRUE(AwaitNetwork([this] { return IsOpen<NoConnectionWindow>(); }));
    int failures = 0;
    // The failure that opened the window came before this handler, so the count covers the retries
    // alone.
    Get<ConnectionSystem>().Connected.Add(&_listener, [&](bool connected) { failures += !connected; });
    TapButton("NoConnectionWindow");
    ASSERT_TRUE(AwaitNetwork([&] { return failures == 1; }));

    _server.Answer("/", "", DATE_HEADER);
    TapButton("NoConnectionWindow");
    ASSERT_TRUE(AwaitPlay());
    Run(1);
    EXPECT_FALSE(IsOpen<NoConnectionWindow>());
    EXPECT_TRUE(IsOpen<GameWindow>());
}

TEST_F(LoadingTest, ARemotePairSelectsItsBalanceAndLevel) {
    UseRemoteConfig(_server.Url());
    // Case does not matter in the group, so b selects B. The other answers each miss one half of
    // the pair: the group, then the number.
    const std::pair<const char*, bool> cases[] = {{R"({"ab_test": 3, "ab_group": "b"})", true},
                                                  {R"({"ab_test": 3, "ab_group": "c"})", false},
                                                  {R"({"ab_test": -3, "ab_group": "b"})", false}};
    for (const auto& [answer, isVariant] : cases) {
        _server.Answer("/", answer);
        // A save from the previous case would bring its own Soft, while `PlaysVariant` needs the
        // amount given by the balance.
        Store().Delete("snapshot");
        Launch();
        ASSERT_TRUE(AwaitPlay());
        EXPECT_EQ(PlaysVariant(), isVariant) << answer;
    }
}

TEST_F(LoadingTest, AFailedRemoteConfigurationLeavesTheDefaults) {
    _platform.Http.TimeoutSeconds = 0.3f;
    _server.Answer("/garbled", "{\"ab_test\": 3,");
    for (const std::string& url : {LoopbackServer::RefusedUrl(), _server.Url("/slow"), _server.Url("/garbled")}) {
        UseRemoteConfig(url);
        Launch();
        // Unlike a failed connection check, this does not stop loading: play begins with the
        // default level and balance, and each launch logs one error.
        ASSERT_TRUE(AwaitPlay()) << url;
        EXPECT_FALSE(PlaysVariant());
        EXPECT_THAT(_errors.Take(), ElementsAre(HasSubstr("remote configuration")));
    }
}

TEST_F(LoadingTest, CheatKeysWorkOnlyInPlay) {
    Launch();
    PressKey("F12");
    FinishLoading();
    // Each press acts on the scale left by the one before. F12 turns 3 into 1 and then 1 into 10;
    // P stops time and then resumes at 1, not at the former 10.
    const std::pair<const char*, float> presses[] = {{"F11", 3}, {"F12", 1}, {"F12", 10}, {"P", 0}, {"P", 1}};
    for (const auto& [key, scale] : presses) {
        PressKey(key);
        EXPECT_EQ(Get<Time>().Scale, scale) << key;
    }
    for (const char* key : {"S", "Z", "X", "1", "O", "C", "N", "T", "E", "D", "W"}) {
        PressKey(key);
        Run(1);
    }
    EXPECT_GE(Soft(), 100000);
}

} // namespace

} // namespace sh
