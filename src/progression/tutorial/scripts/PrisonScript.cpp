#include "progression/tutorial/scripts/PrisonScript.h"

#include "core/balance/TutorialConfig.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "engine/base/Lists.h"
#include "progression/tutorial/TutorialSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/clients/AggressiveView.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/cells/BasePrisonCell.h"
#include "world/staff/UpgradePolicePointView.h"

namespace sh {

namespace {

constexpr float SHOW_DELAY = 1;
constexpr int FIRST_OFFICER_BUDGET = 50;
constexpr GameParamType ABILITIES[] = {GameParamType::CollectRange, GameParamType::CriminalCapacity,
                                       GameParamType::ItemCapacity, GameParamType::PlayerSpeed};

bool IsFormerVip(const Ref<AIUnit>& unit) {
    return unit->IsWasVip();
}

bool WillTurnAngry(const Ref<AIUnit>& unit) {
    return unit->IsWasVip() && unit->CurrentCell() && !unit->IsWasAngry();
}

} // namespace

void PrisonScript::Register(StepTable& table) {
    using Step = TutorialStepAction;
    using Self = PrisonScript;
    Add(table, Step::MoveToUpgradePoint, &Self::MoveToUpgradePoint);
    Add(table, Step::BuyPlayerUpgrade, &Self::BuyPlayerUpgrade);
    Add(table, Step::ClosePlayerUpgrade, &Self::ClosePlayerUpgrade);
    Add(table, Step::GoToBuyCashier, &Self::GoToBuyCashier);
    Add(table, Step::BuyCashier, &Self::BuyCashier);
    Add(table, Step::WaitingAggressive, &Self::WaitingAggressive);
    Add(table, Step::LookAtAggressive, &Self::LookAtAggressive);
    Add(table, Step::AppeasePrisoner, &Self::AppeasePrisoner);
    Add(table, Step::BuyCop, &Self::BuyCop);
    Add(table, Step::SpawnVipPrisonerDelay, &Self::SpawnVipPrisonerDelay);
    Add(table, Step::MoveVipToCell, &Self::MoveVipToCell);
    Add(table, Step::ActivateUpgradePlayerPoint, &Self::ActivateUpgradePlayerPoint);
    Add(table, Step::CloseUpgradeWindow, &Self::CloseUpgradeWindow);
    Add(table, Step::CloseCashier, &Self::CloseCashier);
}

StepEnd PrisonScript::MoveToUpgradePoint(const TutorialConfig& row) {
    const bool isResumed = Bundle(GameFlag::TutorialSaveStep4);
    HideArrows();
    HideFinger();
    CloseTip();
    ClearArrows();
    const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::UpgradePrisonPoint);
    if (!marker)
        return StepEnd::Next();
    marker->SetActive(true);
    if (const Ref<UpgradePolicePointView> point = Holder<UpgradePolicePointView>(marker); point && !isResumed)
        point->CameraLook();
    ArrowsOn(*marker);
    Tip(row);
    _flags->Set(GameFlag::TutorialSaveStep4);
    // After a restart that goes on from here the officer may be hired already, and nobody opens the window for him.
    return StepEnd::WaitsFor(GameEvents::OpenUpgradeWindow, [this] { return IsHired(GameParamType::SecurityCount); });
}

StepEnd PrisonScript::BuyPlayerUpgrade() {
    HideArrows();
    CloseTip();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->OnPressedUpgradesButton();
        PointFinger(window->GetTutorialButton());
        window->EnableFadePanel(true);
        const UpgradePoliceWindow::Rows items = window->GetPlayerUpgradeItems();
        Item(items, 0, NotInteractable);
        ItemsFrom(items, 1, Faded);
    }
    // An ability bought before a restart, which goes on from the player's pad, is never bought again.
    return StepEnd::WaitsFor(GameEvents::BuyUpgrade, [this] { return IsPlayerUpgraded(); });
}

StepEnd PrisonScript::ClosePlayerUpgrade() {
    _flags->Set(GameFlag::NormalPrisonerSpawn);
    _flags->RemoveFlag(GameFlag::LowPrisonerSpawn);
    HideArrows();
    ClearArrows();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        Item(window->GetRoom1UpgradeItems(), 1, Interactable);
        window->Close();
    }
    Tutorial().EnableRoomObjects(TutorialTarget::BlockBuyPoint, true);
    return StepEnd::Next();
}

