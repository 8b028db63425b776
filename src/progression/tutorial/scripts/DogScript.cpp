#include "progression/tutorial/scripts/DogScript.h"

#include "core/camera/CameraLook.h"
#include "core/state/GameFlags.h"
#include "engine/base/Lists.h"
#include "progression/tutorial/TutorialSystem.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/dogs/AIDog.h"
#include "units/dogs/DogFactory.h"
#include "world/player/PlayerInputSystem.h"

namespace sh {

namespace {

const Vec3 DOG_ARROW_OFFSET{0, 1, 0};
constexpr int DOG_CASHIER_ROW = 5;

} // namespace

void DogScript::Register(StepTable& table) {
    using Step = TutorialStepAction;
    using Self = DogScript;
    Add(table, Step::ShowFirstDog, &Self::ShowFirstDog);
    Add(table, Step::TakeDog, &Self::TakeDog);
    Add(table, Step::PutInSingleTraining, &Self::PutInSingleTraining);
    Add(table, Step::TakeDogResources, &Self::TakeDogResources);
    Add(table, Step::GiveResourcesToDog, &Self::GiveResourcesToDog);
    Add(table, Step::WaitDogRes, &Self::WaitDogRes);
    Add(table, Step::GoToDogCashRegister, &Self::GoToDogCashRegister);
    Add(table, Step::GoToDogCashier, &Self::GoToDogCashier);
    Add(table, Step::BuyDogCashier, &Self::BuyDogCashier);
    Add(table, Step::CloseDogCashier, &Self::CloseDogCashier);
    Add(table, Step::FinishDogRoom, &Self::FinishDogRoom);
}

StepEnd DogScript::ShowFirstDog() {
    ActivateTreats(false);
    Activate(TutorialTarget::DogUpgradePoint, false);
    Tutorial().SetIsPlaying(true);
    SetFlags({GameFlag::DogRoomTutorial, GameFlag::TutorialSaveStep19});
    RemoveFlags({GameFlag::TutorialFinished});
    Tutorial().EnableRoomObjects(TutorialTarget::DogRoomObjects, false);
    HideArrows();
    HideFinger();
    _playerInput->InputOn();
    Tutorial().ShowFirstDog();
    return StepEnd::WaitsFor(GameEvents::DogShowed);
}

StepEnd DogScript::TakeDog(const TutorialConfig& row) {
    HideArrows();
    HideFinger();
    if (const Ref<CustomTutorialTarget> seat = Marker(TutorialTarget::DogSeat))
        ArrowsOn(seat->GetNode(), Vec3(0), Vec3(0));
    Tip(row);
    // Someone may have taken him during the look.
    return StepEnd::WaitsFor(GameEvents::TooKDog, [this] { return FindDog(DogState::Follow) != nullptr; });
}

StepEnd DogScript::PutInSingleTraining(const TutorialConfig& row) {
    HideArrows();
    HideFinger();
    CloseTip();
    if (const Ref<CustomTutorialTarget> pen = Marker(TutorialTarget::TrainingPoint))
        ArrowsOn(*pen);
    Tip(row);
    // A handler hired before the part may lead him to the pen, and the pen tells only of dogs that the player
    // brings: the step watches for nobody leading a dog any more.
    return StepEnd::PolledFor(GameEvents::CameToTraininPoint, [this] { return !FindDog(DogState::Follow); });
}

StepEnd DogScript::TakeDogResources(const TutorialConfig& row) {
    ActivateTreats(true);
    HideArrows();
    HideFinger();
    CloseTip();
    const Ref<AIDog> dog = FirstOf(_dogFactory->GetAllDogs(), [](const Ref<AIDog>& waiting) {
        return waiting->CurrentState() == DogState::WaitRes && waiting->IsCanCome();
    });
    Tutorial().SetTutorialDog(dog);
    if (dog) {
        const GameParamType need = dog->CurrentNeedRes();
        const TutorialTarget treat = need == GameParamType::Res8   ? TutorialTarget::Res8
                                     : need == GameParamType::Res9 ? TutorialTarget::Res9
                                                                   : TutorialTarget::None;
        if (const Ref<CustomTutorialTarget> marker = treat != TutorialTarget::None ? Marker(treat) : nullptr)
            ArrowsOn(*marker);
    }
    Tip(row);
    // He may carry the treat already.
    return StepEnd::WaitsFor(GameEvents::GotDogRes, [this] {
        const Ref<AIDog> dog = Tutorial().TutorialDog();
        return dog && Carried(dog->CurrentNeedRes()) > 0;
    });
}

StepEnd DogScript::GiveResourcesToDog(const TutorialConfig& row) {
    HideArrows();
    HideFinger();
    CloseTip();
    if (const Ref<AIDog> dog = Tutorial().TutorialDog())
        ArrowsOn(dog->GetNode(), DOG_ARROW_OFFSET, Vec3(0));
    Tip(row);
    // A handler may have fed him while the player went for the treat: the handler claims the dog, so then none
    // is remembered either.
    return StepEnd::WaitsFor(GameEvents::DogGotItem, [this] { return !FindDog(DogState::WaitRes); });
}

StepEnd DogScript::WaitDogRes() {
    HideArrows();
    HideFinger();
    CloseTip();
    // The training is short, and may be over already.
    return StepEnd::WaitsFor(GameEvents::GotDecision, [this] { return FindDog(DogState::WaitRes) != nullptr; });
}

StepEnd DogScript::GoToDogCashRegister(const TutorialConfig& row) {
    HideArrows();
    HideFinger();
    CloseTip();
    if (const Ref<CustomTutorialTarget> till = Marker(TutorialTarget::CashRegisterDogRoom))
        ArrowsOn(*till);
    Tip(row);
    // With a handler hired before the part, the dog is fed and served while earlier steps wait, and the register
    // has told of it before this step: nothing tells a dog that has paid from one still in the queue until he leaves.
    return StepEnd::PolledFor(GameEvents::ServedDogRoom,
                              [this] { return !FindDog(DogState::MoveToRegister) && !FindDog(DogState::Register); });
}

StepEnd DogScript::GoToDogCashier(const TutorialConfig& row) {
    HideArrows();
    HideFinger();
    CloseTip();
    if (const Ref<CustomTutorialTarget> pad = Marker(TutorialTarget::DogUpgradePoint)) {
        pad->SetActive(true);
        if (const Ref<CameraLook> look = pad->GetNode().GetComponent<CameraLook>())
            look->Launch();
        ArrowsOn(*pad);
    }
    Tip(row);
    // The desk is open from the room's purchase until its first pen is bought, so the cashier is often hired before
    // the part, and is never hired again.
    return StepEnd::WaitsFor(GameEvents::OpenDogRoomUpgradePoint,
                             [this] { return IsHired(GameParamType::DogCashier); });
}

StepEnd DogScript::BuyDogCashier() {
    HidePlayerArrow();
    CloseTip();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->ShowCashier(true, DOG_CASHIER_ROW);
        window->OnPressedRoomsButton();
        PointFinger(window->GetTutorialButtonForDogCashier());
        OnlyCashierRow(window->GetDogRoomUpgradeItems());
    }
    // Hired before the part, the cashier is never hired again.
    return StepEnd::WaitsFor(GameEvents::BuyCashier, [this] { return IsHired(GameParamType::DogCashier); });
}

