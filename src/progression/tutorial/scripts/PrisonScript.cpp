#include "progression/tutorial/scripts/PrisonScript.h"

#include "core/state/GameFlags.h"
#include "core/windows/BaseButton.h"
#include "progression/tutorial/TutorialStage.h"
#include "progression/tutorial/UpgradeLesson.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/clients/AggressiveView.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/cells/BasePrisonCell.h"
#include "world/spawners/VIPPrisonerSpawnPoint.h"

namespace sh {

namespace {

constexpr int FIRST_OFFICER_BUDGET = 50;
constexpr int OFFICER_ROW = 1;
constexpr GameParamType ABILITIES[] = {GameParamType::CollectRange, GameParamType::CriminalCapacity,
                                       GameParamType::ItemCapacity, GameParamType::PlayerSpeed};
const Vec3 ARROW_OFFSET{0, 0.4f, 0};

bool IsFormerVip(const Ref<AIUnit>& unit) {
    return unit->IsWasVip();
}

bool WillTurnAngry(const Ref<AIUnit>& unit) {
    return unit->IsWasVip() && unit->CurrentCell() && !unit->IsWasAngry();
}

} // namespace

const TutorialScript::CashierLesson PrisonScript::CASHIER{
    .Pad = TutorialTarget::UpgradePrisonPoint,
    .Cashier = GameParamType::CashierRoom1,
    .RoomNumber = 1,
    .Rows = &UpgradePoliceWindow::GetRoom1UpgradeItems,
    .Button = &UpgradePoliceWindow::GetTutorialButtonForCashier,
    .Opened = GameEvents::OpenUpgradeForCashier,
    .Hired = GameEvents::BuyCashier,
};

void PrisonScript::Register(StepTable& table) {
    using Step = TutorialStepAction;
    using Self = PrisonScript;
    Add(table, Step::MoveToUpgradePoint, &Self::MoveToUpgradePoint);
    Add(table, Step::BuyCop, &Self::BuyCop);
    Add(table, Step::ClosePlayerUpgrade, &Self::ClosePlayerUpgrade);
    Add(table, Step::SpawnVipPrisonerDelay, &Self::SpawnVipPrisonerDelay);
    Add(table, Step::MoveVipToCell, &Self::MoveVipToCell);
    Add(table, Step::WaitingAggressive, &Self::WaitingAggressive);
    Add(table, Step::LookAtAggressive, &Self::LookAtAggressive);
    Add(table, Step::AppeasePrisoner, &Self::AppeasePrisoner);
    Add(table, Step::GoToBuyCashier, &Self::GoToBuyCashier);
    Add(table, Step::BuyCashier, &Self::BuyCashier);
    Add(table, Step::CloseCashier, &Self::CloseCashier);
    Add(table, Step::ActivateUpgradePlayerPoint, &Self::ActivateUpgradePlayerPoint);
    Add(table, Step::BuyPlayerUpgrade, &Self::BuyPlayerUpgrade);
    Add(table, Step::CloseUpgradeWindow, &Self::CloseStaffWindow);
}

StepEnd PrisonScript::MoveToUpgradePoint() {
    const bool isResumed = _flags->Has(GameFlag::TutorialSaveStep4);
    if (isResumed)
        Stage().Restore(GameFlag::TutorialSaveStep4);
    if (!Stage().Marker(CASHIER.Pad))
        return StepEnd::AtOnce();
    _flags->Set(GameFlag::TutorialSaveStep4);
    Stage().Enable(CASHIER.Pad, true);
    PointAt(CASHIER.Pad);
    if (!isResumed)
        LookAt(CASHIER.Pad);
    return StepEnd::On(GameEvents::OpenUpgradeWindow, [this] { return IsHired(GameParamType::SecurityCount); });
}

StepEnd PrisonScript::BuyCop() {
    if (IsHired(GameParamType::SecurityCount) || !Stage().Marker(CASHIER.Pad))
        return StepEnd::AtOnce();
    TopUpTo(FIRST_OFFICER_BUDGET);

    UpgradePoliceWindow& window = *Lesson().StaffWindow();
    window.OnPressedRoomsButton();
    window.EnableFadePanel(true);
    Lesson().Focus(window.GetRoom1UpgradeItems(), OFFICER_ROW, UpgradeLesson::OtherRows::Faded);
    const auto pad = [this] { return AimAt(CASHIER.Pad); };
    PointAtPurchaseButton(window.GetCopTutorialButton(), pad, _police->GetAIPrice(GameParamType::SecurityCount));
    return StepEnd::On(GameEvents::BuyUpgrade, [this] { return IsHired(GameParamType::SecurityCount); });
}

StepEnd PrisonScript::ClosePlayerUpgrade() {
    _flags->Set(GameFlag::NormalPrisonerSpawn);
    _flags->RemoveFlag(GameFlag::LowPrisonerSpawn);
    Stage().EnableRoomObjects(TutorialTarget::BlockBuyPoint, true);
    return CloseStaffWindow();
}

StepEnd PrisonScript::SpawnVipPrisonerDelay() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep5);
    const Ref<VIPPrisonerSpawnPoint> spot = Stage().Holder<VIPPrisonerSpawnPoint>(TutorialTarget::VipSpawnPoint);
    if (!spot)
        return StepEnd::AtOnce();
    Guide().Look(1, [this, spot] {
        spot->SpawnForTutorial();
        spot->CameraLook();
        PointAt(TutorialTarget::VipSpawnPoint);
    });
    // Any VIP after the first would cost an ad.
    return StepEnd::On(GameEvents::TookVipPrisoner, [this] { return _flags->Has(GameFlag::FreeVIPPrisoner); });
}

