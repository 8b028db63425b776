/*
 * Gives each room one permanent worker and remembers the purchase in a game flag. A started worker
 * offer sets the room's flag and employs the worker; at each OnAllInited the flags are read again
 * and the bought workers are employed anew. IsCanOpen answers from the same table of rooms, so an
 * offer and its purchase go by the same flags.
 */
#include "progression/offers/WorkerControlSystem.h"

#include "core/level/LevelSystem.h"
#include "core/state/GameFlags.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/offers/OfferPointView.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

struct WorkerRoom {
    PartTarget Room;
    UnitType Worker;
    GameFlag Bought;
    GameFlag OnOffer;
};

// Room2, for example, can be offered once TutorialSaveStep14 is set and as long as WorkerRoom2 is
// not.
constexpr WorkerRoom ROOMS[] = {
    {PartTarget::Room1, UnitType::AIPolicemanSecurity, GameFlag::WorkerRoom1, GameFlag::Room2Opened},
    {PartTarget::Room2, UnitType::AIPolicemanClerk, GameFlag::WorkerRoom2, GameFlag::TutorialSaveStep14},
    {PartTarget::Room3, UnitType::AIDogSecurity, GameFlag::WorkerRoom3, GameFlag::DogRoomTutorialFinished},
    {PartTarget::Room4, UnitType::AIPolicemanAssistant, GameFlag::WorkerRoom4, GameFlag::Room3TutorialFinished},
};

const WorkerRoom* FindRoom(PartTarget roomType) {
    return FindIf(ROOMS, [&](const WorkerRoom& room) { return room.Room == roomType; });
}

} // namespace

void WorkerControlSystem::Init() {
    _levelSystem->OnAllInited.Add(this, &WorkerControlSystem::OnAllInited);
    _offers->OnStartOffer.Add(this, &WorkerControlSystem::OnStartOffer);
}

bool WorkerControlSystem::IsCanOpen(PartTarget roomType) const {
    const WorkerRoom* room = FindRoom(roomType);
    return room && _flags->Has(room->OnOffer) && !_flags->Has(room->Bought);
}

void WorkerControlSystem::OnAllInited() {
    _offers->SetWorkerOffer(*this);
    for (const WorkerRoom& room : ROOMS)
        if (_flags->Has(room.Bought))
            Employ(room.Room);
}

void WorkerControlSystem::OnStartOffer(RewardType type, PartTarget roomType) {
    const WorkerRoom* room = FindRoom(roomType);
    // With the flag already set, a repeated start hires no second worker.
    if (!IsWorkerOffer(type) || !room || _flags->Has(room->Bought))
        return;
    _flags->Set(room->Bought);
    Employ(roomType);
}

void WorkerControlSystem::Employ(PartTarget roomType) {
    const auto sellsWorker = [&](const Ref<OfferPointView>& pad) {
        return pad->RoomType() == roomType && IsWorkerOffer(pad->GetRewardType());
    };
    // The pad that sells this worker has done its job; a room without such a pad still gets its
    // worker.
    if (const auto pad = FirstOf(_points->GetPointsTypeOf<OfferPointView>(PointType::RewardPoint), sellsWorker))
        pad->Disable();
    // Needs a room from the table, which is what both callers pass.
    _police->SpawnPoliceMan(FindRoom(roomType)->Worker, true, false);
}

} // namespace sh
