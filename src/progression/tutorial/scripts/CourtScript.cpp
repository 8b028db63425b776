#include "progression/tutorial/scripts/CourtScript.h"

#include "core/state/GameFlags.h"
#include "progression/tutorial/TutorialStage.h"
#include "progression/tutorial/UpgradeLesson.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/court/JudgePoint.h"
#include "world/player/PlayerView.h"
#include "world/points/PointStorageView.h"

namespace sh {

namespace {

bool IsAccused(const Ref<AIUnit>& unit) {
    return unit->Skin() == UnitSkinType::Convicted;
}

/// The judge stays his owner until he has left.
bool IsHeardAndYetToPay(const Ref<AIUnit>& unit) {
    return unit->Owner().As<JudgePoint>() && unit->State() != UnitState::Leaving;
}

} // namespace

const TutorialScript::CashierLesson CourtScript::CASHIER{
    .Pad = TutorialTarget::Room4UpgradePoint,
    .Cashier = GameParamType::CashierRoom3,
    .RoomNumber = 3,
    .Rows = &UpgradePoliceWindow::GetRoom4UpgradeItems,
    .Button = &UpgradePoliceWindow::GetTutorialButtonForRoom4Cashier,
    .Opened = GameEvents::OpenRoom4UpgradePoint,
    .Hired = GameEvents::BuyCashier,
};

void CourtScript::Register(StepTable& table) {
    using Step = TutorialStepAction;
    using Self = CourtScript;
    Add(table, Step::ShowConvicted, &Self::ShowConvicted);
    Add(table, Step::TakeConvicted, &Self::TakeConvicted);
    Add(table, Step::MoveToJudge, &Self::MoveToJudge);
    Add(table, Step::WaitDecision, &Self::WaitDecision);
    Add(table, Step::MoveToGenerator, &Self::MoveToGenerator);
    Add(table, Step::GiveItemToJudge, &Self::GiveItemToJudge);
    Add(table, Step::Wait, &Self::Wait);
    Add(table, Step::MoveToCashRegister, &Self::MoveToCashRegister);
    Add(table, Step::GoToRoom4UpgradePoint, &Self::GoToRoom4UpgradePoint);
    Add(table, Step::BuyRoom4Cashier, &Self::BuyRoom4Cashier);
    Add(table, Step::CloseRoom4Upgrade, &Self::CloseStaffWindow);
    Add(table, Step::FinishRoom3, &Self::FinishRoom3);
}

StepEnd CourtScript::ShowConvicted() {
    SetFlags({GameFlag::Room3Tutorial, GameFlag::TutorialSaveStep18});
    EnableGenerators(false);
    Stage().EnableRoomObjects(TutorialTarget::Room3Objects, false);
    Stage().Enable(CASHIER.Pad, false);
    if (const Ref<CustomTutorialTarget> entry = Stage().Marker(TutorialTarget::Entry2))
        LookFrom(entry->Position(), 1);
    return AfterLook();
}

StepEnd CourtScript::TakeConvicted() {
    Guide().PointArrows([this] {
        if (_player->CriminalIsFull())
            return AimAtCellForFollower();
        const Ref<AIUnit> accused = FirstOf(_units->GetAllUnit(), IsAccused);
        return accused && accused->CanStartTake() ? AimAt(accused) : AimAt(TutorialTarget::ConvictedSeat);
    });
    return StepEnd::On(GameEvents::TakeConvicted,
                       [this] { return IsLeadingAccused() || AnyOf(_units->GetAllUnit(), IsHeardAndYetToPay); });
}

/// The seat is taken a moment before he stands at it, and the next step waits for the judge in any case.
StepEnd CourtScript::MoveToJudge() {
    PointAt(TutorialTarget::JudgeTable);
    return StepEnd::On(GameEvents::CameToJudge, [this] { return IsInSession() || !IsLeadingAccused(); });
}

StepEnd CourtScript::WaitDecision() {
    return StepEnd::When([this] { return WantedItem() != GameParamType::None || !IsInSession(); });
}

StepEnd CourtScript::MoveToGenerator() {
    EnableGenerators(true);
    Guide().PointArrows([this] { return AimAtDelivery(); });
    return StepEnd::When([this] { return WantedItem() == GameParamType::None || Carried(WantedItem()) > 0; });
}

StepEnd CourtScript::GiveItemToJudge() {
    Guide().PointArrows([this] { return AimAtDelivery(); });
    return StepEnd::On(GameEvents::Wait, [this] { return WantedItem() == GameParamType::None; });
}

StepEnd CourtScript::Wait() {
    return StepEnd::On(GameEvents::GivesJudgeItem, [this] { return !IsInSession(); });
}

StepEnd CourtScript::MoveToCashRegister() {
    PointAt(TutorialTarget::CashRegisterRoom3);
    LookAt(TutorialTarget::CashRegisterRoom3);
    return StepEnd::On(GameEvents::ServedRoom3, [this] { return !AnyOf(_units->GetAllUnit(), IsHeardAndYetToPay); });
}

StepEnd CourtScript::GoToRoom4UpgradePoint() {
    if (!Stage().Marker(CASHIER.Pad))
        return StepEnd::AtOnce();
    const bool isResumed = Stage().ReachSaveStep(GameFlag::TutorialSaveStep20);
    return GoToCashierPad(CASHIER, isResumed ? 5 : 1);
}

StepEnd CourtScript::FinishRoom3() {
    Lesson().StaffWindow()->ShowCashier(true, CASHIER.RoomNumber);
    EnableGenerators(true);
    Stage().Enable(CASHIER.Pad, true);
    Stage().EnableRoomObjects(TutorialTarget::Room3Objects, true);
    Stage().EnableRoomObjects(TutorialTarget::BlockCollision, false);
    SetFlags({GameFlag::Room3TutorialFinished, GameFlag::TutorialFinished});
    return StepEnd::AtOnce();
}

void CourtScript::EnableGenerators(bool enabled) {
    Stage().Enable(TutorialTarget::Generator1, enabled);
    Stage().Enable(TutorialTarget::Generator2, enabled);
}

Ref<JudgePoint> CourtScript::Judge() const {
    return Stage().Holder<JudgePoint>(TutorialTarget::Judge);
}

bool CourtScript::IsLeadingAccused() const {
    return AnyOf(_units->GetAllUnitsFromPlayer(), IsAccused);
}

bool CourtScript::IsInSession() const {
    return Judge() && Judge()->UnitCount() > 0;
}

GameParamType CourtScript::WantedItem() const {
    return Judge() && Judge()->CanSpendResource() ? Judge()->ItemStorage()->ParamType() : GameParamType::None;
}

ArrowAim CourtScript::AimAtDelivery() const {
    const GameParamType item = WantedItem();
    if (Carried(item) > 0)
        return AimAt(TutorialTarget::Judge);
    return AimAtSupply(item == GameParamType::Res3 ? TutorialTarget::Generator1 : TutorialTarget::Generator2);
}

} // namespace sh
