#pragma once

#include "core/enums/DogType.h"
#include "units/staff/Courier.h"

namespace sh {

class AIDog;
class DogFactory;
class DogTrainingPoint;

enum class AIDogSecurityState {
    None,
    Idle,
    GoToTrainingPoint,
    GoToGenerator,
    GoToDog,
    GoToGiveItem,
    GoToSpawn,
    TakeDog,
    WaitingOnSpawn
};

/// The dog handler. He first feeds the trained dogs, and otherwise collects waiting ones and leads them to pens.
class AIDogSecurity : public Courier, public IUnitOwner, public IPrisonerOwner {
public:
    using Pool = PoolOf<AIDogSecurity>;

    using Courier::Reset;
    void Reset(const UnitConfig& config) override;
    void TearDown() override;
    void Tick(float deltaTime) override;
    std::string_view StateName() const override;

    void ApplyCapacity(int capacity) override;
    /// At his capacity he looks for a pen instead.
    void MakeFree() override;
    /// Sets out to feed some dog that asks for its item; false when none does.
    bool FindWaitingResDog();
    /// Sets out for some dog on a bench; failing that for a pen, or else back.
    void FindWaitingDog();
    void WaitForEmptyPoint();

    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::Policeman; }
    float MoveSpeed() const override { return BaseSpeed(); }
    AIDogSecurityState DogSecurityState() const { return _dogSecurityState; }
    std::vector<Ref<AIDog>> Dogs() const;
    Ref<AIDog> CurrentDog() const { return _currentDog; }
    void ClearCurrentDog();

private:
    using Duty = AIDogSecurityState;

    void OnArrived() override;
    void StartJob(Duty duty);
    bool IsAtCapacity() const;

    void OnDogWaitItem(AIDog& dog);
    void GoToItemGenerator(AIDog& dog);
    void OnCameToGenerator();
    void GiveItem();
    void FinishFeeding();

    void OnDogSpawn(AIDog& dog);
    void GoToDog(AIDog& dog);
    void TryTakeDog();
    void TryFindTrainingPoint();
    void GoToTrainingPoint(DogTrainingPoint& pen);
    Ref<DogTrainingPoint> FindFreePoint(DogType dogType) const;
    void TryPutDog();

    void GoToSpawn();
    void WaitOnSpawn();

    Inject<DogFactory> _dogFactory{this};
    Duty _dogSecurityState = Duty::None;
    Ref<DogTrainingPoint> _currentDogPoint;
    Ref<AIDog> _currentDog;
    int _capacity = 0;
    bool _waitingOnSpawn = false;
};

} // namespace sh
