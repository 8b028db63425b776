#pragma once

#include "core/enums/RewardType.h"
#include "engine/scene/Container.h"

namespace sh {

class OfferSystem;
class PlayerView;

/// The player rides while the offer's effect lasts.
class VehicleControlSystem : public Service {
public:
    static constexpr RewardType REWARD_TYPE = RewardType::Vehicle;

    void Init();

private:
    void OnStartRepeatableOffer(RewardType type);
    void OnEndOffer(RewardType type);

    Inject<OfferSystem> _offers{this};
    Inject<PlayerView> _player{this};
};

} // namespace sh
