/*
 * Spawns the game's pooled widgets through UIFactory and checks how they look, when they leave and
 * what they keep from an earlier use. SetUp starts a bare level; the tests then find live widgets
 * by searching the scene from its root, and read their parts by name. Several tests hand a widget
 * back and spawn again, expecting the very same object with no trace of its last owner. Progress
 * bars follow a timer that belongs to the fixture and that the tests move by hand.
 */
#include "core/SceneData.h"
#include "core/effects/FxFactory.h"
#include "core/level/LevelSystem.h"
#include "core/timing/GameProgress.h"
#include "core/widgets/Bubble.h"
#include "core/widgets/BubbleView.h"
#include "core/widgets/MessageUI.h"
#include "core/widgets/MoneyAdd.h"
#include "core/widgets/ProgressBarView.h"
#include "core/widgets/ResourceBubbleUI.h"
#include "core/widgets/UIFactory.h"
#include "core/windows/BaseGamePlayElement.h"
#include "core/windows/WindowsSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace sh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetsTest : public GameTest {
protected:
    void SetUp() override {
        Set("SkipTutorial=true");
        UseLevel("test_levels/bare");
        Start();
    }

    UIFactory& Factory() { return Get<UIFactory>(); }

    template <class T>
    std::vector<Ref<T>> Shown() {
        // Widgets that went back to their pool must not turn up here; the checks for an empty list
        // and for icon counts rely on it.
        return Root().GetComponentsInChildren<T>();
    }

    static Node& Part(const Component& widget, std::string_view name) { return *widget.GetNode().FindDescendant(name); }

    static std::vector<std::string> TextsOn(const Component& widget) {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : widget.GetNode().GetComponentsInChildren<Text>())
            if (text->IsRunning())
                texts.push_back(text->PlainText());
        return texts;
    }

    // Its length is 10, so Tick(5) brings a bar to one half and a second Tick(5) ends it.
    GameProgress _timer{nullptr, GameParamType::Timer, 10, false, true};
};

TEST_F(WidgetsTest, ABubbleIsSizedByItsPictureAndComesBackFromThePoolClean) {
    const Ref<Bubble> bubble = Factory().SpawnBubble();
    EXPECT_FALSE(bubble->IsRunning());
    // The scale of the balloon depends on the picture: 0.02 for this one and 0.03 for the next.
    // Showing twice without a respawn also proves that the second picture replaces the size set by
    // the first.
    bubble->Show("Prisoner2", true);
    EXPECT_EQ(Part(*bubble, "Balloon").LocalScale(), Vec3(0.02f));
    bubble->Show("Res6", false);
    EXPECT_EQ(Part(*bubble, "Balloon").LocalScale(), Vec3(0.03f));
    EXPECT_FALSE(Part(*bubble, "Tail").ActiveSelf());

    bubble->UpdatePosition({1, 0, 1}, {0, 0.3f, 0});
    // The shake is still going after 2.1 seconds, so the bubble goes back to the pool in the
    // middle of it, moved, turned and without its tail.
    bubble->PlayShake();
    Run(2.1f);
    EXPECT_NE(Part(*bubble, "Balloon").LocalRotation(), NO_ROTATION);
    Factory().RemoveBubble(bubble);
    // The checks below mean something only if the pool returns the same bubble, hence an assertion
    // that stops the test.
    ASSERT_EQ(Factory().SpawnBubble().Get(), bubble.Get());
    // Gives a shake left over from the last use time to turn the balloon again.
    Run(0.1f);
    EXPECT_TRUE(Part(*bubble, "Tail").ActiveSelf());
    EXPECT_EQ(Part(*bubble, "Balloon").LocalPosition(), Vec3(0));
    EXPECT_EQ(Part(*bubble, "Balloon").LocalRotation(), NO_ROTATION);
}

