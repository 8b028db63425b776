#include "progression/tutorial/scripts/GarageScript.h"

#include "core/state/GameFlags.h"
#include "core/windows/WindowsSystem.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/TutorialStage.h"
#include "ui/hud/GameWindow.h"
#include "ui/levelup/LevelUpRewardWindow.h"
#include "ui/settings/RateGameWindow.h"
#include "ui/tasks/TaskListWindow.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "world/areas/NewAreaPoint.h"
#include "world/garage/PoliceCarPoint.h"
#include "world/items/BaseGeneratorView.h"
#include "world/player/PlayerView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

namespace {

constexpr int BLUE_CELL_ID = 11;
constexpr int BLUE_CELL_REGION = 1;
constexpr int GARAGE_REGISTER = 1;
constexpr GameParamType FIRST_ORDER = GameParamType::Res1;
constexpr int FIRST_ORDER_SIZE = 3;

} // namespace

const TutorialScript::CashierLesson GarageScript::CASHIER{
    .Pad = TutorialTarget::Room2UpgradePoint,
    .Cashier = GameParamType::CashierRoom2,
    .RoomNumber = 2,
    .Rows = &UpgradePoliceWindow::GetRoom2UpgradeItems,
    .Button = &UpgradePoliceWindow::GetTutorialButtonForSecondCashier,
    .Opened = GameEvents::OpenRoom2UpgradePoint,
    .Hired = GameEvents::BuyRoom2Clerk,
};

void GarageScript::Register(StepTable& table) {
    using Step = TutorialStepAction;
    using Self = GarageScript;
    Add(table, Step::BuyNextRoom, &Self::BuyNextRoom);
    Add(table, Step::TapQuestButton, &Self::TapQuestButton);
    Add(table, Step::TapBuyBlueCellButton, &Self::TapBuyBlueCellButton);
    Add(table, Step::WaitForBuyRoom, &Self::WaitForBuyRoom);
    Add(table, Step::GoToResourcePickPoint, &Self::GoToResourcePickPoint);
    Add(table, Step::GoToPoliceCarPoint, &Self::GoToPoliceCarPoint);
    Add(table, Step::WaitForCarPolicemanCome, &Self::WaitForCarPolicemanCome);
    Add(table, Step::GoToCarPolicemanServePoint, &Self::GoToCarPolicemanServePoint);
    Add(table, Step::GoToRoom2UpgradePoint, &Self::GoToRoom2UpgradePoint);
    Add(table, Step::BuySecondCashier, &Self::BuySecondCashier);
    Add(table, Step::DisableFadePanelsFromUpgradeIcons, &Self::CloseStaffWindow);
    Add(table, Step::Finish, &Self::Finish);
}

/// The garage opens by itself, with a camera look, after the level-up window of its rank.
StepEnd GarageScript::BuyNextRoom() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep9);
    return StepEnd::When([this] {
        const bool isCelebrating = Guide().IsLooking() || !_windows->GetWindow<LevelUpRewardWindow>()->IsClosed();
        return !Garage() || (Stage().IsRankReached(*Garage()) && !isCelebrating);
    });
}

StepEnd GarageScript::TapQuestButton() {
    if (!BlueCellForSale())
        return StepEnd::AtOnce();
    const Ref<GameWindow> hud = _windows->GetWindow<GameWindow>();
    hud->PutTaskButtonInFade();
    Guide().PointFinger([hud] { return Ref<Node>(&hud->TaskButtonRect().GetNode()); });
    Guide().UndoAtEnd([hud] { hud->PutTaskButtonToDefaultState(); });
    return StepEnd::On(GameEvents::TapQuestsButton, [this] { return !BlueCellForSale(); });
}

StepEnd GarageScript::TapBuyBlueCellButton() {
    const Ref<BuyablePoint> cell = BlueCellForSale();
    if (!cell)
        return StepEnd::AtOnce();
    Guide().PointFinger([this] {
        const Ref<RectTransform> entry = _windows->GetWindow<TaskListWindow>()->GetRectTransformTutorialOrNull();
        return entry ? Ref<Node>(&entry->GetNode()) : nullptr;
    });
    Guide().PointArrows([this, cell] { return AimAtPurchase(*cell); });
    return StepEnd::On(GameEvents::TapBlueCellButtonQuestOrBuy, [cell] { return cell->IsBought(); });
}

