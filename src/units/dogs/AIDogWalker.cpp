/*
 * Stands at a post until a dog that has paid touches him, then leads it to an exit, where both are
 * removed. The touch also starts a delayed call that frees the post and spawns a successor, so the
 * register gets a new walker. Busy state and collider together keep him to one dog.
 */
#include "units/dogs/AIDogWalker.h"

#include "core/effects/FxFactory.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/timing/InvokeSystem.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "units/UnitFactory.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "units/dogs/AIDog.h"
#include "world/points/InteractiveView.h"
#include "world/staff/PoliceSpawnPoint.h"

namespace sh {

SH_COMPONENT(AIDogWalker);

namespace {
constexpr float ARRIVAL_FX_TIME = 1;
// The registers whose walkers leave by the upper and by the lower exit.
constexpr int UP_REGISTER_ID = 4;
constexpr int DOWN_REGISTER_ID = 5;
} // namespace

void AIDogWalker::Describe(Fields& fields) {
    StaffUnit::Describe(fields);
    SH_FIELDS(fields, _interactiveView, _fxPoint, _spawnDelay);
    fields.Require({"interactiveView", "fxPoint"});
}

void AIDogWalker::Construct() {
    StaffUnit::Construct();
    _interactiveView->TriggerEnterAction.Add(this, &AIDogWalker::OnInteractiveTriggerEnter);
}

void AIDogWalker::Reset(const UnitConfig& config) {
    StaffUnit::Reset(config);
    _currentState = AIDogWalkerState::Idle;
    _followingUnit = nullptr;
    // The last pickup switched it off, and without it a reused walker would not notice any dog.
    EnableCollider(true);
    _fxFactory->PlayFx(FXType::Teleport, ARRIVAL_FX_TIME, _fxPoint->Position());
}

std::string_view AIDogWalker::StateName() const {
    return NameOf(_currentState);
}

void AIDogWalker::SetSpawnPoint(PoliceSpawnPoint& point) {
    StaffUnit::SetSpawnPoint(point);
    _cashRegisterID = point.CashRegisterID();
}

void AIDogWalker::EnableCollider(bool enabled) {
    if (enabled)
        _interactiveView->ActivateCollider();
    else
        _interactiveView->DeactivateCollider();
}

// Only a dog that has paid: others may pass him on the way to their bench.
void AIDogWalker::OnInteractiveTriggerEnter(Collider& other) {
    const Ref<AIDog> dog = other.GetNode().GetComponent<AIDog>();
    if (!dog || dog->CurrentState() != DogState::Leaving || !IsFree())
        return;
    // From here the dog follows him and is no longer Leaving, so another walker it brushes against
    // will ignore it. Its own trigger has been on since it asked for the treat and is now closed
    // to the player.
    dog->SetUnit(this);
    dog->EnableInteractiveCollider(false);
    _followingUnit = dog;
    EnableCollider(false);
    GoToExit();
    InvokeSystem::StartInvoke({this, &AIDogWalker::SpawnNewWalker}, _spawnDelay);
}

void AIDogWalker::GoToExit() {
    _currentState = AIDogWalkerState::GoToExit;
    MakeBusy();
    const LevelView& level = *_levelSystem->CurrentLevel();
    const int id = _spawnPoint->CashRegisterID();
    // Register 4 leads to the upper exit and 5 to the lower. For any other id, or an exit the
    // level lacks, his target is the spot where he stands.
    const Ref<Node> exit = id == UP_REGISTER_ID     ? level.LeaveDogWalkerUpPoint()
                           : id == DOWN_REGISTER_ID ? level.LeaveDogWalkerDownPoint()
                                                    : nullptr;
    SetOut(exit ? exit->Position() : Position());
}

void AIDogWalker::SpawnNewWalker() {
    // The post is given up first, so that it is free when the successor is created. He then
    // inherits the register id; if no walker comes back, that step is skipped.
    SetFreeSpawnPoint();
    if (const auto successor = _aiPoliceSystem->SpawnPoliceMan(UnitType::AIDogWalker, true, false).As<AIDogWalker>())
        successor->SetCashRegisterId(_cashRegisterID);
}

void AIDogWalker::OnArrived() {
    // The dog goes first, because it still holds a link to this walker, which ClearFollowingUnit
    // cuts before he is handed back himself.
    if (const auto dog = std::exchange(_followingUnit, nullptr))
        dog->ClearFollowingUnit();
    _currentState = AIDogWalkerState::None;
    _unitFactory->RemoveDogWalker(*this);
}

} // namespace sh
