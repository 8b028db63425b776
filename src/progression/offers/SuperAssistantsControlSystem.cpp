/*
 * Brings in temporary staff when the offer of REWARD_TYPE starts and sends it away when that offer
 * ends. The start hires security staff without a check, and other roles for each later room that
 * is bought; the end goes through the four staff lists and picks out the boosted units. This
 * service keeps no list of whom it hired: the boost flag on the unit tells temporary staff from
 * the rest.
 */
#include "progression/offers/SuperAssistantsControlSystem.h"

#include "core/search/ObjectLevelSearchSystem.h"
#include "progression/offers/OfferSystem.h"
#include "units/UnitFactory.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "units/dogs/AIDogSecurity.h"
#include "units/staff/AIPolicemanAssistant.h"
#include "units/staff/AIPolicemanClerk.h"
#include "units/staff/AIPolicemanSecurity.h"
#include "world/points/PointContracts.h"

namespace sh {

namespace {

constexpr int UNIT_COUNT = 3;
// With all three later rooms bought the offer brings 3 + 3 * 4 = 15 units; with only Room2 it
// brings 3 + 4 = 7.
constexpr int UNITS_PER_LATER_ROOM = 4;

constexpr std::pair<PartTarget, UnitType> LATER_ROOMS[] = {{PartTarget::Room2, UnitType::AIPolicemanClerk},
                                                           {PartTarget::Room3, UnitType::AIDogSecurity},
                                                           {PartTarget::Room4, UnitType::AIPolicemanAssistant}};

} // namespace

void SuperAssistantsControlSystem::Init() {
    _offers->OnStartRepeatableOffer.Add(this, &SuperAssistantsControlSystem::OnStartRepeatableOffer);
    _offers->OnEndOffer.Add(this, &SuperAssistantsControlSystem::OnEndOffer);
}

void SuperAssistantsControlSystem::OnStartRepeatableOffer(RewardType type) {
    if (type != REWARD_TYPE)
        return;
    Hire(UnitType::AIPolicemanSecurity, UNIT_COUNT);
    for (const auto& [room, role] : LATER_ROOMS)
        if (IsRoomBought(room))
            Hire(role, UNITS_PER_LATER_ROOM);
}

void SuperAssistantsControlSystem::OnEndOffer(RewardType type) {
    if (type != REWARD_TYPE)
        return;
    Dismiss(_units->GetAllSecurityPoliceman());
    Dismiss(_units->GetAllClerkPoliceman());
    Dismiss(_units->GetAllDogSecurities());
    Dismiss(_units->GetAllAssistantPoliceman());
}

template <class Worker>
void SuperAssistantsControlSystem::Dismiss(Units<Worker> workers) {
    // The vector is this call's own, so Remove may change the factory's list during the loop.
    for (const Ref<Worker>& worker : workers) {
        // Ordinary staff can be in these lists too, and must stay.
        if (!worker->IsBoost())
            continue;
        if (worker->IsFree()) {
            worker->SetIsBoost(false);
            Remove(*worker);
        } else {
            worker->OnDeSpawn.Add(this, &SuperAssistantsControlSystem::OnBusyUnitDeSpawn);
        }
    }
}

void SuperAssistantsControlSystem::OnBusyUnitDeSpawn(IAi& unit) {
    Remove(static_cast<StaffUnit&>(unit));
    unit.OnDeSpawn.Remove(this, &SuperAssistantsControlSystem::OnBusyUnitDeSpawn);
}

void SuperAssistantsControlSystem::Remove(StaffUnit& unit) {
    // Each cast relies on GetUnitType naming the unit's real class. A new role in LATER_ROOMS
    // needs a case here and a Dismiss call in OnEndOffer, or its units are not sent away.
    switch (unit.GetUnitType()) {
    case UnitType::AIPolicemanSecurity:
        return _units->RemovePoliceman(static_cast<AIPolicemanSecurity&>(unit));
    case UnitType::AIPolicemanClerk:
        return _units->RemovePolicemanClerk(static_cast<AIPolicemanClerk&>(unit));
    case UnitType::AIDogSecurity:
        return _units->RemoveDogSecurity(static_cast<AIDogSecurity&>(unit));
    case UnitType::AIPolicemanAssistant:
        return _units->RemoveAssistant(static_cast<AIPolicemanAssistant&>(unit));
    default:
        return;
    }
}

bool SuperAssistantsControlSystem::IsRoomBought(PartTarget room) const {
    // The first non-empty area decides; a room without one counts as not bought.
    for (const Ref<INewArea>& area : _levelSearch->GetPointsTypeOf<INewArea>(room, TypeTarget::NewRoom))
        if (area)
            return area->IsBought();
    return false;
}

void SuperAssistantsControlSystem::Hire(UnitType role, int count) {
    for (int i = 0; i < count; ++i)
        _police->SpawnPoliceMan(role, true, true);
}

} // namespace sh