StepEnd PrisonScript::GoToBuyCashier() {
    const bool wasSet = Bundle(GameFlag::TutorialSaveStep7);
    Tutorial().PlayNormalAggressive();
    HideArrows();
    CloseTip();
    ClearArrows();
    const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::UpgradePrisonPoint);
    if (!marker) {
        _flags->Set(GameFlag::TutorialSaveStep7);
        return StepEnd::Next();
    }
    const Ref<UpgradePolicePointView> point = Holder<UpgradePolicePointView>(marker);
    // A cashier hired before a restart ends the step at once, and the show would come during the steps after it.
    const bool isHired = IsHired(GameParamType::CashierRoom1);
    // AppeasePrisoner has always set the save flag by now, so the flag alone would skip the show every time; and
    // without the show's CashierBought the window never tells that it was opened for the cashier.
    if (point && !isHired && (!wasSet || !_flags->Has(GameFlag::CashierBought))) {
        const auto show = [this, point, marker] {
            if (point && marker)
                Tutorial().ShowUpgradeCashierDelay(*point, *marker);
        };
        InvokeSystem::StartInvoke({this, show}, SHOW_DELAY);
    }
    _flags->Set(GameFlag::TutorialSaveStep7);
    // Hired before a restart that goes on from here, the cashier needs no window opened for him.
    return StepEnd::WaitsFor(GameEvents::OpenUpgradeForCashier,
                             [this] { return IsHired(GameParamType::CashierRoom1); });
}

StepEnd PrisonScript::BuyCashier() {
    HidePlayerArrow();
    CloseTip();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        // Hired already, he ends the step at once, and the next cashier's price would be a gift.
        if (!IsHired(GameParamType::CashierRoom1))
            TopUpTo(_police->GetPrice(GameParamType::CashierRoom1));
        window->OnPressedRoomsButton();
        PointFinger(window->GetTutorialButtonForCashier());
        OnlyCashierRow(window->GetRoom1UpgradeItems());
    }
    // A cashier hired before a restart is never hired again.
    return StepEnd::WaitsFor(GameEvents::BuyCashier, [this] { return IsHired(GameParamType::CashierRoom1); });
}

StepEnd PrisonScript::WaitingAggressive() {
    Bundle(GameFlag::TutorialSaveStep6);
    _flags->Set(GameFlag::TutorialSaveStep6);
    HideArrows();
    CloseTip();
    ClearArrows();
    for (const Ref<AIUnit>& unit : _units->GetAllUnit())
        if (unit->Skin() == UnitSkinType::Prisoner2)
            unit->OnCollider();
    if (const Ref<AggressiveView> aggression = Tutorial().GetAggressiveView()) {
        aggression->Init();
        aggression->PlayTutorialAggressive();
    }
    _flags->Set(GameFlag::TutorialSaveStep16);
    // After a restart no former VIP sits in a cell, and one who has been angry is not angered again: the timer
    // would find nobody and never tell, so the step ends at once.
    return StepEnd::WaitsFor(GameEvents::ContinueTutorial,
                             [this] { return !AnyOf(_units->GetAllUnit(), WillTurnAngry); });
}

StepEnd PrisonScript::LookAtAggressive() {
    HideArrows();
    ClearArrows();
    InvokeSystem::StartInvoke({&Tutorial(), &TutorialSystem::FindAggressiveDelay}, SHOW_DELAY);
    // After a restart nobody is remembered, so there is no look to come back from.
    return StepEnd::WaitsFor(GameEvents::ShowedAggressive, [this] {
        const Ref<AIUnit> prisoner = Tutorial().CurrentUnit();
        return !prisoner || !prisoner->CurrentCell().As<CellType1>();
    });
}

StepEnd PrisonScript::AppeasePrisoner(const TutorialConfig& row) {
    HideArrows();
    ClearArrows();
    if (const Ref<AIUnit> prisoner = Tutorial().CurrentUnit()) {
        ArrowsOn(prisoner->GetNode(), prisoner->TutorialOffset(), Vec3(0));
        Tip(row);
    }
    _flags->Set(GameFlag::TutorialSaveStep7);
    // He may have calmed the prisoner already, while the camera looked at the cell; and with nobody angry, as after
    // a restart that remembers nobody, the step ends at once. The VIP counts as calmed only once he has been angry.
    return StepEnd::WaitsFor(GameEvents::AppeasedPrisoner, [this] {
        const Ref<AIUnit> prisoner = Tutorial().CurrentUnit();
        return _units->GetAngryPrisoners().empty() && (!prisoner || prisoner->IsWasAngry());
    });
}

