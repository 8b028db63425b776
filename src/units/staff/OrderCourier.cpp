/*
 * Runs an order from generator to customer and back to the spawn point, with each arrival choosing
 * the next leg from the state. Every way a job ends at an arrival goes through GoToSpawn, which
 * drops the order and the item.
 */
#include "units/staff/OrderCourier.h"

#include "engine/base/Log.h"
#include "engine/nav/NavAgent.h"

namespace sh {

namespace {
constexpr float COUNTER_REACH = 0.2f;
}

void OrderCourier::Reset(const UnitConfig& config) {
    Courier::Reset(config);
    _courierState = OrderCourierState::Idle;
}

void OrderCourier::TearDown() {
    ReleaseOrder();
    Courier::TearDown();
}

std::string_view OrderCourier::StateName() const {
    return NameOf(_courierState);
}

void OrderCourier::GoToItemGeneratorTypeOf(GameParamType type) {
    if (!SetOutForGenerator(type, COUNTER_REACH)) {
        Log::Error("Can`t find generator type of {0}", NameOf(type));
        return;
    }
    _courierState = OrderCourierState::GoToGenerator;
    MakeBusy();
}

void OrderCourier::OnArrived() {
    if (_courierState == OrderCourierState::GoToGenerator) {
        // The order is tested first, so no item is taken for one that has gone.
        if (OrderPoint() && TryTakeItem())
            GoToVisitor();
        else
            GoToSpawn();
    } else if (_courierState != OrderCourierState::GoToCustomer) {
        Halt();
    } else if (!IsCatchingItem()) {
        Deliver();
        GoToSpawn();
    }
}

void OrderCourier::GoToVisitor() {
    _courierState = OrderCourierState::GoToCustomer;
    SetOut(OrderPoint()->Position(), COUNTER_REACH);
}

void OrderCourier::GoToSpawn() {
    ReleaseOrder();
    EmptyHands();
    SetOutForSpawn();
    // Reports him free only on the change into GoToSpawn, not on repeated calls. The walk back is
    // already set by now, so a job given from inside OnFree replaces it.
    if (std::exchange(_courierState, OrderCourierState::GoToSpawn) != OrderCourierState::GoToSpawn)
        MakeFree();
    // A new job may have left him standing at the same empty generator.
    if (_agent->RemainingDistance() < COUNTER_REACH)
        SetState(UnitState::Idle);
}

} // namespace sh
