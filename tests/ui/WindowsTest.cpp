/*
 * Plays the game's windows as a player would: tests open them, tap buttons, let game time pass,
 * then read money, flags and the node tree. Each test starts on a bare level with its windows
 * closed and early task payments settled, so amounts can be compared exactly. Openings go mostly
 * through WindowsSystem, which queues a window while another is up; a few tests call a window's
 * own Open and bypass that queue. Many waits are cut to the length of an animation or a button's
 * dip, so changing those lengths can break a test without breaking a window.
 */
#include "core/balance/BalanceConfig.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/BaseButton.h"
#include "core/windows/BaseGamePlayElement.h"
#include "core/windows/CloseWindowButton.h"
#include "core/windows/PositionGuiAnim.h"
#include "core/windows/SafeAreaData.h"
#include "core/windows/WindowBack.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "progression/ranks/RankSystem.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "support/GameTest.h"
#include "ui/flow/NextLevelWindow.h"
#include "ui/flow/VictoryWindow.h"
#include "ui/hud/GameWindow.h"
#include "ui/levelup/LevelUpRewardWindow.h"
#include "ui/rewards/RewardAnimalWindow.h"
#include "ui/rewards/RewardWindow.h"
#include "ui/rewards/SwatWindow.h"
#include "ui/settings/RateGameWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/skins/SkinsWindow.h"
#include "ui/tasks/TaskItemUI.h"
#include "ui/tasks/TaskListWindow.h"
#include "ui/upgrades/SkillsWindow.h"
#include "ui/upgrades/UiUpgradeIndicator.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "world/player/PlayerInputSystem.h"

namespace sh {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// It is an Object as well so that tests can pass themselves as the owner of the callbacks and
// event listeners they register.
class WindowsTest : public GameTest, public Object {
protected:
    // The settings and the level have to be chosen before Start, which builds the game from them.
    // Start-up windows are closed afterwards, because a test's first window would otherwise queue
    // behind them.
    void SetUp() override {
        Set("SkipTutorial=true");
        UseLevel("test_levels/bare");
        Start();
        Windows().CloseAllWindows();
        Run(5); // the tasks that the bare level meets at once are paid by then
    }

    WindowsSystem& Windows() { return Get<WindowsSystem>(); }

    // The second that follows lets the opening finish. A window that was queued or refused is
    // still closed when this returns, which some tests rely on.
    template <class T>
    void Open(const Arguments& arguments = {}) {
        Windows().OpenWindow<T>(arguments);
        Run(1);
    }

    // Adds the difference to what is held, so the amount may be negative: with 50 held and 12
    // asked for, it adds -38.
    void SetMoney(int amount) { Get<GameSystem>().AddCurrency(GameParamType::Soft, amount - Soft()); }

    /// Both go down before either answers.
    void TapBoth(std::string_view first, std::string_view second) {
        // The second position is looked up before the first tap, since that tap may already make
        // the other button unpressable and leave no value to take. Both buttons must be pressable
        // at the time of the call.
        const Vec2 other = FindButton(second).value();
        Tap(FindButton(first).value());
        Tap(other);
        Run(1);
    }