StepEnd PrisonScript::MoveVipToCell() {
    const Ref<BasePrisonCell> cell = Stage().Holder<BasePrisonCell>(TutorialTarget::MoveToSingleCell);
    if (!cell)
        return StepEnd::AtOnce();
    Guide().Look(0, [cell] { cell->CameraLook(); });
    Guide().PointArrows([this] { return AimAtCellForFollower(true); });
    return StepEnd::On(GameEvents::VipInCell, [this] { return !AnyOf(_units->GetAllUnitsFromPlayer(), IsFormerVip); });
}

StepEnd PrisonScript::WaitingAggressive() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep6);
    for (const Ref<AIUnit>& unit : _units->GetAllUnit())
        if (unit->Skin() == UnitSkinType::Prisoner2)
            unit->OnCollider();
    if (AnyOf(_units->GetAllUnit(), WillTurnAngry))
        Stage().Aggression()->PlayTutorialAggressive();
    _flags->Set(GameFlag::TutorialSaveStep16);
    return StepEnd::On(GameEvents::ContinueTutorial, [this] { return !AnyOf(_units->GetAllUnit(), WillTurnAngry); });
}

StepEnd PrisonScript::LookAtAggressive() {
    Stage().EnsureAngryPrisoner();
    if (const Ref<AIUnit> prisoner = Stage().AngryPrisoner())
        Guide().Look(1, [cell = prisoner->CurrentCell()] { cell->CameraLook(); });
    return AfterLook();
}

StepEnd PrisonScript::AppeasePrisoner() {
    _flags->Set(GameFlag::TutorialSaveStep7);
    Guide().PointArrows([this] {
        const Ref<AIUnit> prisoner = Stage().AngryPrisoner();
        return prisoner ? ArrowAim{prisoner->CurrentCell()->GetAggressiveInteractivePoint(), ARROW_OFFSET} : ArrowAim{};
    });
    return StepEnd::On(GameEvents::AppeasedPrisoner, [this] { return !Stage().AngryPrisoner(); });
}

StepEnd PrisonScript::GoToBuyCashier() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep7);
    Stage().StartAggression();
    // Despite its name, this is what makes the window announce the cashier's lesson.
    _flags->Set(GameFlag::CashierBought);
    return GoToCashierPad(CASHIER, 1);
}

StepEnd PrisonScript::BuyCashier() {
    TopUpTo(_police->GetPrice(CASHIER.Cashier));
    return HireCashier(CASHIER);
}

StepEnd PrisonScript::CloseCashier() {
    _flags->Set(GameFlag::TutorialSaveStep8);
    return CloseStaffWindow();
}

StepEnd PrisonScript::ActivateUpgradePlayerPoint() {
    _flags->Set(GameFlag::TutorialSaveStep17);
    if (!Stage().Marker(TutorialTarget::UpgradePlayerPoint))
        return StepEnd::AtOnce();
    Stage().Enable(TutorialTarget::UpgradePlayerPoint, true);
    PointAt(TutorialTarget::UpgradePlayerPoint);
    LookAt(TutorialTarget::UpgradePlayerPoint);
    return StepEnd::On(GameEvents::OpenUpgradePlayerWindow, [this] { return IsPlayerUpgraded(); });
}

StepEnd PrisonScript::BuyPlayerUpgrade() {
    if (IsPlayerUpgraded() || !Stage().Marker(TutorialTarget::UpgradePlayerPoint))
        return StepEnd::AtOnce();
    UpgradePoliceWindow& window = *Lesson().StaffWindow();
    const UpgradePoliceWindow::Rows rows = window.GetPlayerUpgradeItems();
    window.OnPressedUpgradesButton();
    window.EnableFadePanel(true);
    Lesson().Focus(rows, 0, UpgradeLesson::OtherRows::Faded);
    const auto pad = [this] { return AimAt(TutorialTarget::UpgradePlayerPoint); };
    PointAtPurchaseButton(window.GetTutorialButton(), pad, _upgrades->GetPrice(rows.front()->UpgradeType()));
    return StepEnd::On(GameEvents::BuyUpgrade, [this] { return IsPlayerUpgraded(); });
}

bool PrisonScript::IsPlayerUpgraded() const {
    return AnyOf(ABILITIES, [this](GameParamType ability) { return _upgrades->GetLevel(ability) > 1; });
}

} // namespace sh
