#include "progression/tutorial/scripts/DogScript.h"

#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/state/GameFlags.h"
#include "progression/tutorial/TutorialStage.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/dogs/AIDog.h"
#include "units/dogs/DogFactory.h"
#include "world/dogs/DogSpawnPoint.h"

namespace sh {

namespace {

const Vec3 CAMERA_OFFSET{0, 0, -2};
const Vec3 DOG_ARROW_OFFSET{0, 0.7f, 0};

} // namespace

const TutorialScript::CashierLesson DogScript::CASHIER{
    .Pad = TutorialTarget::DogUpgradePoint,
    .Cashier = GameParamType::DogCashier,
    .RoomNumber = 5,
    .Rows = &UpgradePoliceWindow::GetDogRoomUpgradeItems,
    .Button = &UpgradePoliceWindow::GetTutorialButtonForDogCashier,
    .Opened = GameEvents::OpenDogRoomUpgradePoint,
    .Hired = GameEvents::BuyCashier,
};

void DogScript::Register(StepTable& table) {
    using Step = TutorialStepAction;
    using Self = DogScript;
    Add(table, Step::ShowFirstDog, &Self::ShowFirstDog);
    Add(table, Step::TakeDog, &Self::TakeDog);
    Add(table, Step::PutInSingleTraining, &Self::PutInSingleTraining);
    Add(table, Step::WaitDogRes, &Self::WaitDogRes);
    Add(table, Step::TakeDogResources, &Self::TakeDogResources);
    Add(table, Step::GiveResourcesToDog, &Self::GiveResourcesToDog);
    Add(table, Step::GoToDogCashRegister, &Self::GoToDogCashRegister);
    Add(table, Step::GoToDogCashier, &Self::GoToDogCashier);
    Add(table, Step::BuyDogCashier, &Self::BuyDogCashier);
    Add(table, Step::CloseDogCashier, &Self::CloseDogCashier);
    Add(table, Step::FinishDogRoom, &Self::FinishDogRoom);
}

StepEnd DogScript::ShowFirstDog() {
    SetFlags({GameFlag::DogRoomTutorial, GameFlag::TutorialSaveStep19});
    EnableTreats(false);
    Stage().Enable(CASHIER.Pad, false);
    Stage().EnableRoomObjects(TutorialTarget::DogRoomObjects, false);
    if (const Ref<CustomTutorialTarget> entry = Stage().Marker(TutorialTarget::DogEntry))
        LookFrom(entry->Position() + CAMERA_OFFSET);
    return AfterLook();
}

StepEnd DogScript::TakeDog() {
    Guide().PointArrows([this] {
        const Ref<AIDog> dog = FindDog(DogState::Wait);
        return dog ? ArrowAim{&dog->GetNode(), DOG_ARROW_OFFSET} : AimAt(TutorialTarget::DogSeat);
    });
    return StepEnd::On(GameEvents::TooKDog,
                       [this] { return !FindDog(DogState::MoveToSeat) && !FindDog(DogState::Wait); });
}

StepEnd DogScript::PutInSingleTraining() {
    PointAt(TutorialTarget::TrainingPoint);
    return StepEnd::When([this] { return !FindDog(DogState::Follow); });
}

StepEnd DogScript::WaitDogRes() {
    return StepEnd::When([this] { return !FindDog(DogState::Progress); });
}

StepEnd DogScript::TakeDogResources() {
    EnableTreats(true);
    Guide().PointArrows([this] { return AimAtDelivery(); });
    return StepEnd::When([this] { return !FindDog(DogState::WaitRes) || CarriesTreat(); });
}

StepEnd DogScript::GiveResourcesToDog() {
    Guide().PointArrows([this] { return AimAtDelivery(); });
    return StepEnd::On(GameEvents::DogGotItem, [this] { return !FindDog(DogState::WaitRes); });
}

StepEnd DogScript::GoToDogCashRegister() {
    PointAt(TutorialTarget::CashRegisterDogRoom);
    return StepEnd::On(GameEvents::ServedDogRoom,
                       [this] { return !FindDog(DogState::MoveToRegister) && !FindDog(DogState::Register); });
}

StepEnd DogScript::CloseDogCashier() {
    _flags->Set(GameFlag::TutorialSaveStep8);
    return CloseStaffWindow();
}

StepEnd DogScript::FinishDogRoom() {
    if (const Ref<DogSpawnPoint> spawner = _levelSystem->CurrentLevel()->GetDogSpawnPoint())
        spawner->PlayProgress();
    EnableTreats(true);
    Stage().Enable(CASHIER.Pad, true);
    Stage().EnableRoomObjects(TutorialTarget::DogRoomObjects, true);
    Stage().EnableRoomObjects(TutorialTarget::BlockCollision, false);
    SetFlags({GameFlag::DogRoomTutorialFinished, GameFlag::TutorialFinished});
    return StepEnd::AtOnce();
}

void DogScript::EnableTreats(bool enabled) {
    Stage().Enable(TutorialTarget::Res8, enabled);
    Stage().Enable(TutorialTarget::Res9, enabled);
}

Ref<AIDog> DogScript::FindDog(DogState state) const {
    return FirstOf(_dogFactory->GetAllDogs(), [&](const Ref<AIDog>& dog) { return dog->CurrentState() == state; });
}

bool DogScript::CarriesTreat() const {
    const Ref<AIDog> dog = FindDog(DogState::WaitRes);
    return dog && Carried(dog->CurrentNeedRes()) > 0;
}

ArrowAim DogScript::AimAtDelivery() const {
    const Ref<AIDog> dog = FindDog(DogState::WaitRes);
    if (!dog)
        return {};
    if (CarriesTreat())
        return {&dog->GetNode(), DOG_ARROW_OFFSET};
    return AimAtSupply(dog->CurrentNeedRes() == GameParamType::Res8 ? TutorialTarget::Res8 : TutorialTarget::Res9);
}

} // namespace sh
