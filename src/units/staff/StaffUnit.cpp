/*
 * Gives staff their shared walking, spawn point and free or busy handling. SetOut records a
 * destination, Tick approaches it each frame, and OnArrived is called from there until Halt or a
 * new walk.
 */
#include "units/staff/StaffUnit.h"

#include "engine/nav/NavAgent.h"
#include "world/staff/PoliceSpawnPoint.h"

namespace sh {

void StaffUnit::Reset(const UnitConfig& config) {
    Configure(config);
    SetPosition(Vec3(0));
    SetLayerWeight(ARMS_LAYER, 0);
    Halt();
    // Set directly, not through MakeFree, so OnFree is not raised during a reset.
    _isFree = true;
}

void StaffUnit::TearDown() {
    // Needs the pointer that the next line clears.
    SetFreeSpawnPoint();
    _spawnPoint = nullptr;
    _isFree = false;
    OnFree.Clear();
    OnDeSpawn.Clear();
    StationUnit::TearDown();
}

void StaffUnit::Tick(float deltaTime) {
    if (_isWalking && Approach(_arrivalDistance, deltaTime))
        OnArrived();
}

void StaffUnit::ApplySpeed(float speed) {
    _agent->SetSpeed(speed);
}

void StaffUnit::MakeFree() {
    _isFree = true;
    OnFree(*this);
}

void StaffUnit::SetSpawnPoint(PoliceSpawnPoint& point) {
    point.SetPoliceman();
    _spawnPoint = &point;
    _holdsSpawnPoint = true;
    SetPosition(point.SpawnPoint()->Position());
    SetRotation(SpawnRotation());
}

void StaffUnit::SetFreeSpawnPoint() {
    // The flag lets go of the point only once, so a later call cannot free it after somebody else
    // has taken it.
    if (std::exchange(_holdsSpawnPoint, false) && _spawnPoint)
        _spawnPoint->SetFree();
}

Quat StaffUnit::SpawnRotation() const {
    return _spawnPoint ? _spawnPoint->SpawnPoint()->Rotation() : NO_ROTATION;
}

void StaffUnit::OnSpawnPoint() {
    _agent->ResetPath();
    SetRotation(SpawnRotation());
    SetState(UnitState::Idle);
}

void StaffUnit::SetOut(Vec3 destination, float arrivalDistance, float pose) {
    _isWalking = true;
    _arrivalDistance = arrivalDistance;
    WalkTo(destination);
    // One who is sent to where he stands would otherwise twitch.
    if (_agent->RemainingDistance() >= arrivalDistance)
        SetState(UnitState::Moving, pose);
}

void StaffUnit::SetOutForSpawn() {
    // Without a spawn point he heads for the origin, where Reset put him.
    SetOut(_spawnPoint ? _spawnPoint->SpawnPoint()->Position() : Vec3(0));
}

void StaffUnit::Halt() {
    _isWalking = false;
    _agent->ResetPath();
    SetState(UnitState::Idle);
}

} // namespace sh
