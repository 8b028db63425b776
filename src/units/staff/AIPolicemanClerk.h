/*
 * Fits the order courier to police car points by overriding how the point is named, released and
 * supplied.
 */
#pragma once

#include "units/staff/OrderCourier.h"

namespace sh {

class PoliceCarPoint;

using AIPolicemanClerkState = OrderCourierState;

/// Fills the police cars' orders.
class AIPolicemanClerk : public OrderCourier {
public:
    using Pool = PoolOf<AIPolicemanClerk>;

    void SetVisitorPoint(PoliceCarPoint& point);
    Ref<PoliceCarPoint> CurrentVisitorPoint() const { return _currentVisitorPoint; }
    AIPolicemanClerkState PolicemanClerkState() const { return _courierState; }

private:
    Ref<Component> OrderPoint() const override;
    void ReleaseOrder() override;
    void Deliver() override;

    // Empty without an order. While set, the point's OrderComplete sends him to his spawn.
    Ref<PoliceCarPoint> _currentVisitorPoint;
};

} // namespace sh
