/*
 * Puts the player into the vehicle when the repeatable offer of REWARD_TYPE starts and takes him
 * out when it ends; Init subscribes to both events, and other reward types are ignored.
 */
#include "progression/offers/VehicleControlSystem.h"

#include "progression/offers/OfferSystem.h"
#include "world/player/PlayerView.h"

namespace sh {

void VehicleControlSystem::Init() {
    _offers->OnStartRepeatableOffer.Add(this, &VehicleControlSystem::OnStartRepeatableOffer);
    _offers->OnEndOffer.Add(this, &VehicleControlSystem::OnEndOffer);
}

void VehicleControlSystem::OnStartRepeatableOffer(RewardType type) {
    if (type == REWARD_TYPE)
        _player->SetInVehicle();
}

void VehicleControlSystem::OnEndOffer(RewardType type) {
    if (type == REWARD_TYPE)
        _player->SetOutVehicle();
}

} // namespace sh
