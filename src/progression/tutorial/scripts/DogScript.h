#pragma once

#include "progression/tutorial/scripts/TutorialScript.h"

namespace sh {

class AIDog;
class DogFactory;
class LevelSystem;
enum class DogState;

/// The part that the dog room's first pen starts: one dog from bench to register, and the room's cashier.
/// No other dog comes until it is over.
class DogScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    static const CashierLesson CASHIER;

    StepEnd ShowFirstDog();
    StepEnd TakeDog();
    StepEnd PutInSingleTraining();
    StepEnd WaitDogRes();
    StepEnd TakeDogResources();
    StepEnd GiveResourcesToDog();
    StepEnd GoToDogCashRegister();
    StepEnd GoToDogCashier() { return GoToCashierPad(CASHIER, 0); }
    StepEnd BuyDogCashier() { return HireCashier(CASHIER); }
    StepEnd CloseDogCashier();
    StepEnd FinishDogRoom();

    void EnableTreats(bool enabled);
    Ref<AIDog> FindDog(DogState state) const;
    bool CarriesTreat() const;
    ArrowAim AimAtDelivery() const;

    Inject<DogFactory> _dogFactory{this};
    Inject<LevelSystem> _levelSystem{this};
};

} // namespace sh
