#include "progression/tutorial/scripts/FirstPrisonersScript.h"

#include "core/balance/TutorialConfig.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/search/ObjectLevelSearchSystem.h"
#include "core/state/GameFlags.h"
#include "core/windows/BaseButton.h"
#include "engine/base/Strings.h"
#include "progression/rewards/RewardCase.h"
#include "progression/rewards/RewardFactory.h"
#include "progression/tasks/TaskTargetPoint.h"
#include "progression/tutorial/TutorialStage.h"
#include "progression/tutorial/UpgradeLesson.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "ui/upgrades/UpgradePointWindow.h"
#include "ui/upgrades/UpgradeUIItem.h"
#include "units/UnitFactory.h"
#include "units/buses/BusSpawner.h"
#include "units/buses/BusSystem.h"
#include "units/clients/AIUnit.h"
#include "world/cells/BasePrisonCell.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatsPoint.h"

namespace sh {

namespace {

/// The id of the first bus zone, of its stop and of its markers.
constexpr int FIRST_ZONE = 1;
constexpr int FIRST_REGISTER = 0;
const Vec3 ARROW_OFFSET{0, 0.5f, 0};

bool IsOnBench(const Ref<AIUnit>& unit) {
    return unit->Owner().As<PrisonerSeatsPoint>() != nullptr;
}

/// One who has paid wears a civilian's skin.
bool HasYetToPay(const Ref<AIUnit>& unit) {
    return (unit->Skin() == UnitSkinType::Prisoner1 || unit->Skin() == UnitSkinType::Prisoner2) && !IsOnBench(unit);
}

} // namespace

void FirstPrisonersScript::Register(StepTable& table) {
    using Step = TutorialStepAction;
    using Self = FirstPrisonersScript;
    Add(table, Step::None, &Self::StartTutorial);
    Add(table, Step::StartTutorial, &Self::StartTutorial);
    Add(table, Step::BuyBusStation, &Self::BuyBusStation);
    Add(table, Step::BuyBusPrisonerSeat, &Self::BuyBusPrisonerSeat);
    Add(table, Step::WaitingUnit, &Self::WaitingUnit);
    Add(table, Step::TakePrisoner, &Self::TakePrisoner);
    Add(table, Step::MoveToCell, &Self::MoveToCell);
    Add(table, Step::ServeCriminal, &Self::ServeCriminal);
    Add(table, Step::WaitingOrangeUnit, &Self::WaitingOrangeUnit);
    Add(table, Step::TakePrisonerAgain, &Self::TakePrisonerAgain);
    Add(table, Step::BuyCell, &Self::BuyCell);
    Add(table, Step::WaitingPutPrisoners, &Self::WaitingPutPrisoners);
    Add(table, Step::WaitingRewardCase, &Self::WaitingRewardCase);
    Add(table, Step::TakeRewardCase, &Self::TakeRewardCase);
    Add(table, Step::WaitingNextStep, &Self::WaitingNextStep);
    Add(table, Step::ShowBusUpgrade, &Self::ShowBusUpgrade);
    Add(table, Step::MoveToBusUpgrade, &Self::MoveToBusUpgrade);
    Add(table, Step::BuyBusCapacity, &Self::BuyBusCapacity);
    Add(table, Step::CloseBusUpgrade, &Self::CloseBusUpgrade);
}

StepEnd FirstPrisonersScript::StartTutorial() {
    Stage().Restore(GameFlag::None);
    return StepEnd::AtOnce();
}

StepEnd FirstPrisonersScript::BuyTarget(TypeTarget type) {
    const Ref<SearchedTarget> target = FindTarget(type);
    const Ref<BuyablePoint> point = target ? target->GetNode().GetComponentInParent<BuyablePoint>() : nullptr;
    if (!point)
        return StepEnd::AtOnce();
    Guide().PointArrows([point, target] { return ArrowAim{&point->BuyPad()->GetNode(), target->Offset()}; });
    return StepEnd::On(GameEvents::BuyPoint, [point] { return point->IsBought(); });
}

StepEnd FirstPrisonersScript::WaitingUnit() {
    if (const Ref<CustomTutorialTarget> entry = Stage().Marker(TutorialTarget::Entry))
        LookFrom(entry->Position(), 1);
    return StepEnd::On(GameEvents::UnitSpawned, [this] { return _busSystem->GetFreeSeatsCount(FIRST_ZONE) == 0; });
}

StepEnd FirstPrisonersScript::TakePrisoner() {
    Spawner()->StopProgress();
    Guide().PointArrows([this] { return AimAt(WaitingPrisoner()); });
    return StepEnd::On(GameEvents::TakePrisoner, [this] { return IsLeadingSomeone() || !WaitingPrisoner(); });
}

StepEnd FirstPrisonersScript::MoveToCell(const TutorialConfig& row) {
    const TutorialTarget target = ParseEnum<TutorialTarget>(row.StepActionParam1).value_or(TutorialTarget::None);
    const Ref<CustomTutorialTarget> marker = Stage().ActiveMarker(target);
    if (!marker)
        return StepEnd::AtOnce();
    Guide().PointArrows([this, marker] {
        const ArrowAim cell = AimAtCellForFollower();
        return cell.Target || !marker ? cell : ArrowAim{&marker->GetNode(), marker->Offset()};
    });
    return StepEnd::On(GameEvents::MoveToCell, [this] { return !IsLeadingSomeone(); });
}

StepEnd FirstPrisonersScript::ServeCriminal() {
    if (!Stage().Marker(TutorialTarget::CashRegister))
        return StepEnd::AtOnce();
    Stage().Enable(TutorialTarget::CashRegister, true);
    PointAt(TutorialTarget::CashRegister);
    return StepEnd::On(GameEvents::ServeCriminal, [this] { return !AnyOf(_units->GetAllUnit(), HasYetToPay); });
}

StepEnd FirstPrisonersScript::WaitingOrangeUnit() {
    Spawner()->OnCompletedEvent();
    Spawner()->PlayProgress();
    Guide().PointArrows([this] { return AimAtMoney(); });
    return StepEnd::On(GameEvents::UnitSpawned, [this] { return _busSystem->GetFreeSeatsCount(FIRST_ZONE) == 0; });
}

StepEnd FirstPrisonersScript::TakePrisonerAgain() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep1);
    SetFlags({GameFlag::ContinueGame, GameFlag::SpawnPrisoner1});
    Guide().PointArrows([this] { return AimAt(WaitingPrisoner()); });
    return StepEnd::On(GameEvents::TakePrisoner, [this] { return IsLeadingSomeone(); });
}