    // The path may start at any depth below the root, but it has to lead to a node with a Text, as
    // neither step is checked.
    std::string TextOf(std::string_view path) { return Root().FindDescendant(path)->GetComponent<Text>()->GetText(); }
};

// A window asked for while another is open waits its turn, and a repeated request does not replace
// the arguments of the one already waiting.
TEST_F(WindowsTest, QueuedWindowsTakeTurnsAndKeepTheirFirstArguments) {
    Open<SettingsWindow>();
    Open<SwatWindow>(); // refuses: there is no mission
    Open<VictoryWindow>({70});
    Open<VictoryWindow>({80});
    EXPECT_TRUE(Find<VictoryWindow>().IsClosed());

    // The point lies outside the settings panel, so the tap lands on the backdrop.
    Tap({270, 900});
    EXPECT_TRUE(RunUntil([&] { return Find<SettingsWindow>().IsClosed(); }, 1)) << "a tap beside it closes it";
    // The settings have closed but the queued window is not up yet. An opening asked for in this
    // gap is turned down, even though no window is showing.
    EXPECT_FALSE(Windows().OpenWindow<RateGameWindow>()) << "between two windows";
    EXPECT_TRUE(RunUntil([&] { return Find<VictoryWindow>().IsOpened(); }, 2));
    // The caption proves which request won: 70 came first, and the later 80 was dropped.
    EXPECT_EQ(TextOf("VictoryWindow/Caption"), "+70");
}

// Cancels the queued window during the gap in which openings are refused, then changes the level.
// If the system still believed that it was between two windows, the last opening would be refused
// as well.
TEST_F(WindowsTest, ALevelChangeBetweenTwoWindowsDoesNotBlockOpenings) {
    Open<SettingsWindow>();
    Open<VictoryWindow>();
    Find<SettingsWindow>().Close();
    // Short enough to stay inside the switch from one window to the next; a longer wait would let
    // the victory window open and miss the case.
    Run(0.15f);
    Windows().CloseWindow<VictoryWindow>();
    Get<LevelSystem>().LoadNextLevel();
    Run(1);
    EXPECT_TRUE(Windows().OpenWindow<GameWindow>());
}

// The rank is reached while one window is up and another is waiting. The level-up window must not
// get lost in that queue: it appears once both have been closed.
TEST_F(WindowsTest, ARankUpBetweenTwoWindowsStillGetsItsCards) {
    Open<SettingsWindow>();
    Open<VictoryWindow>();
    Get<GameSystem>().AddExp(Get<RankSystem>().GetTargetExp());
    Run(1.4f);
    Find<SettingsWindow>().Close();
    Run(1);
    Find<VictoryWindow>().Close();
    Run(1);
    EXPECT_TRUE(Find<LevelUpRewardWindow>().IsOpened());
}

TEST_F(WindowsTest, TheOfficersPictureKeepsItsFirstLookWhileTheRankDressesHim) {
    // Opens the window directly rather than through the queue, reads the sprite of the first skin,
    // and closes it again, so the same look can be taken before and after the promotions.
    const auto officer = [this] {
        Find<SkinsWindow>().Open({});
        Run(0.5f);
        const std::string_view sprite = Root().FindDescendant("Skin0/Icon")->GetComponent<Image>()->GetSprite().Name();
        Find<SkinsWindow>().Close();
        Run(1);
        return std::string(sprite);
    };
    EXPECT_EQ(officer(), "Skin-0");
    RankSystem& ranks = Get<RankSystem>();
    // The limit of 20 steps keeps the test from hanging if the rank stops rising; the assertion
    // after the loop then reports it. Each step waits for the promotion to settle before asking
    // for the next target.
    for (int step = 0; step < 20 && ranks.GetCurrentRank() < 10; ++step) {
        Get<GameSystem>().AddExp(ranks.GetTargetExp());
        Run(1.5f);
    }
    ASSERT_GE(ranks.GetCurrentRank(), 10);
    EXPECT_EQ(officer(), "Skin-0");
    EXPECT_TRUE(Root().FindDescendant("Looks/Rank4")->ActiveInHierarchy()) << "as he is dressed";
}

// The level-up window is queued behind the next-level window. Closing everything must still let it
// come up, while the block on the player's input must not outlive the windows.
TEST_F(WindowsTest, ClosingAllWindowsStopsAtTheLevelUpAndFreesThePlayer) {
    Open<NextLevelWindow>();
    Open<LevelUpRewardWindow>();
    // Without this check the later one would prove nothing, since the input might never have been
    // blocked.
    ASSERT_TRUE(Get<PlayerInputSystem>().IsBlocked());
    Windows().CloseAllWindows();
    Run(1);
    Windows().ClearWindows();
    Run(1);
    EXPECT_FALSE(Get<PlayerInputSystem>().IsBlocked());
    EXPECT_TRUE(Find<LevelUpRewardWindow>().IsOpened());
}

TEST_F(WindowsTest, TwoQuickPurchasesDoNotOverspend) {
    auto& upgrades = Get<UpgradePlayerSystem>();
    const int speedPrice = upgrades.GetPrice(GameParamType::PlayerSpeed);
    // The dearer of the two prices pays for either upgrade but not for both. With prices of 50 and
    // 80 the player holds 80; after the first purchase 30 is left, too little for the second.
    const int money = std::max(speedPrice, upgrades.GetPrice(GameParamType::ItemCapacity));
    SetMoney(money);
    Open<UpgradePoliceWindow>({0});

    // Both buttons are still pressable when the taps begin, so the second purchase has to be
    // refused by the money left, not by a button disabled beforehand.
    TapBoth("PlayerSpeed/Buy", "ItemCapacity/Buy");
    EXPECT_EQ(Soft(), money - speedPrice);
    EXPECT_EQ(upgrades.GetLevel(GameParamType::PlayerSpeed), 2);
    EXPECT_EQ(upgrades.GetLevel(GameParamType::ItemCapacity), 1);
    EXPECT_FALSE(FindButton("ItemCapacity/Buy"));

    // Restores the full sum, which would be enough for the second upgrade. The open window is
    // expected to keep the button unpressable until it is opened anew.
    SetMoney(money);
    EXPECT_FALSE(FindButton("ItemCapacity/Buy")) << "money that comes in while the window is open";
    TapButton("UpgradePoliceWindow/Close");
    Run(1);
    Open<UpgradePoliceWindow>({0});
    EXPECT_TRUE(FindButton("ItemCapacity/Buy"));
}

// Follows one row to its top level and through the reset that a new level brings. Afterwards the
// row is for sale again, but its pips still show the progress reached before.
TEST_F(WindowsTest, ARowIsBoughtToItsTopAndSoldAgainWithTheRoomWhileItsPipsStayFull) {
    const int levels = Get<UpgradePlayerSystem>().GetMaxLevel(GameParamType::Room2Income);
    const auto shownPips = [&] { return Root().FindDescendant("Room2Income/Pips")->GetComponentsInChildren<Image>(); };
    const auto filledPips = [&] {
        const auto pips = shownPips();
        // The first pip serves as the sample of a filled one, since it is filled from the start.
        // At the first level only it matches itself, which gives a count of 1.
        return CountIf(pips, [&](const Image* pip) { return pip->GetColor() == pips[0]->GetColor(); });
    };
    SetMoney(9'000'000);
    Open<UpgradePoliceWindow>({2});
    ASSERT_EQ(Count(shownPips()), levels);
    EXPECT_EQ(filledPips(), 1);
    // Ends when the row can no longer be bought. The money set above has to cover the whole table,
    // or the loop would stop early and the label would not read MAX.
    while (FindButton("Room2Income/Buy"))
        TapButton("Room2Income/Buy");
    Run(1);
    EXPECT_EQ(TextOf("Room2Income/Buy/Label"), "MAX");
    EXPECT_FALSE(FindButton("Room2Income/Ad"));
    EXPECT_EQ(filledPips(), levels);

    TapButton("UpgradePoliceWindow/Close");
    Run(1);
    Get<UpgradePlayerSystem>().NewLevelResetParams();
    Open<UpgradePoliceWindow>({2});
    EXPECT_NE(TextOf("Room2Income/Buy/Label"), "MAX");
    EXPECT_TRUE(FindButton("Room2Income/Ad"));
    EXPECT_EQ(filledPips(), levels);
}

// Each callback appends its letter to one string, so the string shows both which choices ran and
// how often. It grows from g to ga to gar over the three windows.
TEST_F(WindowsTest, APopUpRunsOneOfItsTwoChoices) {
    std::string choices;
    const auto note = [&](char choice) { return Action(this, [&choices, choice] { choices += choice; }); };
    RewardWindowData data;
    data.Placement = AdPlacement::RewardPoint;
    data.GetRewardCallback = note('g');
    data.GetAdRewardCallback = note('a');
    Open<RewardWindow>({data});
    // TapBoth needs both buttons at once, so the test first lets the configured delay pass.
    Run(Balance().RewardCaseConfig.NoThanksTime);
    TapBoth("RewardWindow/Get", "RewardWindow/Ad");
    EXPECT_EQ(choices, "g");

    // The first callback is the refusal and the second the reward for the ad, which is why closing
    // adds an r and the ad button an a.
    const RewardAnimalWindowData animal{60, note('r'), note('a')};
    Open<RewardAnimalWindow>({animal});
    // The ad is tapped first here, so the close that follows within the same second must not add a
    // refusal to it.
    TapBoth("RewardAnimalWindow/Ad", "RewardAnimalWindow/Close");
    Open<RewardAnimalWindow>({animal});
    TapButton("RewardAnimalWindow/Close");
    EXPECT_EQ(choices, "gar") << "closing declines the animal";
}

// The second task is completed 0.2 seconds after the first, while the first may still be on its
// way through the list. Each reward must be added exactly once.
TEST_F(WindowsTest, EachCompletedTaskIsPaidOnceAndReplacedInTheList) {
    Get<GameFlags>().Set(GameFlag::FirstTask);
    Run(3);
    const auto tasks = Get<TaskSystem>().GetTasksForUI();
    // Has to be worked out before either task is completed, because Soft() is read as the starting
    // sum. Rewards of 20 and 30 on top of 100 give 150.
    const int expected = Soft() + static_cast<int>(tasks[0]->Config().Reward.Amount + tasks[1]->Config().Reward.Amount);
    tasks[0]->Increment(tasks[0]->NeedCount());
    Run(0.2f);
    tasks[1]->Increment(tasks[1]->NeedCount());
    Run(5);
    EXPECT_EQ(Soft(), expected);
    EXPECT_EQ(TextOf("TaskListWindow/TaskItemUI/Name"), Get<TaskSystem>().GetTaskForUI()->GetTaskText());
}

TEST_F(WindowsTest, ATaskThatBothItsEntryAndTheHudClaimIsPaidOnce) {
    const Ref<GameTask> task = Get<TaskSystem>().GetTaskForUI();
    const int expected = Soft() + static_cast<int>(task->Config().Reward.Amount);
    // The entry may be inactive at this moment, so the search has to include inactive nodes.
    const auto entry = Find<TaskListWindow>().GetNode().GetComponentInChildren<TaskItemUI>(Inactive::Include);
    task->Complete();
    // Claims the task a second time by way of its list entry, right after its completion and
    // before any frame has run.
    entry->CheckTaskCompleted();
    Run(1);
    EXPECT_EQ(Soft(), expected);
}

TEST_F(WindowsTest, ASkillCostsMoreAtEachLevel) {
    // Amounts are counted in the first skill's own price step, so the test survives a change of
    // that price. With a step of 100 the player starts with 400 and must end with 100, having
    // spent 300.
    const int step = static_cast<int>(Balance().Skills.front().PriceStep);
    SetMoney(4 * step);
    Open<SkillsWindow>();
    for (int i = 0; i < 3; ++i)
        TapButton("SkillsWindow/Buy");
    EXPECT_EQ(Soft(), step);
    EXPECT_EQ(TextOf("SkillsWindow/Level"), "Level 3");
}

// The limit is set to one level so that the move to level 2 goes past it: the level number keeps
// counting and a level is still loaded.
TEST_F(WindowsTest, TheVictoryPanelPaysAndLoadsTheNextLevel) {
    Balance().MaxLevels = 1;
    const Ref<LevelView> oldLevel = Get<LevelSystem>().CurrentLevel();
    SetMoney(0);
    Open<VictoryWindow>({70});
    TapButton("VictoryWindow/Play");
    // Checked before the wait, as the reward is due at the press and not after the loading.
    EXPECT_EQ(Soft(), 70);
    Run(1);
    EXPECT_EQ(Get<GameSystem>().Level(), 2);
    // The old reference turns empty once its level is destroyed, so this shows both that the old
    // level went and that another took its place.
    EXPECT_TRUE(!oldLevel && Get<LevelSystem>().CurrentLevel());
}

// The asset has to be in place before the restart, and the off-screen position has to be worked
// out before the animation is played.
TEST_F(WindowsTest, APanelSlidesInFromTheEdgeThatItIsAnchoredTo) {
    PutAsset("panel", R"({"RectTransform": {"anchor": "Left", "at": [40, 0], "size": [300, 100]},
                          "PositionGuiAnim": {"defaultPos": [40, 0]}})");
    Restart();
    auto& slide = *Get<Templates>().Instantiate("panel", Find<GameWindow>().GetNode()).GetComponent<PositionGuiAnim>();
    slide.CalculateOffscreenPos();
    int ended = 0;
    slide.PlayOpenAnimation(nullptr, {this, [&] { ++ended; }});
    // The panel is anchored to the left and 300 wide, so it starts at -300, then slides to its
    // default position at 40.
    EXPECT_EQ(slide.GetRectTransform().AnchoredPosition(), Vec2(-300, 0));
    Run(0.5f);
    EXPECT_EQ(slide.GetRectTransform().AnchoredPosition(), Vec2(40, 0));
    EXPECT_EQ(ended, 1);
}

