#include "progression/tutorial/scripts/CourtScript.h"

#include "core/camera/CameraLook.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "engine/base/Lists.h"
#include "progression/tutorial/TutorialSystem.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/court/JudgePoint.h"
#include "world/player/PlayerInputSystem.h"
#include "world/points/PointStorageView.h"
#include "world/staff/UpgradePolicePointView.h"

namespace sh {

namespace {

constexpr float ENTRY_LOOK_DELAY = 1;
constexpr int ROOM4_CASHIER_ROW = 2;
constexpr int COURT_CASHIER_ROW = 3;

bool IsAccused(const Ref<AIUnit>& unit) {
    return unit->Skin() == UnitSkinType::Convicted;
}

/// The judge stays his owner until he has left.
bool IsHeardAndYetToPay(const Ref<AIUnit>& unit) {
    return unit->Owner().As<JudgePoint>() && unit->State() != UnitState::Leaving;
}

/// Past the walk to his seat before the judge, and yet to pay.
bool HasSatBeforeJudge(const Ref<AIUnit>& unit) {
    return IsHeardAndYetToPay(unit) && unit->State() != UnitState::MovingToCell;
}

} // namespace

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
    Add(table, Step::FinishRoom3, &Self::FinishRoom3);
    Add(table, Step::GoToRoom4UpgradePoint, &Self::GoToRoom4UpgradePoint);
    Add(table, Step::BuyRoom4Cashier, &Self::BuyRoom4Cashier);
    Add(table, Step::CloseRoom4Upgrade, &Self::CloseRoom4Upgrade);
}

StepEnd CourtScript::ShowConvicted(const TutorialConfig& row) {
    ActivateGenerators(false);
    Tutorial().SetIsPlaying(true);
    SetFlags({GameFlag::Room3Tutorial, GameFlag::TutorialSaveStep18});
    RemoveFlags({GameFlag::TutorialFinished});
    Tutorial().EnableRoomObjects(TutorialTarget::Room3Objects, false);
    Tutorial().EnableRoom4Upgrade(false);
    HideArrows();
    HideFinger();
    _playerInput->InputOn();
    InvokeSystem::StartInvoke({&Tutorial(), [this, &row] { Tutorial().ShowConvicted(row); }}, ENTRY_LOOK_DELAY);
    return StepEnd::WaitsFor(GameEvents::ConvictedShowed);
}

StepEnd CourtScript::TakeConvicted(const TutorialConfig& row) {
    HideArrows();
    HideFinger();
    if (const Ref<CustomTutorialTarget> seat = Marker(TutorialTarget::ConvictedSeat))
        ArrowsOn(seat->GetNode(), Vec3(0), Vec3(0));
    Tip(row);
    // The player may have taken him from the seat, or brought him to the judge, while the camera looked at the
    // entry.
    return StepEnd::WaitsFor(GameEvents::TakeConvicted,
                             [this] { return IsLeadingAccused() || AnyOf(_units->GetAllUnit(), IsHeardAndYetToPay); });
}

StepEnd CourtScript::MoveToJudge(const TutorialConfig& row) {
    HideArrows();
    HideFinger();
    CloseTip();
    if (const Ref<CustomTutorialTarget> table = Marker(TutorialTarget::JudgeTable))
        ArrowsOn(*table);
    Tip(row);
    // He may be sitting before the judge already, as the step before ended on its goal: the judge told of him as he
    // sat down, and the step would wait for the next accused.
    return StepEnd::WaitsFor(GameEvents::CameToJudge,
                             [this] { return AnyOf(_units->GetAllUnit(), HasSatBeforeJudge); });
}

StepEnd CourtScript::WaitDecision() {
    HideArrows();
    HideFinger();
    CloseTip();
    // The judge may be asking already.
    return StepEnd::WaitsFor(GameEvents::GotDecision, [this] { return WantedItem() != GameParamType::None; });
}

StepEnd CourtScript::MoveToGenerator(const TutorialConfig& row) {
    ActivateGenerators(true);
    HideArrows();
    HideFinger();
    CloseTip();
    if (Judge()) {
        const GameParamType wanted = Judge()->ItemStorage() ? Judge()->ItemStorage()->ParamType() : GameParamType::None;
        const TutorialTarget generator = wanted == GameParamType::Res3   ? TutorialTarget::Generator1
                                         : wanted == GameParamType::Res5 ? TutorialTarget::Generator2
                                                                         : TutorialTarget::None;
        if (const Ref<CustomTutorialTarget> marker = generator != TutorialTarget::None ? Marker(generator) : nullptr)
            ArrowsOn(*marker);
    }
    Tip(row);
    // He may have taken the very thing before the step: the generator told of it then, and the step would wait for
    // an item he has no need to take.
    return StepEnd::WaitsFor(GameEvents::GotJudgeItem, [this] {
        const GameParamType wanted = WantedItem();
        return wanted != GameParamType::None && Carried(wanted) > 0;
    });
}

