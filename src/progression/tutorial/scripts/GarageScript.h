#pragma once

#include "progression/tutorial/scripts/TutorialScript.h"

namespace sh {

class NewAreaPoint;
class PoliceCarPoint;

/// The end of the main part: the task list, the second room, and a patrol car's first trip.
class GarageScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    static const CashierLesson CASHIER;

    StepEnd BuyNextRoom();
    StepEnd TapQuestButton();
    StepEnd TapBuyBlueCellButton();
    StepEnd WaitForBuyRoom();
    StepEnd GoToResourcePickPoint();
    StepEnd GoToPoliceCarPoint();
    StepEnd WaitForCarPolicemanCome();
    StepEnd GoToCarPolicemanServePoint();
    StepEnd GoToRoom2UpgradePoint();
    StepEnd BuySecondCashier() { return HireCashier(CASHIER); }
    StepEnd Finish();

    Ref<NewAreaPoint> Garage() const;
    Ref<PoliceCarPoint> Car() const;
    /// Empty once it is bought.
    Ref<BuyablePoint> BlueCellForSale() const;
    bool IsCarAway() const;

    Inject<WindowsSystem> _windows{this};
};

} // namespace sh