// Lifting changes the counter's parent but not its position, so it does not jump on the screen.
// Returning restores both. Each move is given one frame before it is checked.
TEST_F(WindowsTest, ACounterLiftedOverTheWindowsComesBackToItsPlace) {
    Node& icon = Windows().GetGamePlayElement(GamePlayElement::Soft)->GetNode();
    const Ref<Node> parent = icon.Parent();
    const Vec3 place = icon.Position();
    Windows().MoveToOverlay({GamePlayElement::Soft});
    Step();
    EXPECT_NE(icon.Parent(), parent);
    EXPECT_EQ(icon.Position(), place);
    Windows().ReturnFromOverlay({GamePlayElement::Soft});
    Step();
    EXPECT_EQ(icon.Parent(), parent);
    EXPECT_EQ(icon.Position(), place);
}

TEST_F(WindowsTest, ASimulatedNotchTakesItsShareOfTheCanvas) {
    Get<Screen>().Resize({375, 812});
    // Simulated on a screen without insets. The same size is then measured with real insets and no
    // simulated device, and the two areas may differ by less than 0.1 in all.
    const Rect area = SafeAreaData::Get(DeviceType::iPhoneX, Get<Screen>());
    Get<Screen>().Resize({375, 812}, {.Top = 44, .Bottom = 34});
    const Rect real = SafeAreaData::Get(DeviceType::None, Get<Screen>());
    EXPECT_LT(glm::distance(area.Min, real.Min) + glm::distance(area.Max, real.Max), 0.1f);
}

