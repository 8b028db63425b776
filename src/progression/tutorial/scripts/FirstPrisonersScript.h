#pragma once

#include "core/enums/TypeTarget.h"
#include "progression/tutorial/scripts/TutorialScript.h"

namespace sh {

class BusSpawner;
class BusSystem;
class LevelSystem;
class ObjectLevelSearchSystem;
class RewardFactory;
class SearchedTarget;
class UpgradePointSystem;

/// The start of the game: the bus stop, the first two prisoners, the first reward case and a bigger bus.
class FirstPrisonersScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    StepEnd StartTutorial();
    StepEnd BuyBusStation() { return BuyTarget(TypeTarget::BusPoint); }
    StepEnd BuyBusPrisonerSeat() { return BuyTarget(TypeTarget::Seats); }
    StepEnd WaitingUnit();
    StepEnd TakePrisoner();
    StepEnd MoveToCell(const TutorialConfig& row);
    StepEnd ServeCriminal();
    StepEnd WaitingOrangeUnit();
    StepEnd TakePrisonerAgain();
    StepEnd BuyCell();
    StepEnd WaitingPutPrisoners();
    StepEnd WaitingRewardCase();
    StepEnd TakeRewardCase(const TutorialConfig& row);
    StepEnd WaitingNextStep();
    StepEnd ShowBusUpgrade();
    StepEnd MoveToBusUpgrade();
    StepEnd BuyBusCapacity();
    StepEnd CloseBusUpgrade();

    StepEnd BuyTarget(TypeTarget type);
    Ref<SearchedTarget> FindTarget(TypeTarget type) const;
    ArrowAim AimAtTarget(TypeTarget type) const;
    ArrowAim AimAtMoney() const;
    Ref<BusSpawner> Spawner() const;
    Ref<AIUnit> WaitingPrisoner() const;
    bool HasFirstCaseCome() const;
    bool IsBusUpgraded() const;

    Inject<LevelSystem> _levelSystem{this};
    Inject<ObjectLevelSearchSystem> _levelSearchSystem{this};
    Inject<BusSystem> _busSystem{this};
    Inject<RewardFactory> _rewardFactory{this};
    Inject<UpgradePointSystem> _upgradePointSystem{this};
};

} // namespace sh
