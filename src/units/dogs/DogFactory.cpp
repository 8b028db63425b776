/*
 * Keeps the live dogs in one list in spawn order: spawning appends to it, removal takes a dog off
 * it and hands it back to the pool, and the queries filter or count it afresh at each call. What a
 * spawned dog reports is passed on through the factory's own events, so a listener subscribes once
 * instead of to every dog. The end of a level empties the list.
 */
#include "units/dogs/DogFactory.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/state/GameSystem.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "world/player/PlayerView.h"
#include "world/seats/PrisonerSeatView.h"

namespace sh {

void DogFactory::Construct() {
    _levelSystem->OnDestroyLevel.Add(this, &DogFactory::OnDestroyLevel);
}

void DogFactory::Tick(float deltaTime) {
    // The loop runs over a copy, so a dog spawned or removed during a tick can't invalidate it.
    _ticking = _dogs;
    for (const Ref<AIDog>& dog : _ticking)
        if (dog->CheckActive())
            Guarded([&] { dog->Tick(deltaTime); });
}

float DogFactory::ZoneCap(int zoneIndex) const {
    // Zone 2 reads DogSpawnCountZone2. A zone without such a parameter gets a cap of 0, so nothing
    // spawns there.
    const auto type = ParseEnum<GameParamType>(fmt::format("DogSpawnCountZone{0}", zoneIndex));
    if (!type)
        Log::Error("Not found GameParamType DogSpawnCountZone{0}", zoneIndex);
    return type ? _params->GetParamValue<GameSystem>(*type) : 0;
}

Ref<AIDog> DogFactory::SpawnDog(const Node& from, PrisonerSeatView& seat, int zoneIndex, DogType dogType) {
    const UnitSkinType skin = dogType == DogType::Big ? UnitSkinType::BigDog : UnitSkinType::SmallDog;
    const UnitConfig* config =
        FindIf(_balance->DefaultBalance().Units, [skin](const UnitConfig& row) { return row.Skin == skin; });
    // With a cap of 2, a zone holding one dog takes another, and one holding two refuses since 2
    // <= 2.
    const int inZone = CountIf(_dogs, [zoneIndex](const Ref<AIDog>& dog) { return dog->ZoneIndex() == zoneIndex; });
    if (!config || ZoneCap(zoneIndex) <= static_cast<float>(inZone))
        return nullptr;

    AIDog& dog = _dogsPool->Spawn();
    dog.Reset(*config, from.Position(), seat.Pos()->Position(), from.Rotation(), dogType);
    dog.SetSeat(seat);
    dog.SetZone(zoneIndex);
    dog.OnChangeOwner.Add(this, [this](AIDog& taken, Ref<IUnitOwner> owner) { OnUnitChangeOwner(taken, owner); });
    dog.OnCome.Add(this, [this](AIDog& seated) { OnDogSpawn(seated); });
    dog.OnWaitItem.Add(this, [this](AIDog& trained) { OnWaitItem(trained); });
    return _dogs.emplace_back(&dog);
}

void DogFactory::RemoveDog(AIDog& dog) {
    // A dog that isn't listed is left alone, so a repeated call can't tear it down or return it to
    // the pool twice.
    if (!RemoveFirst(_dogs, &dog))
        return;
    dog.TearDown();
    _dogsPool->Despawn(dog);
}

void DogFactory::OnDestroyLevel() {
    // RemoveDog shortens the list itself, so the front is taken until none is left.
    while (!_dogs.empty())
        RemoveDog(*_dogs.front());
}

Ref<AIDog> DogFactory::RemoveUnitFromOwner(BasePointView& point, DogType dogType, const IUnitOwner& owner) {
    Ref<AIDog> found =
        FirstOf(_dogs, [&](const Ref<AIDog>& dog) { return dog->Owner() == &owner && dog->GetDogType() == dogType; });
    if (found)
        found->MoveToCell(point);
    return found;
}

DogList DogFactory::GetAllDogsFromPlayer() const {
    return Filter(GetAllUnitsByOwner(*_player),
                  [](const Ref<AIDog>& dog) { return dog->State() == UnitState::Following; });
}

DogList DogFactory::GetAllUnitsByOwner(const IUnitOwner& owner) const {
    return Filter(_dogs, [&](const Ref<AIDog>& dog) { return dog->Owner() == &owner; });
}

int DogFactory::CountUnitsByOwner(const IUnitOwner& owner) const {
    return CountIf(_dogs, [&](const Ref<AIDog>& dog) { return dog->Owner() == &owner; });
}

DogList DogFactory::GetAllDogsByState(DogState state) const {
    return Filter(_dogs, [state](const Ref<AIDog>& dog) { return dog->CurrentState() == state; });
}

} // namespace sh
