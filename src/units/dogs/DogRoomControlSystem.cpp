/*
 * Holds the handlers in order of enrolment and searches from the end for a free one.
 */
#include "units/dogs/DogRoomControlSystem.h"

#include "engine/base/Lists.h"
#include "units/UnitFactory.h"
#include "units/dogs/AIDogSecurity.h"

namespace sh {

void DogRoomControlSystem::Init() {
    // Meant to run once: a second call would enrol the same handlers again, while a removal takes
    // out one entry.
    for (const Ref<AIDogSecurity>& handler : _unitFactory->GetAllDogSecurities())
        OnSpawnAssistant(*handler);
}

void DogRoomControlSystem::OnSpawnAssistant(AIDogSecurity& handler) {
    _units.emplace_back(&handler);
}

void DogRoomControlSystem::OnRemoveAssistant(AIDogSecurity& handler) {
    RemoveFirst(_units, &handler);
}

Ref<AIDogSecurity> DogRoomControlSystem::GetFreeAssistant() const {
    const auto found = std::find_if(_units.rbegin(), _units.rend(), [](const auto& unit) { return unit->IsFree(); });
    return found == _units.rend() ? nullptr : *found;
}

} // namespace sh
