#include "progression/tutorial/scripts/FirstPrisonersScript.h"

#include "core/balance/TutorialConfig.h"
#include "core/camera/GameCamera.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/search/ObjectLevelSearchSystem.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "engine/base/Lists.h"
#include "engine/base/Names.h"
#include "engine/base/Strings.h"
#include "progression/rewards/RewardFactory.h"
#include "progression/tasks/TaskTargetPoint.h"
#include "progression/tutorial/TutorialSystem.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "ui/upgrades/UpgradePointWindow.h"
#include "ui/upgrades/UpgradeUIItem.h"
#include "units/UnitFactory.h"
#include "units/buses/BusSpawner.h"
#include "units/buses/BusSystem.h"
#include "units/clients/AIUnit.h"
#include "world/cells/BasePrisonCell.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerView.h"
#include "world/points/BuyablePoint.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatsPoint.h"

namespace sh {

namespace {

/// The id of the first bus zone, and of its stop, seats, spawner and upgrade pad.
constexpr int FIRST_ZONE = 1;
constexpr int FIRST_REGISTER = 0;
constexpr float LOOK_TIME = 1.5f;
constexpr float ENTRY_LOOK_DELAY = 1;
const Vec3 CASE_ARROW_OFFSET{0, 0.5f, 0};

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
    Add(table, Step::TakePrisoner, &Self::TakePrisoner);
    Add(table, Step::BuyCell, &Self::BuyCell);
    Add(table, Step::MoveToCell, &Self::MoveToCell);
    Add(table, Step::WaitingNextStep, &Self::WaitingNextStep);
    Add(table, Step::ServeCriminal, &Self::ServeCriminal);
    Add(table, Step::TakePrisonerAgain, &Self::TakePrisonerAgain);
    Add(table, Step::TakeRewardCase, &Self::TakeRewardCase);
    Add(table, Step::WaitingRewardCase, &Self::WaitingRewardCase);
    Add(table, Step::WaitingPutPrisoners, &Self::WaitingPutPrisoners);
    Add(table, Step::BuyBusStation, &Self::BuyBusStation);
    Add(table, Step::BuyBusPrisonerSeat, &Self::BuyBusPrisonerSeat);
    Add(table, Step::WaitingUnit, &Self::WaitingUnit);
    Add(table, Step::WaitingOrangeUnit, &Self::WaitingOrangeUnit);
    Add(table, Step::ShowBusUpgrade, &Self::ShowBusUpgrade);
    Add(table, Step::MoveToBusUpgrade, &Self::MoveToBusUpgrade);
    Add(table, Step::BuyBusCapacity, &Self::BuyBusCapacity);
    Add(table, Step::CloseBusUpgrade, &Self::CloseBusUpgrade);
}

StepEnd FirstPrisonersScript::StartTutorial() {
    Tutorial().ApplyBundle(GameFlag::None);
    return StepEnd::Next();
}

StepEnd FirstPrisonersScript::TakePrisoner(const TutorialConfig& row) {
    _gameCamera->LookAt(&_player->GetNode());
    _gameCamera->Follow(&_player->GetNode(), true);
    _playerInput->InputOn();
    Tip(row);
    Tutorial().ShowUnitDelay();
    if (const Ref<BusSpawner> spawner = Spawner())
        spawner->StopProgress();
    // Standing by the bench, he may have picked a prisoner up already, while the bus unloaded.
    return StepEnd::WaitsFor(GameEvents::TakePrisoner, [this] { return IsLeadingSomeone(); });
}

StepEnd FirstPrisonersScript::BuyCell(const TutorialConfig& row) {
    const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::MoveToSingleCell);
    const Ref<BasePrisonCell> cell = Holder<BasePrisonCell>(marker);
    if (marker) {
        marker->SetActive(true);
        if (cell)
            cell->CameraLook();
    }
    Tip(row);
    if (marker)
        ArrowsOn(*marker, true);
    // He leads a prisoner who fits no other cell, so he can earn nothing until he has bought this one; and a restart
    // has taken the pile that he could have paid with.
    if (cell && !CanCollectMoney())
        TopUpTo(cell->PriceLeft());
    // A cell bought before a restart, which goes on from the second prisoner, never tells of its purchase again.
    return StepEnd::WaitsFor(GameEvents::BuyCell, [cell] { return cell && cell->IsBought(); });
}

