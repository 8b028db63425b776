/*
 * Runs single tutorial steps, or short chains of them, outside the full tutorial and checks what
 * each leaves behind: the tip, the arrow, the camera, money, flags and whether the step waits or
 * ends. Play swaps the balance's tutorial table for the given rows plus a closing wait row and
 * loads the main part at once, so a test arranges the world after Start and before Play. Steps
 * that end at once have already passed when Play returns, while delayed shows need Run or
 * RunUntil. Many tests are tables of cases, and those that need a clean world call Start again for
 * each case.
 */
#include "core/balance/BalanceConfig.h"
#include "core/camera/GameCamera.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/BaseButton.h"
#include "core/windows/WindowsSystem.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "progression/tutorial/TutorialSystem.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "support/GameTest.h"
#include "ui/flow/TutorialWindow.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/cells/BasePrisonCell.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

namespace {

using enum GameFlag;
using StepAction = TutorialStepAction;

/// Plays chosen rows of the main part on their own, from a fresh game.
class FirstRoomsTutorialTest : public GameTest {
protected:
    TutorialSystem& Tutorial() { return Get<TutorialSystem>(); }

    /// The rows, and then one that waits and touches neither the tip nor the arrows, so that what the rows leave
    /// shown can be seen.
    void Play(std::vector<TutorialConfig> rows) {
        rows.push_back(Row(StepAction::WaitingRewardCase));
        // The rows share one level, part and step id, so they play as one chain in the order
        // given, and loading step 1 begins with the first of them.
        for (TutorialConfig& row : rows) {
            row.Region = Get<LevelSystem>().CurrentLevel()->Id();
            row.PartId = TutorialSystem::MAIN_PART;
            row.StepId = 1;
        }
        Balance().Tutorial = std::move(rows);
        Tutorial().LoadTutorialSaves(TutorialSystem::MAIN_PART, 1);
    }

    // The first parameter is what a step acts on, such as a marker's name. The second is filled in
    // for each row, so a step that shows a tip has one to show.
    static TutorialConfig Row(StepAction action, std::string param = {}) {
        TutorialConfig row;
        row.StepAction = action;
        row.StepActionParam1 = std::move(param);
        row.StepActionParam2 = "Tip";
        return row;
    }

    // True once the play rests on the closing wait row. A test that puts the same action among its
    // own rows has to check the current action after each move instead.
    bool HasGoneOn() { return Tutorial().CurrentAction() == StepAction::WaitingRewardCase; }
    bool IsTipOpen() { return Find<TutorialWindow>().GetNode().ActiveSelf(); }
    Ref<Node> Arrowed() {
        const TargetArrow& arrow = Get<TargetArrow>();
        // A target counts only while the arrow is shown; one left over from an earlier show reads
        // as null.
        return arrow.State() == ArrowState::Show ? arrow.Target() : nullptr;
    }
    // The marker must exist in the level, since it is dereferenced unchecked.
    Node& MarkerOf(TutorialTarget target) { return Tutorial().Marker(target)->GetNode(); }

    std::function<void()> Hiring(GameParamType staff) {
        // The system is fetched when the function runs, not when it is made, so a table built
        // before Start still acts on the game then running.
        return [this, staff] { Get<AIPoliceSystem>().UpgradeParam(staff); };
    }

