#include "progression/tutorial/scripts/GarageScript.h"

#include "core/balance/TutorialConfig.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "engine/ui/RectTransform.h"
#include "progression/ranks/RankSystem.h"
#include "progression/tutorial/TutorialSystem.h"
#include "ui/hud/GameWindow.h"
#include "ui/settings/RateGameWindow.h"
#include "ui/tasks/TaskListWindow.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/staff/AICarPoliceman.h"
#include "world/areas/NewAreaPoint.h"
#include "world/garage/PoliceCarPoint.h"
#include "world/items/BaseGeneratorView.h"
#include "world/player/PlayerView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/staff/UpgradePolicePointView.h"

namespace sh {

namespace {

constexpr int BLUE_CELL_ID = 11;
constexpr int BLUE_CELL_REGION = 1;
constexpr GameParamType FIRST_ORDER = GameParamType::Res1;
constexpr int FIRST_ORDER_SIZE = 3;
constexpr int GARAGE_CASHIER_ROW = 2;
constexpr float ARROW_TIME = 5;
constexpr float PICK_POINT_LOOK_DELAY = 0.5f;

} // namespace

void GarageScript::Register(StepTable& table) {
    using Step = TutorialStepAction;
    using Self = GarageScript;
    Add(table, Step::Finish, &Self::Finish);
    Add(table, Step::BuyNextRoom, &Self::BuyNextRoom);
    Add(table, Step::WaitForBuyRoom, &Self::WaitForBuyRoom);
    Add(table, Step::GoToResourcePickPoint, &Self::GoToResourcePickPoint);
    Add(table, Step::GoToPoliceCarPoint, &Self::GoToPoliceCarPoint);
    Add(table, Step::WaitForCarPolicemanCome, &Self::WaitForCarPolicemanCome);
    Add(table, Step::GoToCarPolicemanServePoint, &Self::GoToCarPolicemanServePoint);
    Add(table, Step::GoToRoom2UpgradePoint, &Self::GoToRoom2UpgradePoint);
    Add(table, Step::BuySecondCashier, &Self::BuySecondCashier);
    Add(table, Step::DisableFadePanelsFromUpgradeIcons, &Self::DisableFadePanelsFromUpgradeIcons);
    Add(table, Step::TapQuestButton, &Self::TapQuestButton);
    Add(table, Step::TapBuyBlueCellButton, &Self::TapBuyBlueCellButton);
}

StepEnd GarageScript::Finish() {
    Bundle(GameFlag::TutorialSaveStep14);
    SetFlags({GameFlag::TutorialSaveStep14, GameFlag::TutorialFinished});
    HidePlayerArrow();
    CloseTip();
    Tutorial().FinishTutorial();
    return StepEnd::Next();
}

StepEnd GarageScript::BuyNextRoom() {
    HideFinger();
    Bundle(GameFlag::TutorialSaveStep9);
    SetFlags({GameFlag::TutorialSaveStep9});
    HideArrows();
    CloseTip();
    // The look at the garage comes with its rank, which may have come before this step or before a restart: the
    // step would wait for good.
    return StepEnd::WaitsFor(GameEvents::ShowedNextRoom,
                             [this] { return !Garage() || _ranks->GetCurrentRank() >= Garage()->OpenPlayerLevel(); });
}

StepEnd GarageScript::WaitForBuyRoom() {
    Bundle(GameFlag::TutorialSaveStep10);
    // A scene without the rate window simply shows none.
    if (Ref<RateGameWindow> rate; !_flags->Has(GameFlag::RateGameShowed) && _windows->TryGetWindow(rate))
        _windows->OpenWindow<RateGameWindow>();
    SetFlags({GameFlag::Room2Opened, GameFlag::TutorialSaveStep10});
    Tutorial().EnableRoom2Upgrade(false);
    InvokeSystem::StartInvoke({&Tutorial(), &TutorialSystem::HideArrow}, ARROW_TIME);
    HidePlayerArrow();
    CloseTip();
    // Bought before a restart, the garage tells nobody again.
    return StepEnd::WaitsFor(GameEvents::BuySecondRoom, [this] { return !Garage() || Garage()->IsBought(); });
}

StepEnd GarageScript::GoToResourcePickPoint(const TutorialConfig& row) {
    Bundle(GameFlag::TutorialSaveStep11);
    SetFlags({GameFlag::TutorialSaveStep11});
    const Ref<CustomTutorialTarget> pickPoint = Marker(TutorialTarget::GetResources);
    const Ref<BaseGeneratorView> generator = Holder<BaseGeneratorView>(pickPoint);
    if (const Ref<PoliceCarPoint> car = Car())
        car->GetNeedResources(FIRST_ORDER, FIRST_ORDER_SIZE);
    const auto look = [this, generator] {
        if (generator)
            Tutorial().ShowResourcePickPointDelay(*generator);
    };
    InvokeSystem::StartInvoke({&Tutorial(), look}, PICK_POINT_LOOK_DELAY);
    if (pickPoint)
        ArrowsOn(*pickPoint);
    Tip(row);
    // The generator tells only of its third item since the level loaded: three that he took before the step, whether
    // he still carries them or not, are never told again, and the step would wait for good.
    return StepEnd::WaitsFor(GameEvents::TakeResources,
                             [generator] { return generator && generator->HasToldOfFirstOrder(); });
}

StepEnd GarageScript::GoToPoliceCarPoint(const TutorialConfig& row) {
    const Ref<CustomTutorialTarget> car = Marker(TutorialTarget::GiveResources);
    if (!car)
        return StepEnd::Next();
    ArrowsOn(*car);
    Tip(row);
    // He may have handed over what he carried while he was sent to the generator.
    return StepEnd::WaitsFor(GameEvents::GiveResources, [this] { return Car() && !Car()->HasOrder(); });
}

StepEnd GarageScript::WaitForCarPolicemanCome() {
    HideArrows();
    CloseTip();
    Bundle(GameFlag::TutorialSaveStep12);
    SetFlags({GameFlag::TutorialSaveStep12});
    // After an order that was handed over early, he may be on his way to the register already.
    return StepEnd::WaitsFor(GameEvents::CarPolicemanComesFromTask, [this] {
        const Ref<CashRegisterPoint> till = GarageRegister();
        return till && AnyOf(till->Prisoners(),
                             [](const Ref<BaseUnitView>& unit) { return unit.As<AICarPoliceman>() != nullptr; });
    });
}

StepEnd GarageScript::GoToCarPolicemanServePoint(const TutorialConfig& row) {
    if (const Ref<CustomTutorialTarget> servePoint = Marker(TutorialTarget::CarPolicemanServePoint)) {
        if (const Ref<CashRegisterPoint> till = GarageRegister())
            till->CameraLook();
        ArrowsOn(*servePoint);
    }
    Tip(row);
    // The player may have stood at the register as he came and served him before the step began; the car then has
    // its next order.
    return StepEnd::WaitsFor(GameEvents::CarPolicemanServe, [this] { return Car() && Car()->HasOrder(); });
}

StepEnd GarageScript::GoToRoom2UpgradePoint(const TutorialConfig& row) {
    const Ref<CustomTutorialTarget> pad = Marker(TutorialTarget::Room2UpgradePoint);
    if (!pad)
        return StepEnd::Next();
    const Ref<UpgradePolicePointView> point = Holder<UpgradePolicePointView>(pad);
    const auto showPad = [this, point, pad, &row] {
        if (point && pad)
            Tutorial().ShowUpgradePointDelay(*point, *pad, row);
    };
    const bool isResumed = Bundle(GameFlag::TutorialSaveStep13);
    // A clerk hired before a restart ends the step at once, and the rest of the part with it. A show a moment later
    // would put up the tip to hire him and both arrows on his desk for good, with no step left to take them down; only
    // the desk that it brings back is still wanted.
    const bool isHired = IsHired(GameParamType::CashierRoom2);
    if (isHired)
        Tutorial().EnableRoom2Upgrade(true);
    ShowDeskAroundCashierRow(isResumed, isHired, GARAGE_CASHIER_ROW, showPad);
    ArrowsOn(*pad);
    Tip(row);
    SetFlags({GameFlag::TutorialSaveStep13});
    // Hired before a restart, and the window would only be opened for nothing.
    return StepEnd::WaitsFor(GameEvents::OpenRoom2UpgradePoint,
                             [this] { return IsHired(GameParamType::CashierRoom2); });
}

StepEnd GarageScript::BuySecondCashier() {
    HideArrows();
    CloseTip();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->OnPressedRoomsButton();
        PointFinger(window->GetTutorialButtonForSecondCashier());
        OnlyCashierRow(window->GetRoom2UpgradeItems());
    }
    // Hired before a restart, the clerk is never hired again.
    return StepEnd::WaitsFor(GameEvents::BuyRoom2Clerk, [this] { return IsHired(GameParamType::CashierRoom2); });
}

