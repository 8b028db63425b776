/*
 * Declares the service that sells and restores permanent workers, and that registers itself with
 * OfferSystem as the IWorkerOffer.
 */
#pragma once

#include "progression/offers/OfferSystem.h"

namespace sh {

class AIPoliceSystem;
class GameFlags;
class LevelSystem;
class PointsFactory;

/// One extra staff member for each room, kept for good.
class WorkerControlSystem : public Service, public IWorkerOffer {
public:
    static constexpr RewardType REWARD_TYPE = RewardType::Worker;

    void Init();
    // False for a room that has no row in the table of workers.
    bool IsCanOpen(PartTarget roomType) const override;

private:
    void OnAllInited();
    void OnStartOffer(RewardType type, PartTarget roomType);
    void Employ(PartTarget roomType);

    Inject<LevelSystem> _levelSystem{this};
    Inject<OfferSystem> _offers{this};
    Inject<GameFlags> _flags{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<PointsFactory> _points{this};
};

} // namespace sh
