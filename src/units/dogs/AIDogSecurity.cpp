/*
 * Runs a handler who divides his time between feeding trained dogs and leading waiting ones to
 * pens. Each job begins in StartJob, which wipes the previous one, and ends in OnArrived, where
 * the current duty picks the next step. Between jobs he looks for an asking dog, then a pen for
 * the dogs he leads, and otherwise returns to his post to search again. Factory events can call
 * him away from there, and events of the current dog tell him that somebody else was quicker, so
 * that subscription must be dropped before he acts on the dog himself.
 */
#include "units/dogs/AIDogSecurity.h"

#include "core/timing/InvokeSystem.h"
#include "core/tools/Random.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "units/dogs/DogFactory.h"
#include "world/dogs/DogTrainingPoint.h"
#include "world/points/PointsFactory.h"

namespace sh {

SH_COMPONENT(AIDogSecurity);

namespace {
constexpr float DOG_REACH = 0.3f;
constexpr float REST_TIME = 1;
} // namespace

void AIDogSecurity::Reset(const UnitConfig& config) {
    Courier::Reset(config);
    _dogSecurityState = Duty::Idle;
    _dogFactory->OnDogSpawn.Add(this, &AIDogSecurity::OnDogSpawn);
    _dogFactory->OnWaitItem.Add(this, &AIDogSecurity::OnDogWaitItem);
}

void AIDogSecurity::TearDown() {
    _dogFactory->OnDogSpawn.RemoveAll(this);
    _dogFactory->OnWaitItem.RemoveAll(this);
    ClearCurrentDog();
    _currentDogPoint = nullptr;
    _capacity = 0;
    _waitingOnSpawn = false;
    Courier::TearDown();
}

std::string_view AIDogSecurity::StateName() const {
    return NameOf(_dogSecurityState);
}

std::vector<Ref<AIDog>> AIDogSecurity::Dogs() const {
    return _dogFactory->GetAllUnitsByOwner(*this);
}

// With the initial capacity of 0 this is true even without dogs, as 0 >= 0, so he collects none
// until ApplyCapacity has run. With a capacity of 2, one led dog leaves room and two do not.
bool AIDogSecurity::IsAtCapacity() const {
    return _dogFactory->CountUnitsByOwner(*this) >= _capacity;
}

void AIDogSecurity::ApplyCapacity(int capacity) {
    _capacity = capacity;
    MakeFree();
}

void AIDogSecurity::MakeFree() {
    if (IsAtCapacity())
        TryFindTrainingPoint();
    else
        Courier::MakeFree();
}

void AIDogSecurity::ClearCurrentDog() {
    if (const auto dog = std::exchange(_currentDog, nullptr)) {
        dog->OnGotItem.RemoveAll(this);
        dog->OnChangeOwner.RemoveAll(this);
    }
}

// Wipes the old job completely, including the rest timer from WaitOnSpawn, which would otherwise
// call MakeFree in the middle of the new one. The current dog is lost too, so callers set it
// afterwards.
void AIDogSecurity::StartJob(Duty duty) {
    InvokeSystem::CancelInvoke({this, &AIDogSecurity::MakeFree}, true);
    ClearCurrentDog();
    EmptyHands();
    _dogSecurityState = duty;
    MakeBusy();
}

// On his way back he keeps an eye out for dogs that start asking.
void AIDogSecurity::Tick(float deltaTime) {
    // When a dog is found the duty and the target have already changed, so the base tick is left
    // for the next frame.
    if (_dogSecurityState != Duty::GoToSpawn || !FindWaitingResDog())
        Courier::Tick(deltaTime);
}

void AIDogSecurity::OnArrived() {
    switch (_dogSecurityState) {
    case Duty::GoToGenerator:
        return OnCameToGenerator();
    case Duty::GoToGiveItem:
        return GiveItem();
    case Duty::GoToDog:
        return TryTakeDog();
    case Duty::GoToTrainingPoint:
        return TryPutDog();
    case Duty::GoToSpawn:
        return WaitForEmptyPoint();
    // The way back takes two arrivals: the first turns GoToSpawn into WaitingOnSpawn and sends him
    // to his post once more, and the second ends up here.
    default:
        return WaitOnSpawn();
    }
}

// ---- Feeding

bool AIDogSecurity::FindWaitingResDog() {
    // Chosen without regard to IsCanCome, so several handlers can be after the same dog. Whoever
    // feeds it first raises OnGotItem, and that sends the others on through FinishFeeding.
    const Ref<AIDog> dog = Random::RandomValue(_dogFactory->GetAllDogsByState(DogState::WaitRes));
    if (dog)
        GoToItemGenerator(*dog);
    return dog;
}

void AIDogSecurity::OnDogWaitItem(AIDog& dog) {
    const Duty duty = _dogSecurityState;
    // A handler who is leading, fetching or carrying is not interrupted; he searches for asking
    // dogs himself when that job ends.
    if (dog.IsCanCome() && (duty == Duty::Idle || duty == Duty::GoToSpawn || duty == Duty::WaitingOnSpawn))
        GoToItemGenerator(dog);
}

// Without a generator he stands and waits for the player to feed the dog.
void AIDogSecurity::GoToItemGenerator(AIDog& dog) {
    StartJob(Duty::GoToGenerator);
    _currentDog = &dog;
    dog.SetIsCanCame(false);
    dog.OnGotItem.Add(this, &AIDogSecurity::FinishFeeding);
    // He still listens to OnGotItem while he stands, so he is released as soon as the dog has its
    // item.
    if (!SetOutForGenerator(dog.CurrentNeedRes(), ARRIVAL_DISTANCE))
        Halt();
}

void AIDogSecurity::OnCameToGenerator() {
    if (!_currentDog) {
        Log::Error("CurrentDog is NULL");
        return Halt();
    }
    if (!TryTakeItem())
        return FinishFeeding();
    // The duty is changed directly, because StartJob would empty his hands of the item he has just
    // taken and forget the dog it is for.
    _dogSecurityState = Duty::GoToGiveItem;
    SetOut(_currentDog->Position());
}

void AIDogSecurity::GiveItem() {
    // The item is still on its way into his hands. The duty stays as it is, so a later arrival
    // call can try again.
    if (IsCatchingItem())
        return;
    if (_currentDog)
        _currentDog->PlaceItem(*this, _currentDog->CurrentNeedRes());
    FinishFeeding();
}

void AIDogSecurity::FinishFeeding() {
    if (!FindWaitingResDog())
        GoToSpawn();
}

// ---- Leading dogs to the pens

void AIDogSecurity::OnDogSpawn(AIDog& dog) {
    // The search for an asking dog stands last because it is more than a test: when it succeeds he
    // is already on his way to the generator.
    if (_dogSecurityState == Duty::Idle && dog.IsFree() && !IsAtCapacity() && !FindWaitingResDog())
        GoToDog(dog);
}

// The one who came first: a lone handler with a full yard, choosing at random, left some dog on its bench for good.
void AIDogSecurity::FindWaitingDog() {
    const auto isOnBench = [](const Ref<AIDog>& dog) {
        return dog->CanStartTake() && dog->IsFree() && dog->Owner() &&
               dog->Owner()->GetUnitOwnerType() == UnitOwnerType::SeatPoint;
    };
    if (const Ref<AIDog> dog = FirstOf(_dogFactory->GetAllDogs(), isOnBench))
        GoToDog(*dog);
    else
        TryFindTrainingPoint();
}

void AIDogSecurity::GoToDog(AIDog& dog) {
    StartJob(Duty::GoToDog);
    _currentDog = &dog;
    dog.OnChangeOwner.Add(this, &AIDogSecurity::GoToSpawn); // somebody else got there first
    SetOut(dog.Position(), DOG_REACH);
}

void AIDogSecurity::TryTakeDog() {
    const Ref<AIDog> dog = _currentDog;
    if (!dog || !dog->CanStartTake())
        return GoToSpawn();
    // Taking the dog raises its OnChangeOwner, to which GoToDog tied GoToSpawn. If he were still
    // listening, his own success would send him back.
    ClearCurrentDog();
    dog->FollowToDogSecurity(*this, *this);
    if (!IsAtCapacity())
        FindWaitingDog();
    else if (!FindWaitingResDog())
        TryFindTrainingPoint();
}

// For his current dog, or else for the first that he leads.
void AIDogSecurity::TryFindTrainingPoint() {
    if (!_currentDog) {
        const DogList dogs = Dogs();
        if (dogs.empty())
            return GoToSpawn();
        // Set without any subscription, since a dog he already leads is his and its change of
        // owner at the pen should not turn him back.
        _currentDog = dogs.front();
    }
    if (_currentDog->CurrentState() == DogState::WaitRes)
        return GoToItemGenerator(*_currentDog);
    if (const Ref<DogTrainingPoint> pen = FindFreePoint(_currentDog->GetDogType()))
        return GoToTrainingPoint(*pen);
    // With no pen free the dogs stay with him, and WaitOnSpawn makes him look again later.
    if (!FindWaitingResDog())
        GoToSpawn();
}

void AIDogSecurity::GoToTrainingPoint(DogTrainingPoint& pen) {
    if (!CheckActive())
        return;
    // Kept in a local because StartJob clears the member.
    const Ref<AIDog> dog = _currentDog;
    StartJob(Duty::GoToTrainingPoint);
    _currentDog = dog;
    _currentDogPoint = &pen;
    SetOut(pen.AIPoint()->Position());
}

Ref<DogTrainingPoint> AIDogSecurity::FindFreePoint(DogType dogType) const {
    const auto fits = [dogType](const DogTrainingPoint& pen) {
        return pen.IsBought() && pen.HaveEmptyPlace() && pen.Accepts(dogType);
    };
    // Small-dog pens are asked first and big-dog pens only when none of those fits. Accepts has
    // the last word on size, so both lists can be searched for either type.
    const auto pen = _pointsFactory->FirstPointOf<DogTrainingPoint>(PointType::TrainingSmallDog, fits);
    return pen ? pen : _pointsFactory->FirstPointOf<DogTrainingPoint>(PointType::TrainingBigDog, fits);
}

void AIDogSecurity::TryPutDog() {
    if (!_currentDogPoint) {
        Log::Error("TryPutDog. CurrentDogPoint is NULL.");
        return Halt();
    }
    // If the pen took some dogs, the first one left becomes the current dog and gets its own
    // search: leading three with two placed, he goes on with the third. If it took none, he keeps
    // the current dog and looks for another pen.
    const bool hasPutAny = !_currentDogPoint->TryPutDogFromPolice(*this).empty();
    if (hasPutAny || !_currentDog) {
        ClearCurrentDog();
        if (FindWaitingResDog())
            return;
        const DogList dogs = Dogs();
        if (dogs.empty())
            return GoToSpawn();
        _currentDog = dogs.front();
    }
    TryFindTrainingPoint();
}

// ---- Going back

void AIDogSecurity::GoToSpawn() {
    ClearCurrentDog();
    EmptyHands();
    SetOutForSpawn();
    // The duty is set before MakeFree, which at full capacity can lead back here when no pen is
    // free. On that second pass the old duty is already GoToSpawn, so the circle ends and he
    // walks.
    if (std::exchange(_dogSecurityState, Duty::GoToSpawn) != Duty::GoToSpawn)
        MakeFree();
}

void AIDogSecurity::WaitForEmptyPoint() {
    _dogSecurityState = Duty::WaitingOnSpawn;
    SetOutForSpawn();
}

// At his post he looks for work again and again, resting every other time.
void AIDogSecurity::WaitOnSpawn() {
    // Idle lets OnDogSpawn and OnDogWaitItem call him away during the rest; StartJob then cancels
    // the delayed MakeFree.
    _dogSecurityState = Duty::Idle;
    Halt();
    SetState(UnitState::Idle);
    _waitingOnSpawn = !_waitingOnSpawn;
    if (_waitingOnSpawn)
        InvokeSystem::StartInvoke({this, &AIDogSecurity::MakeFree}, REST_TIME);
    else
        TryFindTrainingPoint();
}

} // namespace sh