StepEnd CourtScript::GiveItemToJudge(const TutorialConfig& row) {
    HideArrows();
    HideFinger();
    CloseTip();
    if (const Ref<CustomTutorialTarget> judge = Marker(TutorialTarget::Judge))
        ArrowsOn(*judge);
    Tip(row);
    return StepEnd::WaitsFor(GameEvents::Wait);
}

StepEnd CourtScript::Wait() {
    HideArrows();
    HideFinger();
    CloseTip();
    // The verdict may be out already.
    return StepEnd::WaitsFor(GameEvents::GivesJudgeItem, [this] { return !IsInSession(); });
}

StepEnd CourtScript::MoveToCashRegister(const TutorialConfig& row) {
    HideArrows();
    HideFinger();
    CloseTip();
    if (const Ref<CustomTutorialTarget> till = Marker(TutorialTarget::CashRegisterRoom3)) {
        if (const Ref<CameraLook> look = till->GetNode().GetComponent<CameraLook>())
            look->Launch();
        ArrowsOn(*till);
    }
    Tip(row);
    // He pays after the verdict that the step before waits for: he can have paid already only if an earlier step
    // ended on its goal while the hearing ran on.
    return StepEnd::WaitsFor(GameEvents::ServedRoom3,
                             [this] { return !AnyOf(_units->GetAllUnit(), IsHeardAndYetToPay); });
}

StepEnd CourtScript::FinishRoom3() {
    if (const Ref<UpgradePoliceWindow> window = StaffWindow())
        window->ShowCashier(true, COURT_CASHIER_ROW);
    Tutorial().EnableRoomObjects(TutorialTarget::Room3Objects, true);
    Tutorial().EnableBlockPlayer(false);
    // A part that is skipped while it runs comes here straight from its first step, which hid the generators and
    // the cashier's pad: only the steps in between show them again.
    ActivateGenerators(true);
    Tutorial().EnableRoom4Upgrade(true);
    HideArrows();
    HideFinger();
    CloseTip();
    ClearArrows();
    SetFlags({GameFlag::Room3TutorialFinished, GameFlag::TutorialFinished});
    Tutorial().FinishTutorial();
    return StepEnd::Next();
}

StepEnd CourtScript::GoToRoom4UpgradePoint(const TutorialConfig& row) {
    const Ref<CustomTutorialTarget> pad = Marker(TutorialTarget::Room4UpgradePoint);
    if (!pad)
        return StepEnd::Next();
    const Ref<UpgradePolicePointView> point = Holder<UpgradePolicePointView>(pad);
    const auto showPad = [this, point, pad, &row] {
        if (point && pad)
            Tutorial().ShowUpgradeRoom4PointDelay(*point, *pad, row);
    };
    const bool isResumed = _flags->Has(GameFlag::TutorialSaveStep20);
    // A cashier hired before a restart ends the step at once, and the part soon after. A show a moment later would put
    // up the tip to hire him and both arrows on his desk for good, with no step left to take them down; the part's
    // last step brings the desk back.
    const bool isHired = IsHired(GameParamType::CashierRoom3);
    ShowDeskAroundCashierRow(isResumed, isHired, ROOM4_CASHIER_ROW, showPad);
    ArrowsOn(*pad);
    Tip(row);
    SetFlags({GameFlag::TutorialSaveStep20});
    // Hired before a restart, and the window would only be opened for nothing.
    return StepEnd::WaitsFor(GameEvents::OpenRoom4UpgradePoint,
                             [this] { return IsHired(GameParamType::CashierRoom3); });
}

StepEnd CourtScript::BuyRoom4Cashier() {
    HideArrows();
    CloseTip();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->OnPressedRoomsButton();
        PointFinger(window->GetTutorialButtonForRoom4Cashier());
        OnlyCashierRow(window->GetRoom4UpgradeItems());
    }
    // Hired before a restart, the cashier is never hired again.
    return StepEnd::WaitsFor(GameEvents::BuyCashier, [this] { return IsHired(GameParamType::CashierRoom3); });
}

StepEnd CourtScript::CloseRoom4Upgrade() {
    HideArrows();
    ClearArrows();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->Close();
        AllButCashierRow(window->GetRoom4UpgradeItems());
    }
    return StepEnd::Next();
}

void CourtScript::ActivateGenerators(bool active) {
    Activate(TutorialTarget::Generator1, active);
    Activate(TutorialTarget::Generator2, active);
}

Ref<JudgePoint> CourtScript::Judge() const {
    return Holder<JudgePoint>(Marker(TutorialTarget::Judge));
}

bool CourtScript::IsLeadingAccused() const {
    return AnyOf(_units->GetAllUnitsFromPlayer(), IsAccused);
}

bool CourtScript::IsInSession() const {
    return Judge() && Judge()->UnitCount() > 0;
}

GameParamType CourtScript::WantedItem() const {
    const Ref<JudgePoint> judge = Judge();
    return judge && judge->CanSpendResource() && judge->ItemStorage() ? judge->ItemStorage()->ParamType()
                                                                      : GameParamType::None;
}

} // namespace sh