StepEnd FirstPrisonersScript::BuyCell() {
    Stage().Enable(TutorialTarget::MoveToSingleCell, true);
    const Ref<BasePrisonCell> cell = Stage().Holder<BasePrisonCell>(TutorialTarget::MoveToSingleCell);
    if (!cell || cell->IsBought())
        return StepEnd::AtOnce();

    // He leads a prisoner who fits no other cell, so he can earn nothing more, and a restart has lost the pile.
    if (!AimAtMoney().Target)
        TopUpTo(LeftToPay(*cell));
    Guide().Look(0, [cell] { cell->CameraLook(); });
    Guide().PointArrows([this, cell] {
        const ArrowAim pad = AimAtPurchase(*cell);
        return pad.Target ? pad : AimAtMoney();
    });
    return StepEnd::On(GameEvents::BuyCell, [cell] { return cell->IsBought(); });
}

StepEnd FirstPrisonersScript::WaitingPutPrisoners() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep2);
    Stage().Enable(TutorialTarget::TutorialSecondCells, true);
    _flags->RemoveFlag(GameFlag::SpawnPrisoner1);
    SetFlags({GameFlag::LowPrisonerSpawn, GameFlag::CanSpawnCase, GameFlag::FirstTask});
    return StepEnd::AtOnce();
}

StepEnd FirstPrisonersScript::WaitingRewardCase() {
    _flags->Set(GameFlag::CanSpawnCase, !HasFirstCaseCome());
    return StepEnd::On(GameEvents::WaitingRewardCase, [this] { return HasFirstCaseCome(); });
}

StepEnd FirstPrisonersScript::TakeRewardCase(const TutorialConfig& row) {
    _flags->RemoveFlag(GameFlag::SpawnForTutorial);
    const int targetId = TryParseInt(row.StepActionParam1).value_or(0);
    if (const Ref<TaskTargetPoint> target = FindTaskTarget(*_levelSystem->CurrentLevel(), targetId))
        LookFrom(target->CameraPoint->Position());
    Guide().PointArrows([this] {
        const std::vector<Ref<RewardCase>> cases = _rewardFactory->Cases();
        return cases.empty() ? ArrowAim{} : ArrowAim{&cases.front()->GetNode(), ARROW_OFFSET};
    });
    return StepEnd::On(GameEvents::GotRewardCase, [this] { return _rewardFactory->Cases().empty(); });
}