TEST_F(WindowsTest, OnlyFourStarsOrMoreCountAsARating) {
    // The low rating has to come first. The high one sets the flag, and nothing here clears it, so
    // in the other order the low rating would find it already set.
    for (const auto& [star, rated] : {std::pair{"Star3", false}, {"Star4", true}}) {
        Open<RateGameWindow>();
        EXPECT_FALSE(FindButton("Later"));
        TapButton(star);
        Run(2);
        EXPECT_TRUE(Find<RateGameWindow>().IsClosed());
        EXPECT_EQ(Get<GameFlags>().Has(GameFlag::RateGameCompleted), rated);
    }
}

TEST_F(WindowsTest, EveryButtonFitsAThumbAndIsClearOfTheNotchAndTheBanner) {
    constexpr float THUMB = 119.5f;
    constexpr float BANNER = 150;
    Open<UpgradePoliceWindow>({5}); // as many rows as any tab
    Find<SkinsWindow>().Open({});
    // Shows the windows all at once, past the queue, and gives each inner panel its full scale,
    // since a window that has not been opened may still have the scale from which it grows.
    for (const auto& window : Windows().AllWindows()) {
        window->SetActive(true);
        if (const Ref<Node> panel = window->GetNode().FindChild(BaseWindow::INNER_WINDOW))
            panel->SetLocalScale(1);
    }

    for (const auto& [size, notch] : {std::pair{Vec2(360, 840), 44.0f}, {{540, 960}, 0}, {{768, 1024}, 24}}) {
        Get<Screen>().Resize(size, {.Top = notch, .Bottom = notch});
        Run(0.5f);
        Rect room = Get<Screen>().SafeArea();
        // The banner takes its strip from the low end of y, on top of what the notch already took
        // from the safe area.
        room.Min.y += BANNER;
        for (const auto& button : Root().FindDescendant("Canvas/Windows")->GetComponentsInChildren<Button>()) {
            const Node& node = button->GetNode();
            // A backdrop reaches beyond its window by design, and a button scaled to zero is not
            // on show, so neither is measured.
            if (node.Name() == "Back" || node.WorldScale().x == 0)
                continue;
            const Rect rect = RectTransform::Of(button->GetNode()).WorldRect();
            EXPECT_GE(std::min(rect.Size().x, rect.Size().y), THUMB) << node.Path();
            EXPECT_TRUE(room.Contains(rect.Min) && room.Contains(rect.Max)) << node.Path() << " at " << size.y;
        }
    }
}