    void SetSoft(int amount) {
        // Clearing first makes the amount exact instead of adding it to what is there.
        Get<GameSystem>().ClearSoft();
        Get<GameSystem>().AddCurrency(GameParamType::Soft, amount);
    }
};

TEST_F(FirstRoomsTutorialTest, BuyCellPaysForTheCellOnlyWhenNoMoneyIsLeftToCollect) {
    for (const bool hasPile : {false, true}) {
        SCOPED_TRACE(hasPile ? "a pile to collect" : "no pile");
        Start();
        SetSoft(0);
        if (hasPile) {
            CashRegisterPoint& first = *Get<PointsFactory>().GetCashierPointById(0);
            // The bill is left lying, so the player's money stays 0 while there is something to
            // collect.
            first.SpawnBill(first.Position(), false);
        }
        const BasePrisonCell& cell = *MarkerOf(TutorialTarget::MoveToSingleCell).GetComponentInParent<BasePrisonCell>();
        ASSERT_GT(cell.PriceLeft(), 0);

        Play({Row(StepAction::BuyCell)});
        // Without a pile the step gives exactly what the cell still costs; with one it gives
        // nothing. Either way it shows the way to the cell and waits.
        EXPECT_EQ(Soft(), hasPile ? 0 : cell.PriceLeft());
        EXPECT_EQ(Tutorial().CurrentAction(), StepAction::BuyCell);
        EXPECT_TRUE(IsTipOpen());
        EXPECT_EQ(Arrowed(), &MarkerOf(TutorialTarget::MoveToSingleCell));
        EXPECT_TRUE(Get<GameCamera>().IsMoving());
    }
}

/// Once the purchase is made, as before a restart, the step goes on at once and gives nothing.
TEST_F(FirstRoomsTutorialTest, PurchaseStepsTopTheMoneyUpToThePriceAndNoFurther) {
    // Price and Buy are functions because they ask the running game, and the table is filled
    // before Start.
    struct Case {
        StepAction Action;
        std::function<int()> Price;
        std::function<void()> Buy;
    };
    const Case cases[] = {
        {StepAction::BuyCop, [] { return 50; }, Hiring(GameParamType::SecurityCount)},
        {StepAction::BuyCashier, [this] { return Get<AIPoliceSystem>().GetPrice(GameParamType::CashierRoom1); },
         Hiring(GameParamType::CashierRoom1)},
        {StepAction::BuyBusCapacity,
         [this] { return Get<UpgradePointSystem>().GetNextPrice(PointType::BusPoint, 1, GameParamType::BusCapacity); },
         [this] { Get<UpgradePointSystem>().UpgradeParam(PointType::BusPoint, 1, GameParamType::BusCapacity); }},
    };
    Start();
    for (const Case& c : cases) {
        const int price = c.Price();
        ASSERT_GT(price, 0) << NameOf(c.Action);
        // One amount is below the price and one above. For a price of 50, 25 is topped up to 50,
        // while 57 stays 57.
        for (const int before : {price / 2, price + 7}) {
            SetSoft(before);
            Play({Row(c.Action)});
            EXPECT_EQ(Soft(), std::max(before, price)) << NameOf(c.Action) << " from " << before;
            EXPECT_EQ(Tutorial().CurrentAction(), c.Action);
        }
        c.Buy();
        // With no money left, any top-up by the repeated step would show at once.
        SetSoft(0);
        Play({Row(c.Action)});
        EXPECT_EQ(Soft(), 0) << NameOf(c.Action) << " bought already";
        EXPECT_TRUE(HasGoneOn()) << NameOf(c.Action);
    }
}

/// Each row is faded or locked from the step that says so to the step that says otherwise.
TEST_F(FirstRoomsTutorialTest, TheStaffWindowsRowsStayAsAStepLeftThem) {
    Start();
    UpgradePoliceWindow& window = *Tutorial().StaffWindow();
    const UpgradePoliceWindow::Rows rows = window.GetRoom1UpgradeItems();
    // Row 2 must exist, or the checks from row 2 on would pass over an empty range.
    ASSERT_GE(rows.size(), 3u);
    const auto isFaded = [&](size_t row) { return rows[row]->GetNode().FindDescendant("Fade")->ActiveSelf(); };
    const auto isLocked = [&](size_t row) {
        return !rows[row]->GetNode().FindDescendant("Ad")->GetComponent<BaseButton>()->Interactable();
    };
    const auto isShown = [&](size_t row) { return rows[row]->GetNode().ActiveSelf(); };
    const auto allFrom = [&](size_t first, auto is) {
        for (size_t row = first; row < rows.size(); ++row)
            if (!is(row))
                return false;
        return true;
    };
    // Stricter than negating allFrom: each row from the first on must fail the test, so one faded
    // row among clear ones is enough to make this false.
    const auto noneFrom = [&](size_t first, auto is) { return allFrom(first, [&](size_t row) { return !is(row); }); };

    // Stops the play between ClosePlayerUpgrade and the VIP step, so that what the former leaves
    // can be seen before the latter changes it.
    const TutorialConfig pause = Row(StepAction::WaitingRewardCase);
    Play({Row(StepAction::BuyCop), Row(StepAction::ClosePlayerUpgrade), pause, Row(StepAction::SpawnVipPrisonerDelay),
          Row(StepAction::BuyCashier), Row(StepAction::CloseCashier)});
    // BuyCop leaves only row 0 usable: row 1 is locked and the rows from 2 on are faded.
    EXPECT_FALSE(isFaded(0));
    EXPECT_FALSE(isLocked(0));
    EXPECT_TRUE(isLocked(1));
    EXPECT_TRUE(allFrom(2, isFaded));

    // Ends BuyCop by hand. ClosePlayerUpgrade then ends by itself, so one call leads to the pause.
    Tutorial().OnStepFinished();
    ASSERT_EQ(Tutorial().CurrentAction(), StepAction::WaitingRewardCase);
    EXPECT_FALSE(isLocked(1));
    EXPECT_TRUE(allFrom(2, isFaded)) << "ClosePlayerUpgrade unlocks the officers' row only";

    Tutorial().OnStepFinished();
    ASSERT_EQ(Tutorial().CurrentAction(), StepAction::SpawnVipPrisonerDelay);
    EXPECT_TRUE(noneFrom(2, isFaded));

    // BuyCashier reduces the window to the cashier's row, shown but locked.
    Tutorial().OnStepFinished();
    ASSERT_EQ(Tutorial().CurrentAction(), StepAction::BuyCashier);
    EXPECT_TRUE(isShown(0));
    EXPECT_TRUE(isLocked(0));
    EXPECT_TRUE(noneFrom(1, isShown));

    // CloseCashier runs through by itself and turns the picture round: row 0 is hidden and the
    // others are back.
    Tutorial().OnStepFinished();
    ASSERT_TRUE(HasGoneOn());
    EXPECT_FALSE(isShown(0));
    EXPECT_TRUE(allFrom(1, isShown));
}

TEST_F(FirstRoomsTutorialTest, TheCashierPadIsShownAfterTheCalmingUnlessTheWindowKnowsOfTheCashierAlready) {
    for (const bool toldBefore : {false, true}) {
        SCOPED_TRACE(toldBefore ? "told before a restart" : "first time");
        Start();
        Get<GameFlags>().Set(TutorialSaveStep7); // as the calming step leaves it
        Get<GameFlags>().Set(CashierBought, toldBefore);
        Play({Row(StepAction::GoToBuyCashier)});
        // Long enough for the delayed show of the pad, so a missing arrow afterwards means that
        // none was due.
        Run(1.2f);
        EXPECT_EQ(Tutorial().CurrentAction(), StepAction::GoToBuyCashier);
        // In the first round the flag starts unset, so the step itself must have set it.
        EXPECT_TRUE(Get<GameFlags>().Has(CashierBought));
        EXPECT_EQ(Arrowed(), toldBefore ? nullptr : &MarkerOf(TutorialTarget::UpgradePrisonPoint));
        EXPECT_FALSE(IsTipOpen());
    }
}

TEST_F(FirstRoomsTutorialTest, MoveToUpgradePointLooksAtThePadOnlyTheFirstTime) {
    for (const bool isResumed : {false, true}) {
        SCOPED_TRACE(isResumed ? "resumed" : "first time");
        Start();
        Get<GameFlags>().Set(TutorialSaveStep4, isResumed);
        Play({Row(StepAction::MoveToUpgradePoint)});
        // The saved flag suppresses only the camera move; the arrow and the tip come both times.
        // The step also sets the flag, which is what makes a later run count as resumed.
        EXPECT_EQ(Get<GameCamera>().IsMoving(), !isResumed);
        EXPECT_EQ(Arrowed(), &MarkerOf(TutorialTarget::UpgradePrisonPoint));
        EXPECT_TRUE(IsTipOpen());
        EXPECT_TRUE(Get<GameFlags>().Has(TutorialSaveStep4));
    }
}

TEST_F(FirstRoomsTutorialTest, MoveToCellPointsOnlyAtAMarkerThatCanBeSeen) {
    struct Case {
        std::string Marker;
        bool IsShown;
    };
    // The first part hides the second cells until the tasks begin.
    const Case cases[] = {{"MoveToSingleCell", true}, {"TutorialSecondCells", false}, {"Nowhere", false}};
    Start();
    for (const Case& c : cases) {
        // Covers a visible marker, one that exists but is hidden, and a name that no marker has;
        // the last two must behave alike.
        Play({Row(StepAction::MoveToCell, c.Marker)});
        EXPECT_EQ(IsTipOpen(), c.IsShown) << c.Marker;
        EXPECT_EQ(Arrowed() != nullptr, c.IsShown) << c.Marker;
        EXPECT_TRUE(HasGoneOn()) << c.Marker << ": nobody is led, so there is nothing to wait for";
        // Otherwise the tip of the first case would still be open when the second expects none.
        Tutorial().CloseTip();
    }
}

/// As after a restart in the middle of the calming: the angry prisoner is back, but nobody remembers him.
TEST_F(FirstRoomsTutorialTest, AnAngryPrisonerWhomNobodyRemembersIsNeitherShownNorPointedAt) {
    Start();
    // The prisoner needs a bought cell to be put into.
    Get<PointsFactory>().GetFirstPointByType(PointType::CellType1)->CompleteBuy(true);
    Tutorial().SpawnTutorialAngryPrisoner();
    // Any tip found open later must then come from the steps played below.
    Tutorial().CloseTip();
    Play({Row(StepAction::LookAtAggressive), Row(StepAction::AppeasePrisoner)});
    EXPECT_EQ(Tutorial().CurrentAction(), StepAction::AppeasePrisoner);
    // LookAtAggressive has ended and AppeasePrisoner waits. The pause gives a delayed camera move
    // or arrow time to appear before the test says there is none.
    Run(1.2f);
    EXPECT_FALSE(Get<GameCamera>().IsMoving());
    EXPECT_EQ(Tutorial().CurrentAction(), StepAction::AppeasePrisoner);
    EXPECT_EQ(Arrowed(), nullptr);
    EXPECT_FALSE(IsTipOpen());
}

/// When their goal was reached before a restart, or before their part, these steps end at once, and what they would
/// show a moment later would be a second VIP, or a tip and arrows that no step is left to take down.
TEST_F(FirstRoomsTutorialTest, AStepThatEndsAtOnceShowsNothingAfterwards) {
    struct Case {
        StepAction Action;
        std::optional<GameFlag> Saved;
        std::function<void()> Reach;
        /// A pad that the steps before hid, and that this one still brings back.
        std::optional<TutorialTarget> Pad;
    };
    const Case cases[] = {
        {StepAction::SpawnVipPrisonerDelay, TutorialSaveStep5, [this] { Get<GameFlags>().Set(FreeVIPPrisoner); }},
        {StepAction::GoToBuyCashier, TutorialSaveStep7, Hiring(GameParamType::CashierRoom1)},
        {StepAction::GoToRoom2UpgradePoint, TutorialSaveStep13, Hiring(GameParamType::CashierRoom2),
         TutorialTarget::Room2UpgradePoint},
        {StepAction::GoToRoom4UpgradePoint, TutorialSaveStep20, Hiring(GameParamType::CashierRoom3)},
    };
    // Any one of the four is enough; the current unit is included to catch a second VIP.
    const auto showsSomething = [this] {
        return Arrowed() || IsTipOpen() || Get<GameCamera>().IsMoving() || Tutorial().CurrentUnit();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.Action));
        Start();
        if (c.Saved)
            Get<GameFlags>().Set(*c.Saved);
        // The goal is met after Start but before Play, so the step finds it reached as it begins.
        c.Reach();
        // Switched off first, so that finding it active after Play proves that the step brought it
        // back.
        if (c.Pad)
            MarkerOf(*c.Pad).SetActive(false);
        Play({Row(c.Action)});
        ASSERT_TRUE(HasGoneOn());
        if (c.Pad) {
            EXPECT_TRUE(MarkerOf(*c.Pad).ActiveSelf());
        }
        // As the steps that follow it in the game do at once.
        Get<TargetArrow>().Hide(false);
        Get<PlayerArrow>().Hide(false);
        Tutorial().CloseTip();
        // Six seconds outlasts even the five-second show that a resumed room 2 step has, so a show
        // still pending from the ended step would be caught.
        EXPECT_FALSE(RunUntil(showsSomething, 6));
    }
}

