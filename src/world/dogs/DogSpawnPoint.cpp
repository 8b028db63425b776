/*
 * Puts dogs on benches, driven by a timer that may have to wait for another point to be bought. If
 * that purchase comes before the dog room's tutorial is finished, it launches the tutorial and one
 * scripted dog, and the timer is left stopped. Regular and tutorial spawns both end in SpawnOn,
 * which ties dog, seat and bench together.
 */
#include "world/dogs/DogSpawnPoint.h"

#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/Random.h"
#include "engine/assets/Fields.h"
#include "progression/tutorial/TutorialSystem.h"
#include "units/dogs/AIDog.h"
#include "units/dogs/DogFactory.h"
#include "world/seats/PrisonerSeatsPoint.h"

namespace sh {

SH_COMPONENT(DogSpawnPoint);

namespace {

constexpr float BIG_DOG_CHANCE = 0.4f;
constexpr int DOG_TUTORIAL_PART = 4;
constexpr float TUTORIAL_DOG_DELAY = 0.7f;
constexpr float TUTORIAL_TRAINING_TIME = 3;

} // namespace

void DogSpawnPoint::Describe(Fields& fields) {
    TimedSpawnPoint::Describe(fields);
    SH_FIELDS(fields, _activationPoint, _seatPoints, _zoneIndex);
    fields.Check(!_seatPoints.empty(), "at least one bench");
}

void DogSpawnPoint::SetConfig(const BasePointConfig& config) {
    TimedSpawnPoint::SetConfig(config);
    CreateProgress(*_config);
    // With no activation point, or one already bought, there is no purchase to wait for and the
    // timer starts now.
    if (_activationPoint && !_activationPoint->IsBought())
        _activationPoint->OnBought.Add(this, &DogSpawnPoint::ActivationPointBought);
    else
        PlayProgress();
}

void DogSpawnPoint::ActivationPointBought(BasePointView& point) {
    point.OnBought.Remove(this, &DogSpawnPoint::ActivationPointBought);
    if (_flags->Has(GameFlag::DogRoomTutorialFinished)) {
        PlayProgress();
        return;
    }
    // The tutorial starts the timer when it ends.
    _flags->Set(GameFlag::TutorialFinished);
    _flags->Set(GameFlag::TutorialSaveStep19);
    _tutorialSystem->FinishTutorial();
    _tutorialSystem->LoadTutorialSaves(DOG_TUTORIAL_PART, 1);
    InvokeSystem::StartInvoke({this, &DogSpawnPoint::SpawnTutorialDog}, TUTORIAL_DOG_DELAY);
}

void DogSpawnPoint::TrySpawn() {
    // The comparison is strict: a draw of 0.25 gives a big dog, 0.4 or more a small one. With no
    // room on any bench, the attempt does nothing.
    if (const auto bench = FirstBenchWithRoom(_seatPoints))
        SpawnOn(*bench, Random::Value() < BIG_DOG_CHANCE ? DogType::Big : DogType::Small);
}

void DogSpawnPoint::SpawnTutorialDog() {
    if (const auto dog = SpawnOn(*_seatPoints.front(), DogType::Big))
        dog->UpdateDogRoomSpeed(TUTORIAL_TRAINING_TIME);
}

Ref<AIDog> DogSpawnPoint::SpawnOn(PrisonerSeatsPoint& bench, DogType type) {
    const Ref<PrisonerSeatView> seat = bench.GetFreePoint();
    Ref<AIDog> dog = seat ? _dogFactory->SpawnDog(GetNode(), *seat, _zoneIndex, type) : nullptr;
    // The seat is marked busy once a dog exists; marking it earlier would block it whenever the
    // factory returns none.
    if (dog) {
        seat->SetBusy();
        dog->SetOwner(&bench, false);
    }
    return dog;
}

} // namespace sh