// A tap beside the window presses its close button, so the window goes after both their dips.
TEST_F(WindowsTest, APressAnswersOnceAfterItsDipAndATapBesideTheWindowPressesItsCloseButton) {
    const Ref<Node> backdrop = Root().FindDescendant("SettingsWindow/Back");
    int strayClicks = 0;
    // Added before the window opens, so that it is there when the backdrop gets its handler. It
    // must never be called.
    backdrop->GetComponent<Button>()->OnClick.Add(this, [&] { ++strayClicks; });
    Open<SettingsWindow>();
    std::vector<int> sounds;
    int answers = 0;
    BaseButton::ClickSoundEvent.Add(this, [&](int sound) { sounds.push_back(sound); });
    BaseButton::AnyButtonClickedEvent.Add(this, [&] { ++answers; });

    BaseButton& back = *backdrop->GetComponent<BaseButton>();
    Tap(FindButton("SettingsWindow/Back").value());
    EXPECT_FALSE(FindButton("SettingsWindow/Back")) << "not pressable during its dip";
    // A second press during the dip has to be ignored; it would otherwise show up as a third
    // answer and a third sound.
    back.SimulateClick();
    // At 0.15 seconds the backdrop is still dipping and nobody has answered. By 0.25 it has
    // answered and pressed the close button, whose own dip ends within the next half second and
    // gives the second answer.
    Run(0.15f);
    EXPECT_EQ(answers, 0);
    Run(0.1f);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(back.Interactable());
    Run(0.5f);
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(sounds, ElementsAre(1, 1));
    EXPECT_FALSE(Find<SettingsWindow>().IsOpened());
    EXPECT_EQ(strayClicks, 0) << "the button's own handler is its only one";

    Open<SettingsWindow>();
    // With no close button to press, the backdrop has to close the window itself.
    Find<SettingsWindow>().GetNode().GetComponentInChildren<CloseWindowButton>()->SetActive(false);
    Tap(FindButton("SettingsWindow/Back").value());
    EXPECT_TRUE(RunUntil([&] { return Find<SettingsWindow>().IsClosed(); }, 1)) << "its close button is hidden";
}

