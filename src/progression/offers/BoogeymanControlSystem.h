#pragma once

#include "core/enums/RewardType.h"
#include "engine/scene/Container.h"

namespace sh {

class AIPoliceSystem;
class OfferSystem;
class UnitFactory;

/// A warden calms the prisoners while the offer's effect lasts.
class BoogeymanControlSystem : public Service {
public:
    static constexpr RewardType REWARD_TYPE = RewardType::Boogeyman;

    void Init();

private:
    void OnStartRepeatableOffer(RewardType type);
    void OnEndOffer(RewardType type);

    Inject<OfferSystem> _offers{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<UnitFactory> _units{this};
};

} // namespace sh
