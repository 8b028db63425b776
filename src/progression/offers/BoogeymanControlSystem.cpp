/*
 * Spawns a warden when the repeatable offer of REWARD_TYPE starts, and calls LifetimeIsOver on the
 * first listed warden when that offer ends.
 */
#include "progression/offers/BoogeymanControlSystem.h"

#include "progression/offers/OfferSystem.h"
#include "units/UnitFactory.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "units/staff/AIPolicemanWarden.h"

namespace sh {

void BoogeymanControlSystem::Init() {
    _offers->OnStartRepeatableOffer.Add(this, &BoogeymanControlSystem::OnStartRepeatableOffer);
    _offers->OnEndOffer.Add(this, &BoogeymanControlSystem::OnEndOffer);
}

void BoogeymanControlSystem::OnStartRepeatableOffer(RewardType type) {
    if (type == REWARD_TYPE)
        _police->SpawnPoliceMan(UnitType::AIPolicemanWarden, true, true);
}

void BoogeymanControlSystem::OnEndOffer(RewardType type) {
    // The list may be empty by now, and front() needs at least one entry.
    if (type == REWARD_TYPE && !_units->GetAllWardens().empty())
        _units->GetAllWardens().front()->LifetimeIsOver();
}

} // namespace sh