TEST_F(WindowsTest, ACardGivenBackInTheMiddleOfAPressComesBackPressable) {
    auto& pool = Root().GetContainer().Resolve<TaskItemUI::Pool>();
    TaskItemUI& card = pool.Spawn();
    BaseButton& button = *card.GetNode().GetComponent<BaseButton>();
    button.SimulateClick();
    // Stops halfway through the dip, while the button is not pressable, so the card goes back to
    // the pool in that state.
    Run(0.1f);
    pool.Despawn(card);
    // The pool has to hand out the very same card, or the check on its button would say nothing
    // about the reuse.
    ASSERT_EQ(&pool.Spawn(), &card);
    EXPECT_TRUE(button.Interactable());
}

// The Back node gets no Button on purpose. Init must neither throw nor stay silent: exactly one
// warning is expected, and it has to name the node.
TEST_F(WindowsTest, ABackdropWithoutAButtonIsReportedAndLeftAsItIs) {
    Node& window = Root().CreateChild("Window");
    auto& back = window.CreateChild("Back").AddComponent<WindowBack>();
    auto& close = window.CreateChild("Close").AddComponent<CloseWindowButton>();
    std::vector<std::string> warnings;
    Log::OnMessage.Add(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    EXPECT_NO_THROW(back.Init(close));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Back")));
}

TEST_F(WindowsTest, TheMoneyCounterIsNoButton) {
    SetMoney(12);
    // The counter's centre is known in canvas units while a tap is given in pixels, hence the
    // conversion.
    Tap(Get<Screen>().CanvasToPixel(RectTransform::Of(*Root().FindDescendant("GameWindow/Soft")).WorldRect().Center()));
    Run(1);
    EXPECT_EQ(TextOf("GameWindow/Soft/Amount"), "12");
}

} // namespace

} // namespace sh