/// The court's and the dog school's staff windows tell of the other desks too, and may end a desk's step before its
/// show: the desk that the steps before switched off comes back all the same.
TEST_F(FirstRoomsTutorialTest, ADeskWhoseStepEndedBeforeItsShowStillComesBack) {
    constexpr int COURT_ROOM = 3;
    struct Case {
        StepAction Action;
        TutorialTarget Desk;
        std::optional<GameFlag> Saved;
        // Seconds until the step's own show: a resumed room 2 step takes 5, the others 1.
        float ShowDelay;
    };
    const Case cases[] = {
        {StepAction::GoToRoom2UpgradePoint, TutorialTarget::Room2UpgradePoint, {}, 1},
        {StepAction::GoToRoom2UpgradePoint, TutorialTarget::Room2UpgradePoint, TutorialSaveStep13, 5},
        {StepAction::GoToRoom4UpgradePoint, TutorialTarget::Room4UpgradePoint, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.Action)) + (c.Saved ? " after a restart" : ""));
        Start();
        if (c.Saved)
            Get<GameFlags>().Set(*c.Saved);
        MarkerOf(c.Desk).SetActive(false);
        Play({Row(c.Action)});
        ASSERT_EQ(Tutorial().CurrentAction(), c.Action);
        // No game time passes between Play and this call, so the step ends before its show is due.
        Get<WindowsSystem>().OpenWindow<UpgradePoliceWindow>({COURT_ROOM});
        ASSERT_TRUE(HasGoneOn());
        // The desk may come back at any time up to the usual show, with half a second to spare.
        EXPECT_TRUE(RunUntil([&] { return MarkerOf(c.Desk).ActiveSelf(); }, c.ShowDelay + 0.5f));
    }
}

