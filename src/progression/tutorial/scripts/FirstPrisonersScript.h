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
/// A step's goal tells whether what it waits for has happened already: the event is lost when it came before the
/// step started, or before a restart, and the step would wait for good.
class FirstPrisonersScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    StepEnd StartTutorial();
    StepEnd TakePrisoner(const TutorialConfig& row);
    StepEnd BuyCell(const TutorialConfig& row);
    StepEnd MoveToCell(const TutorialConfig& row);
    StepEnd WaitingNextStep();
    StepEnd ServeCriminal(const TutorialConfig& row);
    StepEnd TakePrisonerAgain(const TutorialConfig& row);
    StepEnd TakeRewardCase(const TutorialConfig& row);
    StepEnd WaitingRewardCase();
    StepEnd WaitingPutPrisoners();

    StepEnd BuyBusStation(const TutorialConfig& row) { return BuyTarget(row, TypeTarget::BusPoint); }
    StepEnd BuyBusPrisonerSeat(const TutorialConfig& row) { return BuyTarget(row, TypeTarget::Seats); }
    StepEnd WaitingUnit();
    StepEnd WaitingOrangeUnit(const TutorialConfig& row);
    StepEnd ShowBusUpgrade();
    StepEnd MoveToBusUpgrade(const TutorialConfig& row);
    StepEnd BuyBusCapacity();
    StepEnd CloseBusUpgrade();

    StepEnd BuyTarget(const TutorialConfig& row, TypeTarget type);
    /// The first zone's, by the key that the level gives it.
    Ref<SearchedTarget> FindTarget(TypeTarget type) const;
    Ref<BusSpawner> Spawner() const;
    bool IsLeadingSomeone() const;
    bool CanCollectMoney() const;
    bool IsBusUpgraded() const;

    Inject<LevelSystem> _levelSystem{this};
    Inject<ObjectLevelSearchSystem> _levelSearchSystem{this};
    Inject<BusSystem> _busSystem{this};
    Inject<RewardFactory> _rewardFactory{this};
    Inject<UpgradePointSystem> _upgradePointSystem{this};
};

} // namespace sh
