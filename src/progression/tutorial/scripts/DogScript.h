#pragma once

#include "progression/tutorial/scripts/TutorialScript.h"

namespace sh {

class AIDog;
class DogFactory;
enum class DogState;

/// The part that the dog room's first pen starts: one dog from bench to register, and the room's cashier.
/// No other dog comes until it is over.
class DogScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    StepEnd ShowFirstDog();
    StepEnd TakeDog(const TutorialConfig& row);
    StepEnd PutInSingleTraining(const TutorialConfig& row);
    StepEnd TakeDogResources(const TutorialConfig& row);
    StepEnd GiveResourcesToDog(const TutorialConfig& row);
    StepEnd WaitDogRes();
    StepEnd GoToDogCashRegister(const TutorialConfig& row);
    StepEnd GoToDogCashier(const TutorialConfig& row);
    StepEnd BuyDogCashier();
    StepEnd CloseDogCashier();
    StepEnd FinishDogRoom();

    void ActivateTreats(bool active);
    Ref<AIDog> FindDog(DogState state) const;

    Inject<DogFactory> _dogFactory{this};
};

} // namespace sh