/// A part of a step's goal, met before the step began, does not tell that its event has come and gone.
TEST_F(FirstRoomsTutorialTest, AStepWaitsForItsEventWhenItsGoalIsOnlyPartlyMet) {
    struct Case {
        StepAction Action;
        const char* Situation;
        std::function<void()> Arrange;
    };
    const auto fillHands = [this] {
        PlayerView& player = Get<PlayerView>();
        // Ends only because each spawned item counts towards the player's load; the resource is a
        // different one from what the step sends him for.
        while (!player.ItemIsFull())
            Get<CollectableItemsFactory>().SpawnItem(player, GameParamType::Res3);
    };
    const Case cases[] = {
        {StepAction::MoveToJudge, "the player leads nobody to the judge", {}},
        {StepAction::MoveToGenerator, "the judge asks for nothing yet", {}},
        {StepAction::GiveItemToJudge, "the judge asks for nothing yet", {}},
        {StepAction::WaitingOrangeUnit, "no bench has a free seat", {}},
        {StepAction::GoToResourcePickPoint, "his hands are full of something else", fillHands},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.Action)) + ": " + c.Situation);
        Start();
        // Most cases arrange nothing, and calling an empty std::function would throw.
        if (c.Arrange)
            c.Arrange();
        Play({Row(c.Action)});
        // Names are compared instead of the enum values, so a failure prints which step the play
        // went on to.
        EXPECT_EQ(NameOf(Tutorial().CurrentAction()), NameOf(c.Action));
    }
}

