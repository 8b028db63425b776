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

void NotInteractable(UpgradeRow& item) {
    item.SetInteractableButton(false);
}

void Interactable(UpgradeRow& item) {
    item.SetInteractableButton(true);
}

void Faded(UpgradeRow& item) {
    item.EnableFade(true);
}

void NotFaded(UpgradeRow& item) {
    item.EnableFade(false);
}

void Shown(UpgradeRow& item) {
    item.SetActive(true);
}

void Hidden(UpgradeRow& item) {
    item.SetActive(false);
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
    if (!marker)
        return StepEnd::Next();
    const Ref<UpgradePolicePointView> point = Holder<UpgradePolicePointView>(marker);
    // AppeasePrisoner has always set the save flag by now, so the flag alone would skip the show every time; and
    // without the show's CashierBought the window never tells that it was opened for the cashier.
    if (point && (!wasSet || !_flags->Has(GameFlag::CashierBought))) {
        const auto show = [this, point, marker] {
            if (point && marker)
                Tutorial().ShowUpgradeCashierDelay(*point, *marker);
        };
        InvokeSystem::StartInvoke({this, show}, SHOW_DELAY);
    }
    _flags->Set(GameFlag::TutorialSaveStep7);
    return StepEnd::WaitsFor(GameEvents::OpenUpgradeForCashier,
                             [this] { return IsHired(GameParamType::CashierRoom1); });
}

StepEnd PrisonScript::BuyCashier() {
    HidePlayerArrow();
    CloseTip();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        TopUpTo(_police->GetPrice(GameParamType::CashierRoom1));
        window->OnPressedRoomsButton();
        PointFinger(window->GetTutorialButtonForCashier());
        const UpgradePoliceWindow::Rows items = window->GetRoom1UpgradeItems();
        Item(items, 0, [](UpgradeRow& item) {
            item.SetActive(true);
            item.SetInteractableButton(false);
        });
        ItemsFrom(items, 1, Hidden);
    }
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
    return StepEnd::WaitsFor(GameEvents::AppeasedPrisoner, [this] { return _units->GetAngryPrisoners().empty(); });
}

StepEnd PrisonScript::BuyCop() {
    HideArrows();
    CloseTip();
    TopUpTo(FIRST_OFFICER_BUDGET);
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->OnPressedRoomsButton();
        PointFinger(window->GetCopTutorialButton());
        window->EnableFadePanel(true);
        const UpgradePoliceWindow::Rows items = window->GetRoom1UpgradeItems();
        Item(items, 1, NotInteractable);
        ItemsFrom(items, 2, Faded);
    }
    return StepEnd::WaitsFor(GameEvents::BuyUpgrade, [this] { return IsHired(GameParamType::SecurityCount); });
}

StepEnd PrisonScript::SpawnVipPrisonerDelay(const TutorialConfig& row) {
    Bundle(GameFlag::TutorialSaveStep5);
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
    return StepEnd::WaitsFor(GameEvents::VipInCell,
                             [this] { return !AnyOf(_units->GetAllUnitsFromPlayer(), IsFormerVip); });
}

StepEnd PrisonScript::ActivateUpgradePlayerPoint(const TutorialConfig& row) {
    Tutorial().ShowPlayerUpgradePoint(row);
    _flags->Set(GameFlag::TutorialSaveStep17);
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
        const UpgradePoliceWindow::Rows items = window->GetRoom1UpgradeItems();
        Item(items, 0, Hidden);
        ItemsFrom(items, 1, Shown);
    }
    return StepEnd::Next();
}

bool PrisonScript::IsPlayerUpgraded() const {
    return AnyOf(ABILITIES, [this](GameParamType ability) { return _upgrades->GetLevel(ability) > 1; });
}

} // namespace sh
