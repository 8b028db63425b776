#pragma once

#include "progression/tutorial/scripts/TutorialScript.h"

namespace sh {

class UpgradePlayerSystem;

/// Running the prison: the first officer, a VIP who turns angry, the cashier and the player's own upgrades.
/// A step's goal tells whether what it waits for has happened already: the event is lost when it came before the
/// step started, or before a restart, and the step would wait for good.
class PrisonScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    StepEnd MoveToUpgradePoint(const TutorialConfig& row);
    StepEnd BuyPlayerUpgrade();
    StepEnd ClosePlayerUpgrade();
    StepEnd GoToBuyCashier();
    StepEnd BuyCashier();
    StepEnd WaitingAggressive();
    StepEnd LookAtAggressive();
    StepEnd AppeasePrisoner(const TutorialConfig& row);
    StepEnd BuyCop();
    StepEnd SpawnVipPrisonerDelay(const TutorialConfig& row);
    StepEnd MoveVipToCell();
    StepEnd ActivateUpgradePlayerPoint(const TutorialConfig& row);
    StepEnd CloseUpgradeWindow();
    StepEnd CloseCashier();

    bool IsPlayerUpgraded() const;

    Inject<UpgradePlayerSystem> _upgrades{this};
};

} // namespace sh
