#pragma once

#include "engine/scene/Pool.h"
#include "units/base/StationUnit.h"

namespace sh {

class AIPoliceSystem;
class PoliceSpawnPoint;

/// A worker with a spawn point, who walks somewhere, acts on arriving, and reports himself free.
/// A role names its states and says what to do at the end of each walk.
class StaffUnit : public StationUnit, public IAi {
public:
    /// He may be given a job, even from inside this event: it then replaces his walk back.
    Event<StaffUnit&> OnFree;

    using StationUnit::Reset;
    virtual void Reset(const UnitConfig& config);
    void TearDown() override;
    void Tick(float deltaTime) override;

    UnitType GetUnitType() const override { return StationUnit::GetUnitType(); }
    bool IsFree() const override { return _isFree; }
    void ApplySpeed(float speed) override;
    void ApplyCapacity(int /*capacity*/) override {}
    virtual void MakeFree();
    void MakeBusy() { _isFree = false; }

    /// Takes the spawn point for his own, and stands on it.
    virtual void SetSpawnPoint(PoliceSpawnPoint& point);
    /// He keeps it as the place to walk back to.
    void SetFreeSpawnPoint();
    /// Stands at ease, facing the way that his role does at the spawn point.
    void OnSpawnPoint();

protected:
    static constexpr float ARRIVAL_DISTANCE = 0.1f;

    /// OnArrived follows, unless another walk is started first. `pose` is the walking pose's value.
    void SetOut(Vec3 destination, float arrivalDistance = ARRIVAL_DISTANCE, float pose = 0);
    void SetOutForSpawn();
    /// Runs every frame while he stands at the end of his walk, so that a step that cannot be taken yet is tried again.
    virtual void OnArrived() = 0;
    /// Ends the walk: OnArrived is not called until the next.
    void Halt();
    virtual Quat SpawnRotation() const;

    Ref<PoliceSpawnPoint> _spawnPoint;
    Inject<AIPoliceSystem> _aiPoliceSystem{this};
    bool _isFree = false;

private:
    float _arrivalDistance = 0;
    bool _isWalking = false;
    bool _holdsSpawnPoint = false;
};

} // namespace sh
