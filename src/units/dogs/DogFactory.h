#pragma once

#include <vector>

#include "core/Interfaces.h"
#include "units/dogs/AIDog.h"

namespace sh {

using DogList = std::vector<Ref<AIDog>>;

/// Owns every dog: it spawns them up to each zone's cap, ticks them and takes them back. Lists are in spawn order.
class DogFactory : public Service, public ITickableSystem {
public:
    Event<AIDog&, Ref<IUnitOwner>> OnUnitChangeOwner;
    /// A dog sat down on its bench.
    Event<AIDog&> OnDogSpawn;
    Event<AIDog&> OnWaitItem;

    void Construct() override;
    void Tick(float deltaTime) override;

    /// Empty when the zone is at its cap. The caller marks the seat busy and gives the dog its owner.
    Ref<AIDog> SpawnDog(const Node& from, PrisonerSeatView& seat, int zoneIndex, DogType dogType);
    void RemoveDog(AIDog& dog);
    /// Moves that owner's first dog of that kind into the pen.
    Ref<AIDog> RemoveUnitFromOwner(BasePointView& point, DogType dogType, const IUnitOwner& owner);

    const DogList& GetAllDogs() const { return _dogs; }
    /// Those that are on the move behind him.
    DogList GetAllDogsFromPlayer() const;
    DogList GetAllUnitsByOwner(const IUnitOwner& owner) const;
    int CountUnitsByOwner(const IUnitOwner& owner) const;
    DogList GetAllDogsByState(DogState state) const;

private:
    float ZoneCap(int zoneIndex) const;
    void OnDestroyLevel();

    Inject<GameBalanceConfigs> _balance{this};
    Inject<PlayerView> _player{this};
    Inject<GameParamFactory> _params{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<AIDog::Pool> _dogsPool{this};

    DogList _dogs;
    /// This frame's copy of the list, kept for its memory.
    DogList _ticking;
};

} // namespace sh
