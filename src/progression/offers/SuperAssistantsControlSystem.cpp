#include "progression/offers/SuperAssistantsControlSystem.h"

#include "core/search/ObjectLevelSearchSystem.h"
#include "core/timing/InvokeSystem.h"
#include "engine/base/Lists.h"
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
constexpr int UNITS_PER_LATER_ROOM = 4;
constexpr float DISMISSAL_PERIOD = 0.25f;

constexpr std::pair<PartTarget, UnitType> LATER_ROOMS[] = {{PartTarget::Room2, UnitType::AIPolicemanClerk},
                                                           {PartTarget::Room3, UnitType::AIDogSecurity},
                                                           {PartTarget::Room4, UnitType::AIPolicemanAssistant}};

/// Returns how many are still at work.
template <class Worker>
int DismissFree(UnitFactory& factory, Units<Worker> workers, void (UnitFactory::*remove)(Worker&)) {
    for (const Ref<Worker>& worker : workers)
        if (worker->IsBoost() && worker->IsFree()) {
            worker->SetIsBoost(false);
            (factory.*remove)(*worker);
        }
    return CountIf(workers, [](const Ref<Worker>& worker) { return worker->IsBoost(); });
}

} // namespace

void SuperAssistantsControlSystem::Init() {
    _offers->OnStartRepeatableOffer.Add(this, &SuperAssistantsControlSystem::OnStartRepeatableOffer);
    _offers->OnEndOffer.Add(this, &SuperAssistantsControlSystem::OnEndOffer);
}

void SuperAssistantsControlSystem::OnStartRepeatableOffer(RewardType type) {
    if (type != REWARD_TYPE)
        return;
    InvokeSystem::CancelInvoke({this, &SuperAssistantsControlSystem::DismissFreeHelpers});
    Hire(UnitType::AIPolicemanSecurity, UNIT_COUNT);
    for (const auto& [room, role] : LATER_ROOMS)
        if (IsRoomBought(room))
            Hire(role, UNITS_PER_LATER_ROOM);
}

void SuperAssistantsControlSystem::OnEndOffer(RewardType type) {
    if (type == REWARD_TYPE)
        DismissFreeHelpers();
}

bool SuperAssistantsControlSystem::IsRoomBought(PartTarget room) const {
    for (const Ref<INewArea>& area : _levelSearch->GetPointsTypeOf<INewArea>(room, TypeTarget::NewRoom))
        if (area)
            return area->IsBought();
    return false;
}

void SuperAssistantsControlSystem::Hire(UnitType role, int count) {
    for (int i = 0; i < count; ++i)
        _police->SpawnPoliceMan(role, true, true);
}

void SuperAssistantsControlSystem::DismissFreeHelpers() {
    int busy = DismissFree(*_units, _units->GetAllSecurityPoliceman(), &UnitFactory::RemovePoliceman);
    busy += DismissFree(*_units, _units->GetAllClerkPoliceman(), &UnitFactory::RemovePolicemanClerk);
    busy += DismissFree(*_units, _units->GetAllDogSecurities(), &UnitFactory::RemoveDogSecurity);
    busy += DismissFree(*_units, _units->GetAllAssistantPoliceman(), &UnitFactory::RemoveAssistant);
    if (busy > 0)
        InvokeSystem::StartInvoke({this, &SuperAssistantsControlSystem::DismissFreeHelpers}, DISMISSAL_PERIOD);
}

} // namespace sh
