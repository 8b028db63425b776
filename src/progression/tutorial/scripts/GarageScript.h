#pragma once

#include "progression/tutorial/scripts/TutorialScript.h"

namespace sh {

class BasePointView;
class CashRegisterPoint;
class NewAreaPoint;
class PoliceCarPoint;
class RankSystem;

/// The end of the main part: the task list, the second room, and a patrol car's first trip.
class GarageScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    StepEnd Finish();
    StepEnd BuyNextRoom();
    StepEnd WaitForBuyRoom();
    StepEnd GoToResourcePickPoint(const TutorialConfig& row);
    StepEnd GoToPoliceCarPoint(const TutorialConfig& row);
    StepEnd WaitForCarPolicemanCome();
    StepEnd GoToCarPolicemanServePoint(const TutorialConfig& row);
    StepEnd GoToRoom2UpgradePoint(const TutorialConfig& row);
    StepEnd BuySecondCashier();
    StepEnd DisableFadePanelsFromUpgradeIcons();
    StepEnd TapQuestButton();
    StepEnd TapBuyBlueCellButton();

    void ReleaseTasksButton();

    Ref<NewAreaPoint> Garage() const;
    Ref<PoliceCarPoint> Car() const;
    Ref<CashRegisterPoint> GarageRegister() const;
    /// Empty once it is bought.
    Ref<BasePointView> BlueCellForSale() const;

    Inject<RankSystem> _ranks{this};
};

} // namespace sh
