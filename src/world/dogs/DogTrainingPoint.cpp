/*
 * Sells a training point and takes dogs in from the player or from a handler. Both routes go
 * through Put, which decides on each dog and reports it to the tasks, and both end with CheckFull.
 * A player's purchase also raises the zone's dog limit and leaves the walls open until he walks
 * out through the lock trigger; any other purchase closes them immediately.
 */
#include "world/dogs/DogTrainingPoint.h"

#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "units/dogs/AIDog.h"
#include "units/dogs/DogFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"

namespace sh {

SH_COMPONENT(DogTrainingPoint);
SH_COMPONENT(DogSmallTrainingPoint);
SH_COMPONENT(DogBigTrainingPoint);

namespace {

constexpr int DEFAULT_CAPACITY = 5;
constexpr int INCREASE_BIG_DOG_VALUE = 1;
constexpr int INCREASE_BIG_DOG_VALUE_LEFT_SIDE = 2;
constexpr int INCREASE_SMALL_DOG_VALUE = 3;

} // namespace

void DogTrainingPoint::Describe(Fields& fields) {
    HoldingPoint::Describe(fields);
    SH_FIELDS(fields, IsExpandArea, _sideType, _lockView, _dogTypes, _stayPoints, _cashierPointId, _aiPoint);
    fields.Require({"dogTypes", "stayPoints", "aiPoint"});
}

void DogTrainingPoint::SetConfig(const BasePointConfig& config) {
    HoldingPoint::SetConfig(config);
    SetUpPlaces(_stayPoints, config, DEFAULT_CAPACITY);
    if (_lockView)
        _lockView->TriggerExitAction.Add(this, &DogTrainingPoint::LockTrainingPoint);
    // Starting bought reuses the purchase with byPlayer false, so it plays no effect, does not
    // raise the dog limit and closes the walls at once.
    if (IsEnableOnStart)
        CompleteBuy(false);
}

void DogTrainingPoint::CompleteBuy(bool byPlayer) {
    HoldingPoint::CompleteBuy(byPlayer);
    StopSelling();
    if (byPlayer) {
        _interactiveView->PlayVfx();
        RaiseDogCaps();
    }
    // The lock trigger is needed just while a buyer may be inside, which is also when the walls
    // below stay open.
    if (_lockView)
        _lockView->SetActive(byPlayer);
    EnableBlockCollider(!byPlayer);
    RetirePad();
    EntryPad()->SetActive(true);
    ShowAssets();
    RaiseFree();
}

void DogTrainingPoint::RaiseDogCaps() {
    // The zone follows the point's place and the amount its type: a small point in the expansion
    // adds 3 to Zone1, a left big point in the main room adds 2 to Zone0.
    const auto zone = IsExpandArea ? GameParamType::DogSpawnCountZone1 : GameParamType::DogSpawnCountZone0;
    if (const int added = DogsAdded(); added > 0)
        _gameSystem->AddPrisonersCount(zone, static_cast<float>(added));
}

void DogTrainingPoint::LockTrainingPoint(Collider& other) {
    if (!_isBought || !IsPlayer(other))
        return;
    EnableBlockCollider(true);
    // Switched off after the first exit, as the walls need closing once.
    _lockView->SetActive(false);
}

bool DogTrainingPoint::TakeFromPlayer() {
    return TryPutUnit(*_playerView);
}

bool DogTrainingPoint::OnUnitLeftEntry(Collider& unit) {
    return unit.GetNode().GetComponent<AIDog>() != nullptr;
}

bool DogTrainingPoint::TryPutUnit(IUnitOwner& owner) {
    const auto followers = _dogFactory->GetAllDogsFromPlayer();
    if (followers.empty())
        return false;
    bool taken = false;
    for (const auto& dog : followers) {
        // A refused dog does not end the loop, so one of an accepted type further back can still
        // go in.
        if (!Put(*dog, owner))
            continue;
        if (!_flags->Has(GameFlag::DogRoomTutorialFinished))
            _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CameToTraininPoint);
        taken = true;
    }
    CheckFull();
    return taken;
}

std::vector<Ref<AIDog>> DogTrainingPoint::TryPutDogFromPolice(IUnitOwner& owner) {
    std::vector<Ref<AIDog>> taken;
    for (const auto& dog : _dogFactory->GetAllUnitsByOwner(owner))
        // Counted once he has gone in, not before: one that the dog factory no longer finds with his handler would
        // otherwise be handed back as delivered and reported to the tasks, though he never came.
        if (Put(*dog, owner))
            taken.push_back(dog);
    CheckFull();
    return taken;
}

bool DogTrainingPoint::Put(const AIDog& dog, IUnitOwner& owner) {
    const DogType type = dog.GetDogType();
    // The removal stands last because it is the step with an effect: with no place left, or a type
    // not accepted, it is never attempted. The task event follows it, so a dog that was not handed
    // over is not counted.
    if (!HaveEmptyPlace() || !Accepts(type) || !_dogFactory->RemoveUnitFromOwner(*this, type, owner))
        return false;
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::PutDogs, Arguments{1});
    return true;
}

int DogSmallTrainingPoint::DogsAdded() const {
    return INCREASE_SMALL_DOG_VALUE;
}

int DogBigTrainingPoint::DogsAdded() const {
    // A big point adds 2 when it is on the left of the main room; on the other side, or anywhere
    // in the expansion, it adds 1.
    return !IsExpandArea && _sideType == TrainingPointSide::Left ? INCREASE_BIG_DOG_VALUE_LEFT_SIDE
                                                                 : INCREASE_BIG_DOG_VALUE;
}

} // namespace sh