StepEnd PrisonScript::BuyCop() {
    HideArrows();
    CloseTip();
    // After a restart the officer may be hired already; he ends the step at once, and the budget would be a gift.
    if (!IsHired(GameParamType::SecurityCount))
        TopUpTo(FIRST_OFFICER_BUDGET);
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->OnPressedRoomsButton();
        PointFinger(window->GetCopTutorialButton());
        window->EnableFadePanel(true);
        const UpgradePoliceWindow::Rows items = window->GetRoom1UpgradeItems();
        Item(items, 1, NotInteractable);
        ItemsFrom(items, 2, Faded);
    }
    // An officer hired before a restart is never hired again.
    return StepEnd::WaitsFor(GameEvents::BuyUpgrade, [this] { return IsHired(GameParamType::SecurityCount); });
}

StepEnd PrisonScript::SpawnVipPrisonerDelay(const TutorialConfig& row) {
    Bundle(GameFlag::TutorialSaveStep5);
    // With the free VIP taken the step ends at once, and the show would bring another one during the steps after.
    if (!_flags->Has(GameFlag::FreeVIPPrisoner))
        InvokeSystem::StartInvoke({this, [this, &row] { Tutorial().ShowVipPrisoner(row); }}, SHOW_DELAY);
    _flags->Set(GameFlag::TutorialSaveStep5);
    HideArrows();
    HideFinger();
    ClearArrows();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->EnableFadePanel(false);
        const UpgradePoliceWindow::Rows items = window->GetRoom1UpgradeItems();
        Item(items, 0, Interactable);
        ItemsFrom(items, 2, NotFaded);
    }
    // Only the first VIP comes free: one taken before a restart leaves none to take.
    return StepEnd::WaitsFor(GameEvents::TookVipPrisoner, [this] { return _flags->Has(GameFlag::FreeVIPPrisoner); });
}

StepEnd PrisonScript::MoveVipToCell() {
    HideArrows();
    CloseTip();
    ClearArrows();
    const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::MoveToSingleCell);
    if (!marker)
        return StepEnd::Next();
    if (const Ref<BasePrisonCell> cell = Holder<BasePrisonCell>(marker))
        cell->CameraLook();
    // After a restart past the free VIP he leads nobody, and no VIP will reach a cell.
    return StepEnd::WaitsFor(GameEvents::VipInCell,
                             [this] { return !AnyOf(_units->GetAllUnitsFromPlayer(), IsFormerVip); });
}

StepEnd PrisonScript::ActivateUpgradePlayerPoint(const TutorialConfig& row) {
    Tutorial().ShowPlayerUpgradePoint(row);
    _flags->Set(GameFlag::TutorialSaveStep17);
    // An ability bought before a restart that goes on from here leaves nothing to open the window for.
    return StepEnd::WaitsFor(GameEvents::OpenUpgradePlayerWindow, [this] { return IsPlayerUpgraded(); });
}

StepEnd PrisonScript::CloseUpgradeWindow() {
    HideArrows();
    ClearArrows();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        HideFinger();
        window->EnableFadePanel(false);
        const UpgradePoliceWindow::Rows items = window->GetPlayerUpgradeItems();
        Item(items, 0, Interactable);
        ItemsFrom(items, 1, NotFaded);
        window->Close();
    }
    return StepEnd::Next();
}

StepEnd PrisonScript::CloseCashier() {
    _flags->Set(GameFlag::TutorialSaveStep8);
    HideArrows();
    CloseTip();
    HideFinger();
    ClearArrows();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->Close();
        AllButCashierRow(window->GetRoom1UpgradeItems());
    }
    return StepEnd::Next();
}

bool PrisonScript::IsPlayerUpgraded() const {
    return AnyOf(ABILITIES, [this](GameParamType ability) { return _upgrades->GetLevel(ability) > 1; });
}

} // namespace sh
