#pragma once

#include "core/enums/DogType.h"
#include "world/spawners/TimedSpawnPoint.h"

namespace sh {

class AIDog;
class DogFactory;
class PrisonerSeatsPoint;
class TutorialSystem;

/// Brings dogs to its benches. The first time, buying its activation point starts the dog room's tutorial instead.
class DogSpawnPoint : public TimedSpawnPoint {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void TrySpawn() override;
    void SpawnTutorialDog();

private:
    void ActivationPointBought(BasePointView& point);
    Ref<AIDog> SpawnOn(PrisonerSeatsPoint& bench, DogType type);

    Ref<BasePointView> _activationPoint;
    std::vector<Ref<PrisonerSeatsPoint>> _seatPoints;
    /// Whose limit on dogs applies: 0 the room's, 1 its expansion's.
    int _zoneIndex = 0;
    Inject<DogFactory> _dogFactory{this};
    Inject<TutorialSystem> _tutorialSystem{this};
};

} // namespace sh