TEST_F(WidgetsTest, ABubbleGrowsRoundItsTextAndWrapsALongOne) {
    const Ref<Bubble> bubble = Factory().SpawnBubble();
    RectTransform& balloon = RectTransform::Of(Part(*bubble, "Balloon"));
    Text& words = *Part(*bubble, "Words").GetComponent<Text>();
    bubble->ShowText("Hello");
    // A short text gets its own width plus 10 and the height of one line, 12.6.
    EXPECT_EQ(balloon.Size(), Vec2(words.PreferredWidth() + 10, 12.6f));
    bubble->ShowText("I would like to speak to whoever is in charge here");
    // The width stops at 85; a height above 20 shows that the text went on to further lines.
    EXPECT_EQ(balloon.Size().x, 85);
    EXPECT_GT(balloon.Size().y, 20);
}

TEST_F(WidgetsTest, AnOrderCountsDeliveriesAndFreesItsSlots) {
    const auto Res1 = GameParamType::Res1, Res2 = GameParamType::Res2, Res3 = GameParamType::Res3;
    const Ref<BubbleView> order = Factory().SpawnBubbleView({0, 1, 0});
    // Four kinds are asked for but only three are shown. Res3 is the one left out, so delivering
    // it changes nothing.
    order->SetRequireList({{Res1, 2}, {Res2, 1}, {GameParamType::Res4, 5}, {Res3, 9}});
    order->RemoveItem(Res1);
    order->RemoveItem(Res3);
    EXPECT_THAT(TextsOn(*order), ElementsAre("1/2", "0/1", "0/5"));
    // The second Res1 completes 2 of 2, and its slot disappears instead of showing a full count.
    order->RemoveItem(Res1);
    EXPECT_THAT(TextsOn(*order), ElementsAre("0/1", "0/5"));
}

TEST_F(WidgetsTest, ABarFollowsItsTimerAndForgetsItsLastOwner) {
    const Ref<ProgressBarView> bar = Factory().SpawnProgressBar({}, _timer, true);
    const Image& ring = *Part(*bar, "Ring").GetComponent<Image>();
    const Image& dial = *Part(*bar, "Dial").GetComponent<Image>();
    // Gathers what the setters below can change; the world matrix covers the scales and the
    // rotation. The fill is not included, because the timer has moved on by the time of the second
    // look.
    const auto look = [&] {
        return std::tuple(ring.GetColor(), ring.BorderWidth(), ring.GetNode().WorldMatrix(), dial.GetColor());
    };
    const auto fresh = look();
    _timer.Tick(5);
    EXPECT_EQ(ring.FillAmount(), 0.5f);
    _timer.Tick(5);
    EXPECT_FALSE(bar->IsRunning());

    bar->SetColor();
    bar->SetBorder(3);
    bar->SetScale(Vec3(3));
    bar->SetBarScale(Vec3(2));
    bar->SetHorizontalRotation();
    bar->SetTransparentBackground();
    Factory().RemoveProgressBar(bar);
    // A bar in the pool must have let go of the timer, or this tick could wake it.
    _timer.Reset()->Tick(1);
    EXPECT_FALSE(bar->IsRunning());
    ASSERT_EQ(Factory().SpawnProgressBar({}, _timer, true).Get(), bar.Get());
    EXPECT_TRUE(look() == fresh);
}

TEST_F(WidgetsTest, IconsStandForTheAmountAndFlyToItsCounter) {
    const ResourceBubbleSetup& soft = Get<SceneData>().ResourceBubbleSetups().front();
    const std::tuple<GameParamType, float, size_t> cases[] = {
        {GameParamType::Soft, 3.5f * soft.Conversion, 3},
        {GameParamType::Soft, 0.5f, 1},
        {GameParamType::Soft, 1e12f, soft.Max},
        {GameParamType::Soft, 0, 0},
        {GameParamType::Res1, 50, 0},
    };
    for (const auto& [type, amount, icons] : cases) {
        Factory().SpawnResourceBubble(type, amount, {500, 500});
        EXPECT_EQ(Shown<ResourceBubbleUI>().size(), icons) << amount;
        // Lets the icons finish their flight, so that they are not counted in the next case.
        Run(1.2f);
    }

    Factory().SpawnResourceBubble(GameParamType::Soft, 1, {500, 500});
    // Late in the flight, yet before the icon is taken back: at(0) would throw on an empty list.
    Run(0.7f);
    const Vec3 counter = Get<WindowsSystem>().GetGamePlayElement(GamePlayElement::Soft)->Position();
    EXPECT_LT(glm::distance(Shown<ResourceBubbleUI>().at(0)->Position(), counter), 1);
}