StepEnd GarageScript::DisableFadePanelsFromUpgradeIcons() {
    HideArrows();
    ClearArrows();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->Close();
        AllButCashierRow(window->GetRoom2UpgradeItems());
    }
    return StepEnd::Next();
}

StepEnd GarageScript::TapQuestButton() {
    if (!BlueCellForSale())
        return StepEnd::Next();
    // A scene without the HUD has no tasks button to point at.
    if (Ref<GameWindow> hud; _windows->TryGetWindow(hud)) {
        hud->PutTaskButtonInFade();
        PointFinger(hud->TaskButtonRect());
    }
    return StepEnd::WaitsFor(GameEvents::TapQuestsButton);
}

StepEnd GarageScript::TapBuyBlueCellButton() {
    if (!BlueCellForSale()) {
        // Bought while the finger was on the tasks button, it would leave that button in the fade, and the finger.
        ReleaseTasksButton();
        return StepEnd::Next();
    }
    ReleaseTasksButton();
    // Nor one without the task list an entry to point at.
    if (Ref<TaskListWindow> tasks; _windows->TryGetWindow(tasks))
        if (const Ref<RectTransform> entry = tasks->GetRectTransformTutorialOrNull())
            PointFinger(*entry);
    return StepEnd::WaitsFor(GameEvents::TapBlueCellButtonQuestOrBuy);
}

void GarageScript::ReleaseTasksButton() {
    HideFinger();
    if (Ref<GameWindow> hud; _windows->TryGetWindow(hud)) // without the HUD there is no button to put back
        hud->PutTaskButtonToDefaultState();
}

Ref<NewAreaPoint> GarageScript::Garage() const {
    return Holder<NewAreaPoint>(Marker(TutorialTarget::SecondRoom));
}

Ref<PoliceCarPoint> GarageScript::Car() const {
    return Holder<PoliceCarPoint>(Marker(TutorialTarget::GiveResources));
}

Ref<CashRegisterPoint> GarageScript::GarageRegister() const {
    return Holder<CashRegisterPoint>(Marker(TutorialTarget::CarPolicemanServePoint));
}

Ref<BasePointView> GarageScript::BlueCellForSale() const {
    const Ref<BasePointView> cell = _points->GetPoint(BLUE_CELL_ID, PointType::None, BLUE_CELL_REGION);
    return cell && !cell->IsBought() ? cell : nullptr;
}

} // namespace sh