StepEnd FirstPrisonersScript::MoveToCell(const TutorialConfig& row) {
    HideTargetArrow();
    const std::optional<TutorialTarget> target = ParseEnum<TutorialTarget>(row.StepActionParam1);
    const Ref<CustomTutorialTarget> marker = target ? ActiveMarker(*target) : nullptr;
    if (!marker)
        return StepEnd::Next();
    ArrowsOn(*marker, true);
    Tip(row);
    // He may have walked his prisoner into the cell already, before the arrow showed him the way.
    return StepEnd::WaitsFor(GameEvents::MoveToCell, [this] { return !IsLeadingSomeone(); });
}

StepEnd FirstPrisonersScript::WaitingNextStep() {
    Bundle(GameFlag::TutorialSaveStep3);
    _units->DecreaseDividerStayPoint(1);
    _rewardFactory->RunFirstCooldown();
    SetFlags({GameFlag::GotRewardCase, GameFlag::TutorialSaveStep3, GameFlag::CanSpawnPrisoner1});
    HideArrows();
    CloseTip();
    ClearArrows();
    Tutorial().EnableThirdSingleCell(true);
    return StepEnd::Next();
}

StepEnd FirstPrisonersScript::ServeCriminal(const TutorialConfig& row) {
    HideArrows();
    CloseTip();
    const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::CashRegister);
    if (!marker)
        return StepEnd::Next();
    marker->SetActive(true);
    ArrowsOn(*marker);
    Tip(row);
    // The prisoner may have done his time and paid at the register before the arrow showed it.
    return StepEnd::WaitsFor(GameEvents::ServeCriminal, [this] { return !AnyOf(_units->GetAllUnit(), HasYetToPay); });
}

StepEnd FirstPrisonersScript::TakePrisonerAgain(const TutorialConfig& row) {
    Bundle(GameFlag::TutorialSaveStep1);
    SetFlags({GameFlag::TutorialSaveStep1, GameFlag::ContinueGame, GameFlag::SpawnPrisoner1});
    HideArrows();
    HideFinger();
    CloseTip();
    Tutorial().ShowUnitDelay();
    _playerInput->InputOn();
    Tip(row);
    // Standing by the bench, he may have picked an orange prisoner up already, while the bus unloaded.
    return StepEnd::WaitsFor(GameEvents::TakePrisoner, [this] { return IsLeadingSomeone(); });
}

StepEnd FirstPrisonersScript::TakeRewardCase(const TutorialConfig& row) {
    const int pointId = TryParseInt(row.StepActionParam1).value_or(0);
    const Ref<LevelView> level = _levelSystem->CurrentLevel();
    const Ref<TaskTargetPoint> point = level ? FindTaskTarget(*level, pointId) : nullptr;
    if (point && point->CameraPoint)
        _gameCamera->TutorialMoveTo(*point->CameraPoint, LOOK_TIME, false, false);
    _flags->RemoveFlag(GameFlag::SpawnForTutorial);
    if (point)
        ArrowsOn(point->GetNode(), CASE_ARROW_OFFSET, Vec3(0));
    Tip(row);
    // He may have picked the case up as it landed, before the arrow showed it; and a case claimed before a
    // restart is not laid out again.
    return StepEnd::WaitsFor(GameEvents::GotRewardCase, [this] { return _rewardFactory->Cases().empty(); });
}

StepEnd FirstPrisonersScript::WaitingRewardCase() {
    _flags->Set(GameFlag::CanSpawnCase);
    // After a restart past the first served prisoner the case lies by the register already, laid out again as the
    // game loaded, and no prisoner leaves another; or it was claimed before the restart, and none comes at all.
    return StepEnd::WaitsFor(GameEvents::WaitingRewardCase, [this] {
        return !_rewardFactory->Cases().empty() || _flags->Has(GameFlag::FreeRewardedCase);
    });
}

StepEnd FirstPrisonersScript::WaitingPutPrisoners() {
    Bundle(GameFlag::TutorialSaveStep2);
    Tutorial().EnableSecondSingleCell(true);
    _flags->Set(GameFlag::TutorialSaveStep2);
    _flags->RemoveFlag(GameFlag::SpawnPrisoner1);
    SetFlags({GameFlag::LowPrisonerSpawn, GameFlag::CanSpawnCase, GameFlag::FirstTask});
    HideArrows();
    HideFinger();
    CloseTip();
    ClearArrows();
    return StepEnd::Next();
}

// The bus station