/// After a restart at the calming, the angry prisoner comes into the first orange cell; one who sits elsewhere is
/// angered only when that cell cannot take him.
TEST_F(FirstRoomsTutorialTest, TheAngryPrisonerOfARestartGoesIntoTheFirstOrangeCellWhenItHasRoom) {
    // Point ids of the two orange cells, as GetPoint looks them up.
    constexpr int FIRST = 6;
    constexpr int SECOND = 7;
    struct Case {
        const char* Situation;
        bool IsFirstBought;
        int SeatedIn, AngryIn;
        size_t Prisoners;
    };
    // With cell 6 bought and empty, a new prisoner joins the one in cell 7, making two. If cell 6
    // is not bought, the one in cell 7 is angered; if the only prisoner already fills cell 6, it
    // is he. Both leave the count at one.
    const Case cases[] = {
        {"room in the first cell", true, SECOND, FIRST, 2},
        {"the first cell not bought", false, SECOND, SECOND, 1},
        {"the first cell full", true, FIRST, FIRST, 1},
    };
    const auto cell = [this](int id) {
        return Get<PointsFactory>().GetPoint(id, PointType::None, 1).As<BasePrisonCell>();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Situation);
        Start();
        if (c.IsFirstBought)
            cell(FIRST)->CompleteBuy(true);
        BasePrisonCell& seat = *cell(c.SeatedIn);
        // In the last case the seat is the first cell, which has just been bought, so it is not
        // bought twice.
        if (!seat.IsBought())
            seat.CompleteBuy(true);
        Get<UnitFactory>().SpawnCellTutorialPrisoner(seat.GetNode(), seat)->TutorialMoveToCell(seat);

        Tutorial().SpawnTutorialAngryPrisoner();
        const auto angry = Get<UnitFactory>().GetAngryPrisoners();
        // Checked with ASSERT because front() below is undefined on an empty list.
        ASSERT_EQ(angry.size(), 1u);
        EXPECT_EQ(angry.front()->CurrentCell(), cell(c.AngryIn));
        EXPECT_EQ(Get<UnitFactory>().GetAllPrisonersCellType1().size(), c.Prisoners);
    }
}