StepEnd DogScript::CloseDogCashier() {
    SetFlags({GameFlag::TutorialSaveStep8});
    HideArrows();
    CloseTip();
    HideFinger();
    ClearArrows();
    if (const Ref<UpgradePoliceWindow> window = StaffWindow()) {
        window->ShowCashier(false, DOG_CASHIER_ROW);
        window->Close();
        window->EnableFadePanel(false);
        AllButCashierRow(window->GetDogRoomUpgradeItems());
    }
    return StepEnd::Next();
}

StepEnd DogScript::FinishDogRoom() {
    Tutorial().FinishDogRoomTutorial();
    // A part that is skipped while it runs comes here straight from its first step, which hid the treats and the
    // handlers' pad: only the steps in between show them again.
    ActivateTreats(true);
    Activate(TutorialTarget::DogUpgradePoint, true);
    Tutorial().FinishTutorial();
    return StepEnd::Next();
}

void DogScript::ActivateTreats(bool active) {
    Activate(TutorialTarget::Res8, active);
    Activate(TutorialTarget::Res9, active);
}

Ref<AIDog> DogScript::FindDog(DogState state) const {
    return FirstOf(_dogFactory->GetAllDogs(), [&](const Ref<AIDog>& dog) { return dog->CurrentState() == state; });
}

} // namespace sh