StepEnd FirstPrisonersScript::BuyTarget(const TutorialConfig& row, TypeTarget type) {
    const Ref<SearchedTarget> target = FindTarget(type);
    Tip(row);
    if (!target)
        return StepEnd::Next();
    target->ShowWithArrows();
    const Ref<BuyablePoint> point = target->GetNode().GetComponentInParent<BuyablePoint>();
    // A restart before the first save starts the tutorial over, with the stop or its bench perhaps bought already.
    return StepEnd::WaitsFor(GameEvents::BuyPoint, [point] { return point && point->IsBought(); });
}

StepEnd FirstPrisonersScript::WaitingUnit() {
    HideArrows();
    CloseTip();
    InvokeSystem::StartInvoke({&Tutorial(), &TutorialSystem::ShowEntryDelay}, ENTRY_LOOK_DELAY);
    // A bus may have filled the bench before the step began, and no bus unloads onto a full bench.
    return StepEnd::WaitsFor(GameEvents::UnitSpawned,
                             [this] { return _busSystem->GetFreeSeatsCount(FIRST_ZONE) == 0; });
}

StepEnd FirstPrisonersScript::WaitingOrangeUnit(const TutorialConfig& row) {
    HideArrows();
    Tip(row);
    if (const Ref<BusSpawner> spawner = Spawner()) {
        spawner->OnCompletedEvent();
        spawner->PlayProgress();
    }
    return StepEnd::WaitsFor(GameEvents::UnitSpawned);
}

StepEnd FirstPrisonersScript::ShowBusUpgrade() {
    const Ref<SearchedTarget> pad = FindTarget(TypeTarget::UpgradePoint);
    CloseTip();
    if (!pad)
        return StepEnd::Next();
    pad->Enable();
    pad->TutorialShow();
    return StepEnd::WaitsFor(GameEvents::CameraMoved);
}

StepEnd FirstPrisonersScript::MoveToBusUpgrade(const TutorialConfig& row) {
    Tip(row);
    // He may be standing on the pad with its window open since the look at it, or have bought the capacity before
    // a restart, after which nobody need open the window.
    return StepEnd::WaitsFor(GameEvents::OpenBusWindow, [this] {
        const Ref<UpgradePointWindow> window = PointWindow();
        return IsBusUpgraded() || (window && window->IsOpened());
    });
}

StepEnd FirstPrisonersScript::BuyBusCapacity() {
    HideArrows();
    CloseTip();
    // With the capacity bought before a restart the step ends at once, and the next level's price would be a gift.
    if (!IsBusUpgraded())
        TopUpTo(_upgradePointSystem->GetNextPrice(PointType::BusPoint, FIRST_ZONE, GameParamType::BusCapacity));
    if (const Ref<UpgradePointWindow> window = PointWindow()) {
        PointFinger(window->GetTutorialButton());
        Item(window->Items(), 0, NotInteractable);
        ItemsFrom(window->Items(), 1, Faded);
    }
    // A capacity bought before a restart is never bought again.
    return StepEnd::WaitsFor(GameEvents::BuyUpgrade, [this] { return IsBusUpgraded(); });
}

StepEnd FirstPrisonersScript::CloseBusUpgrade() {
    HideArrows();
    ClearArrows();
    if (const Ref<UpgradePointWindow> window = PointWindow()) {
        window->Close();
        Item(window->Items(), 0, Interactable);
        ItemsFrom(window->Items(), 1, NotFaded);
    }
    return StepEnd::Next();
}

// What the steps share

Ref<SearchedTarget> FirstPrisonersScript::FindTarget(TypeTarget type) const {
    return _levelSearchSystem->GetTargetById(PartTarget::Room1, type, FIRST_ZONE);
}

/// The search logs a level without one; the steps then leave the buses alone.
Ref<BusSpawner> FirstPrisonersScript::Spawner() const {
    return _levelSearchSystem->GetPointTypeOfById<BusSpawner>(PartTarget::Room1, TypeTarget::Spawner, FIRST_ZONE);
}

bool FirstPrisonersScript::IsLeadingSomeone() const {
    return !_units->GetAllUnitsFromPlayer().empty();
}

bool FirstPrisonersScript::CanCollectMoney() const {
    const Ref<CashRegisterPoint> first = _points->GetCashierPointById(FIRST_REGISTER);
    return first && first->CurrentSoftCount() > 0;
}

bool FirstPrisonersScript::IsBusUpgraded() const {
    return _upgradePointSystem->GetLevel(PointType::BusPoint, FIRST_ZONE, GameParamType::BusCapacity) > 1;
}

} // namespace sh
