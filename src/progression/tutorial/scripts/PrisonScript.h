#pragma once

#include "progression/tutorial/scripts/TutorialScript.h"

namespace sh {

class UpgradePlayerSystem;

/// Running the prison: the first officer, a VIP who turns angry, the cashier and the player's own upgrades.
class PrisonScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    static const CashierLesson CASHIER;

    StepEnd MoveToUpgradePoint();
    StepEnd BuyCop();
    StepEnd ClosePlayerUpgrade();
    StepEnd SpawnVipPrisonerDelay();
    StepEnd MoveVipToCell();
    StepEnd WaitingAggressive();
    StepEnd LookAtAggressive();
    StepEnd AppeasePrisoner();
    StepEnd GoToBuyCashier();
    StepEnd BuyCashier();
    StepEnd CloseCashier();
    StepEnd ActivateUpgradePlayerPoint();
    StepEnd BuyPlayerUpgrade();

    bool IsPlayerUpgraded() const;

    Inject<UpgradePlayerSystem> _upgrades{this};
};

} // namespace sh