StepEnd GarageScript::WaitForBuyRoom() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep10);
    _flags->Set(GameFlag::Room2Opened);
    Stage().Enable(CASHIER.Pad, false);
    if (!_flags->Has(GameFlag::RateGameShowed))
        Guide().Look(0, [this] { _windows->OpenWindow<RateGameWindow>(); });
    Guide().PointArrows([this] { return AimAtPurchase(*Garage()); });
    return StepEnd::When([this] { return !Garage() || Garage()->IsBought(); });
}

StepEnd GarageScript::GoToResourcePickPoint() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep11);
    const Ref<BaseGeneratorView> generator = Stage().Holder<BaseGeneratorView>(TutorialTarget::GetResources);
    if (!generator || !Car() || IsCarAway())
        return StepEnd::AtOnce();
    Car()->GetNeedResources(FIRST_ORDER, FIRST_ORDER_SIZE);
    Guide().Look(0.5f, [generator] { generator->CameraLook(); });
    PointAt(TutorialTarget::GetResources);
    return StepEnd::On(GameEvents::TakeResources, [this] {
        return Carried(FIRST_ORDER) >= FIRST_ORDER_SIZE || _player->ItemIsFull() || IsCarAway();
    });
}

StepEnd GarageScript::GoToPoliceCarPoint() {
    Guide().PointArrows([this] {
        return Carried(FIRST_ORDER) > 0 ? AimAt(TutorialTarget::GiveResources)
                                        : AimAtSupply(TutorialTarget::GetResources);
    });
    // GiveResources comes while the car still has its order, and the next step would take that for its return.
    return StepEnd::When([this] { return !Car() || IsCarAway(); });
}

StepEnd GarageScript::WaitForCarPolicemanCome() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep12);
    return StepEnd::On(GameEvents::CarPolicemanComesFromTask, [this] {
        return !IsCarAway() || !_points->GetCashierPointById(GARAGE_REGISTER)->Prisoners().empty();
    });
}

StepEnd GarageScript::GoToCarPolicemanServePoint() {
    if (const auto till = Stage().Holder<CashRegisterPoint>(TutorialTarget::CarPolicemanServePoint))
        Guide().Look(0, [till] { till->CameraLook(); });
    PointAt(TutorialTarget::CarPolicemanServePoint);
    return StepEnd::On(GameEvents::CarPolicemanServe, [this] { return !IsCarAway(); });
}

StepEnd GarageScript::GoToRoom2UpgradePoint() {
    if (!Stage().Marker(CASHIER.Pad))
        return StepEnd::AtOnce();
    const bool isResumed = Stage().ReachSaveStep(GameFlag::TutorialSaveStep13);
    return GoToCashierPad(CASHIER, isResumed ? 5 : 1);
}

StepEnd GarageScript::Finish() {
    Stage().ReachSaveStep(GameFlag::TutorialSaveStep14);
    _flags->Set(GameFlag::TutorialFinished);
    return StepEnd::AtOnce();
}

Ref<NewAreaPoint> GarageScript::Garage() const {
    return Stage().Holder<NewAreaPoint>(TutorialTarget::SecondRoom);
}

Ref<PoliceCarPoint> GarageScript::Car() const {
    return Stage().Holder<PoliceCarPoint>(TutorialTarget::GiveResources);
}

Ref<BuyablePoint> GarageScript::BlueCellForSale() const {
    const Ref<BuyablePoint> cell =
        _points->GetPoint(BLUE_CELL_ID, PointType::None, BLUE_CELL_REGION).As<BuyablePoint>();
    return cell && !cell->IsBought() ? cell : nullptr;
}

/// From the moment its order is complete until its driver has paid and is back.
bool GarageScript::IsCarAway() const {
    return Car() && !Car()->HasOrder();
}

} // namespace sh