TEST_F(WidgetsTest, EachUseOfThePopUpReplacesTheOneBefore) {
    Factory().ShowAnyText("No free seats", {});
    // The reference stays good for the whole test because later calls reuse this pop-up.
    const MoneyAdd& popUp = *Shown<MoneyAdd>().at(0);
    Run(0.8f);
    Factory().ShowMoneyText("5", {});
    Run(0.8f);
    EXPECT_THAT(TextsOn(popUp), ElementsAre("+ 5$"));

    Action close;
    // Fills close with the action that ends the panel. A number makes the text about the level to
    // reach, while the call further down passes its own text.
    Factory().OpenKeepPlayingPanel({}, 3, close);
    Run(1);
    EXPECT_THAT(TextsOn(popUp), ElementsAre("达到等级 3 解锁"));
    close();
    // Only 0.1 seconds after closing, so the new panel opens while the old one is still going; it
    // must nevertheless reach full size.
    Run(0.1f);
    Factory().OpenKeepPlayingPanel({}, "Open All Points", close);
    Run(1);
    EXPECT_EQ(Part(popUp, "Panel").LocalScale(), Vec3(1));
    close();
    Run(0.7f);
    EXPECT_THAT(Shown<MoneyAdd>(), IsEmpty());
}

TEST_F(WidgetsTest, MessagesAndEffectsGoBackByThemselves) {
    const int spareEffects = Get<TeleportFx::Pool>().SpareCount();
    Factory().SpawnMessage("No ads available");
    // Plays one effect more than the pool has spare, so the pool has to make another, and it keeps
    // that one afterwards.
    for (int i = 0; i <= spareEffects; ++i)
        Get<FxFactory>().PlayFx(FXType::Teleport, 2, {});
    EXPECT_FALSE(Get<FxFactory>().PlayFx(FXType::None, 2, {}));
    // The message and the effects are still out at 1.9 seconds and back at 2.1.
    Run(1.9f);
    EXPECT_EQ(Shown<MessageUI>().size(), 1u);
    EXPECT_EQ(Get<TeleportFx::Pool>().SpareCount(), 0);
    Run(0.2f);
    EXPECT_THAT(Shown<MessageUI>(), IsEmpty());
    EXPECT_EQ(Get<TeleportFx::Pool>().SpareCount(), spareEffects + 1);
}

TEST_F(WidgetsTest, TheEndOfALevelTakesEveryWidgetBack) {
    Factory().SpawnBubble()->Show("Happy", true);
    Factory().SpawnProgressBar({}, _timer, true);
    Factory().SpawnBubbleView({});
    Factory().SpawnVIPMark();
    Factory().SpawnMessage("Bye");
    Factory().SpawnResourceBubble(GameParamType::Soft, 1, {});

    Get<LevelSystem>().OnDestroyLevel();
    // No time is run after the level's end, so the widgets must be gone at once, and the timer
    // must no longer reach the bar.
    _timer.Tick(1);
    EXPECT_THAT(Shown<WorldWidget>(), IsEmpty());
    EXPECT_THAT(Shown<BubbleView>(), IsEmpty());
    EXPECT_THAT(Shown<MessageUI>(), IsEmpty());
    EXPECT_THAT(Shown<ResourceBubbleUI>(), IsEmpty());
}

} // namespace
} // namespace sh