StepEnd FirstPrisonersScript::WaitingNextStep() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep3);
    _rewardFactory->RunFirstCooldown();
    SetFlags({GameFlag::GotRewardCase, GameFlag::CanSpawnPrisoner1});
    Stage().Enable(TutorialTarget::TutorialThirdCells, true);
    return StepEnd::AtOnce();
}

StepEnd FirstPrisonersScript::ShowBusUpgrade() {
    const Ref<SearchedTarget> pad = FindTarget(TypeTarget::UpgradePoint);
    if (pad)
        pad->Enable();
    if (!pad || IsBusUpgraded())
        return StepEnd::AtOnce();
    Guide().Look(0, [pad] { pad->TutorialShow(); });
    return AfterLook();
}

StepEnd FirstPrisonersScript::MoveToBusUpgrade() {
    Guide().PointArrows([this] { return AimAtTarget(TypeTarget::UpgradePoint); });
    return StepEnd::On(GameEvents::OpenBusWindow, [this] {
        return IsBusUpgraded() || Lesson().PointWindow()->IsOpened() || !FindTarget(TypeTarget::UpgradePoint);
    });
}

StepEnd FirstPrisonersScript::BuyBusCapacity() {
    if (IsBusUpgraded() || !FindTarget(TypeTarget::UpgradePoint))
        return StepEnd::AtOnce();
    const int price = _upgradePointSystem->GetNextPrice(PointType::BusPoint, FIRST_ZONE, GameParamType::BusCapacity);
    TopUpTo(price);

    UpgradePointWindow& window = *Lesson().PointWindow();
    window.UpdateContent();
    Lesson().Focus(window.Items(), 0, UpgradeLesson::OtherRows::Faded);
    const auto pad = [this] { return AimAtTarget(TypeTarget::UpgradePoint); };
    PointAtPurchaseButton(window.GetTutorialButton(), pad, price);
    return StepEnd::On(GameEvents::BuyUpgrade, [this] { return IsBusUpgraded(); });
}

StepEnd FirstPrisonersScript::CloseBusUpgrade() {
    if (const Ref<UpgradePointWindow> window = Lesson().PointWindow(); !window->IsClosed())
        window->Close();
    return StepEnd::AtOnce();
}

Ref<SearchedTarget> FirstPrisonersScript::FindTarget(TypeTarget type) const {
    return _levelSearchSystem->GetTargetById(PartTarget::Room1, type, FIRST_ZONE);
}

ArrowAim FirstPrisonersScript::AimAtTarget(TypeTarget type) const {
    const Ref<SearchedTarget> target = FindTarget(type);
    return target ? ArrowAim{&target->GetNode(), target->Offset()} : ArrowAim{};
}

/// Nothing while the first register's pile is empty.
ArrowAim FirstPrisonersScript::AimAtMoney() const {
    const Ref<CashRegisterPoint> first = _points->GetCashierPointById(FIRST_REGISTER);
    return first && first->CurrentSoftCount() > 0 ? ArrowAim{&first->MoneyPad()->GetNode(), ARROW_OFFSET} : ArrowAim{};
}

Ref<BusSpawner> FirstPrisonersScript::Spawner() const {
    return _levelSearchSystem->GetPointTypeOfById<BusSpawner>(PartTarget::Room1, TypeTarget::Spawner, FIRST_ZONE);
}

Ref<AIUnit> FirstPrisonersScript::WaitingPrisoner() const {
    return FirstOf(_units->GetAllUnit(), IsOnBench);
}

bool FirstPrisonersScript::HasFirstCaseCome() const {
    return !_rewardFactory->Cases().empty() || _flags->Has(GameFlag::FreeRewardedCase);
}

bool FirstPrisonersScript::IsBusUpgraded() const {
    return _upgradePointSystem->GetLevel(PointType::BusPoint, FIRST_ZONE, GameParamType::BusCapacity) > 1;
}

} // namespace sh