/// A level without the bus stop, cells, pads or task points.
TEST_F(FirstRoomsTutorialTest, AStepWhoseTargetIsMissingShowsTheTipThatItsRowStillNames) {
    struct Case {
        StepAction Action;
        bool HasTip;
        // Whether the step stays current without its target. BuyCell and
        // ActivateUpgradePlayerPoint do, and the others pass on to the wait row, some of them
        // leaving their tip open.
        bool Waits;
    };
    const Case cases[] = {
        {StepAction::BuyBusStation, true, false},
        {StepAction::BuyBusPrisonerSeat, true, false},
        {StepAction::BuyCell, true, true},
        {StepAction::TakeRewardCase, true, false},
        {StepAction::ActivateUpgradePlayerPoint, true, true},
        {StepAction::MoveToUpgradePoint, false, false},
        {StepAction::ServeCriminal, false, false},
        {StepAction::ShowBusUpgrade, false, false},
    };
    // The level has to be chosen before Start loads it.
    UseLevel("test_levels/bare");
    Start();
    for (const Case& c : cases) {
        // The game is started once for the whole table, so a tip left by the case before has to go
        // first.
        Tutorial().CloseTip();
        Play({Row(c.Action, "110")});
        EXPECT_EQ(IsTipOpen(), c.HasTip) << NameOf(c.Action);
        EXPECT_EQ(!HasGoneOn(), c.Waits) << NameOf(c.Action);
        EXPECT_EQ(Arrowed(), nullptr) << NameOf(c.Action);
    }
    // The level search reports the bare level's missing bus spawner, as it reports any missing point.
    const std::vector<std::string> errors = _errors.Take();
    // Guards front() below; only the first reported error is looked at.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), testing::HasSubstr("BusSpawner"));
}

} // namespace

} // namespace sh
