/*
 * Takes a unit from joining a register's queue to paying and leaving it. JoinQueue and Tick both
 * ask TryTakePlace for the first free place, and MoveTo claims that place and sets out for it.
 * _currentPoint holds the claim until Pay, TearDown or a move elsewhere gives it up.
 * UseCashRegister has to come first, since without a register no place is found.
 */
#include "units/base/PayingUnit.h"

#include "engine/nav/NavAgent.h"
#include "world/points/PointStorageView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/AIUnitStayPoint.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

void PayingUnit::UseCashRegister(int placeId) {
    _cashRegister = _pointsFactory->GetCashierPointById(placeId);
}

Ref<Node> PayingUnit::SpawnMoneyPoint() const {
    return _cashRegister ? &_cashRegister->Storage()->ItemsMoneyContainer() : nullptr;
}

void PayingUnit::JoinQueue() {
    if (TryTakePlace())
        return;
    _isWaitingForPlace = true;
    _agent->ResetPath();
    OnQueueing();
    SetAnimatorFloat(AnimationFloat::MoveSpeed, 0);
}

void PayingUnit::Tick(float /*deltaTime*/) {
    if (_isWaitingForPlace)
        TryTakePlace();
}

bool PayingUnit::TryTakePlace() {
    const Ref<AIUnitStayPoint> place = _cashRegister ? _cashRegister->GetFirstFreePoint() : nullptr;
    if (place)
        MoveTo(*place);
    return place;
}

void PayingUnit::MoveTo(IAIUnitPoint& point) {
    // He has been in the walking pose's state all along, so only a change of state starts his legs again.
    if (std::exchange(_isWaitingForPlace, false))
        SetState(UnitState::Idle);
    // Sent again to the point it already holds, the unit keeps its claim; any other move frees the
    // old place before the new one is claimed.
    if (_currentPoint != &point)
        ReleasePlace();
    _currentPoint = &point;
    point.OnUnitComing(*this);
    WalkTo(point.GetPosition());
    OnQueueing();
}

void PayingUnit::Pay() {
    if (const Ref<AIUnitStayPoint> place = _currentPoint.As<AIUnitStayPoint>(); place && _cashRegister)
        place->SpawnMoney(SpawnMoneyPoint()->Position());
    // This clears _currentPoint, so a second Pay finds no place and spawns no money.
    ReleasePlace();
}

void PayingUnit::ReleasePlace() {
    if (const Ref<AIUnitStayPoint> place = _currentPoint.As<AIUnitStayPoint>())
        place->Release();
    _currentPoint = nullptr;
}

void PayingUnit::TearDown() {
    ReleasePlace();
    _cashRegister = nullptr;
    _isWaitingForPlace = false;
    StationUnit::TearDown();
}

} // namespace sh
